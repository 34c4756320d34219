// The spending goal: the goal line, and the red marks on what went over it,
// in the day view as the day total changes and in the month, closing-day and
// year totals once they are shown. Which amounts are over is the totals
// rule's; the window only paints its marks.
#include "totals_commands.h"

#include "design.h"
#include "numbers.h"
#include "period_sums.h"

void TotalsCommands::ShowGoalLine()
{
    form.Label7->setCaption(Q(LedgerGoalSentence(ledger)));
}

void TotalsCommands::Label4_Change()
{
    if (!DayGoalApplies(ledger)) {
        return;
    }
    std::vector<ShownRow> rows;
    for (int i = 1; i <= ledger.RowCount; ++i) {
        rows.push_back({ LeadingNumber(S(form.money[i]->text())), S(form.Label[i]->caption()) });
    }
    if (const auto marks = DayGoalMarks(ledger, rows, LeadingNumber(S(form.Label4->caption())))) {
        form.ShowGoalMarks(*marks);
    }
}

void TotalsCommands::MarkTotalsOverTarget()
{
    form.ShowGoalMarks(TotalsGoalMarks(ledger, ledger.ViewMode, shown_));
}
