// The spending goal: the goal line, and the red marks on what went over it,
// in the day view as the day total changes and in the month, closing-day and
// year totals once they are shown.
#include "totals_commands.h"

#include "design.h"
#include "numbers.h"
#include "period_sums.h"

namespace {

// A shown amount equal to the goal keeps within it.
bool OverGoal(const Ledger& ledger, const QString& shown)
{
    return static_cast<Single>(LeadingNumber(S(shown))) > ledger.TargetAmount;
}

void Paint(CaptionLabel* label, bool over)
{
    label->setForeColor(over ? Red : Black);
}

} // namespace

void TotalsCommands::ShowGoalLine()
{
    form.Label7->setCaption(Q(LedgerGoalSentence(ledger)));
}

void TotalsCommands::Label4_Change()
{
    if (ledger.TargetPeriod != GoalPerDay || ledger.ViewMode != DayView) {
        return;
    }
    Paint(form.Label4, GoalIsAllMoney(ledger) && OverGoal(ledger, form.Label4->caption()));
    // The all-money goal has no item name, so only rows without an item can
    // match it; they show red once an item is chosen for them.
    const QString goalItem = Q(ItemNameOf(form.ledger, ledger.TargetItem + 1));
    for (int i = 1; i <= ledger.RowCount; ++i) {
        Paint(form.Label[i], OverGoal(ledger, form.money[i]->text()) && form.Label[i]->caption() == goalItem);
    }
}

void TotalsCommands::MarkTotalsOverTarget()
{
    form.Label4->setForeColor(Black);
    for (int i = 1; i <= ledger.RowCount; ++i) {
        form.Label[i]->setForeColor(Black);
    }
    const bool monthGoalShown = ledger.TargetPeriod == GoalPerMonth && ledger.ViewMode == MonthView;
    const bool yearGoalShown = ledger.TargetPeriod == GoalPerYear && ledger.ViewMode == YearView;
    if (!monthGoalShown && !yearGoalShown) {
        return;
    }
    if (GoalIsAllMoney(ledger)) {
        Paint(form.Label4, OverGoal(ledger, form.Label4->caption()));
        return;
    }
    // In a totals view row k shows item k; a row not shown had no entries.
    const int k = ledger.TargetItem + 1;
    if (k <= ledger.RowCount) {
        Paint(form.Label[k], OverGoal(ledger, form.money[k]->text()));
    }
}
