#include "period_sums.h"

#include "goal_sentence.h"
#include "numbers.h"

std::vector<DayRange> PeriodDays(const Ledger& ledger, int period, PeriodKind kind)
{
    if (kind == PeriodKind::Month) {
        return { { 1, MonthLength(ledger, period), period } };
    }
    const int previous = MonthBefore(period);
    return { { ledger.ClosingDay, MonthLength(ledger, previous), previous }, { 1, ledger.ClosingDay, period } };
}

double ShownAmount(Single total)
{
    return total == 0 ? 0 : LeadingNumber(AmountText(total));
}

bool GoalIsAllMoney(const Ledger& ledger)
{
    // Compared as whole numbers: a byte would wrap one past the tenth item.
    return static_cast<int>(ledger.TargetItem) == static_cast<int>(ledger.LastItemIndex) + 1;
}

std::string LedgerGoalSentence(const Ledger& ledger)
{
    const std::string word = GoalIsAllMoney(ledger) ? AllMoneyWord : ItemNameOf(ledger, ledger.TargetItem + 1);
    return GoalSentence(ledger.TargetPeriod, word, ledger.TargetAmount, ledger.CurrencyText);
}

PeriodSums SumPeriod(const Ledger& ledger, int period, PeriodKind kind)
{
    PeriodSums sums;
    sums.rows = ledger.RowCount;
    for (const DayRange& range : PeriodDays(ledger, period, kind)) {
        AccumulateRows(ledger, range.firstDay, range.lastDay, range.month, sums.totals, sums.rows);
    }
    // The total line adds the rows' texts one by one, writing each step back
    // as text, as the day-total rule does with the amount boxes.
    for (int r = 1; r <= sums.rows; ++r) {
        sums.grandTotal = LeadingNumber(NumberText(sums.grandTotal + ShownAmount(sums.totals[r])));
    }
    if (ledger.TargetPeriod != GoalPerMonth) {
        return sums;
    }
    const auto over = [&](double shown) { return static_cast<Single>(shown) > ledger.TargetAmount; };
    if (GoalIsAllMoney(ledger)) {
        sums.totalOverGoal = over(sums.grandTotal);
        return sums;
    }
    const int k = ledger.TargetItem + 1;
    if (k <= sums.rows && over(ShownAmount(sums.totals[k]))) {
        sums.overGoalItem = k;
    }
    return sums;
}
