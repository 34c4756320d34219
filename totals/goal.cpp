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
    form.ShowGoalLine(Q(LedgerGoalSentence(ledger, form.shown)));
}

void TotalsCommands::Label4_Change()
{
    if (!DayGoalApplies(ledger, form.shown)) {
        return;
    }
    if (const auto marks = DayGoalMarks(ledger, form.shown)) {
        form.ShowGoalMarks(*marks);
    }
}

void TotalsCommands::MarkTotalsOverTarget()
{
    form.ShowGoalMarks(TotalsGoalMarks(ledger, form.shown, form.shown.ViewMode, shown_));
}
