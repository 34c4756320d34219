/*
 * Cuts the year into budget periods as runs of days. BudgetPeriodDays gives the runs, and the
 * count of days left and the period's name are taken from them. BudgetPeriodOf answers the reverse
 * question from the same closing day, so the two have to change together.
 */
#include "budget_period.h"

#include <algorithm>

namespace {

// The closing day of month m: a month shorter than the closing day closes on
// its last day.
int ClosingDayOf(const Ledger& ledger, int month)
{
    return std::min(static_cast<int>(ledger.ClosingDay), static_cast<int>(MonthLength(ledger, month)));
}

} // namespace

std::vector<DayRange> BudgetPeriodDays(const Ledger& ledger, int period, BudgetPeriodKind kind)
{
    if (kind == BudgetPeriodKind::Month)
        return { { 1, MonthLength(ledger, period), period } };
    std::vector<DayRange> days;
    if (period > 1) {
        const int previous = period - 1;
        // After a February of 28 days with closing day 30, first is 29 and no day is left over, so
        // March's period starts on its 1st.
        const int first = ClosingDayOf(ledger, previous) + 1;
        if (first <= MonthLength(ledger, previous))
            days.push_back({ first, MonthLength(ledger, previous), previous });
    }
    days.push_back({ 1, ClosingDayOf(ledger, period), period });
    return days;
}

int BudgetPeriodOf(const Ledger& ledger, DayOfYear day, BudgetPeriodKind kind)
{
    if (kind == BudgetPeriodKind::Month || day.day <= ClosingDayOf(ledger, day.month))
        return day.month;
    return day.month == 12 ? 0 : day.month + 1;
}

int DaysLeftInPeriod(const Ledger& ledger, int period, BudgetPeriodKind kind, DayOfYear from)
{
    int left = 0;
    for (const DayRange& range : BudgetPeriodDays(ledger, period, kind)) {
        for (int d = range.firstDay; d <= range.lastDay; ++d) {
            // With closing day 20, the May period has 26 days left from April 25: 6 in April and
            // 20 in May.
            if (DayOfYear { range.month, d } >= from)
                ++left;
        }
    }
    return left;
}

std::string BudgetPeriodName(const Ledger& ledger, int period, BudgetPeriodKind kind)
{
    const std::vector<DayRange> days = BudgetPeriodDays(ledger, period, kind);
    if (kind == BudgetPeriodKind::Month)
        return std::to_string(period) + "月";
    // There is at least one run, as the period's own month is always added; for January first and
    // last are the same.
    const DayRange& first = days.front();
    const DayRange& last = days.back();
    return std::to_string(first.month) + "月" + std::to_string(first.firstDay) + "日～" + std::to_string(last.month)
        + "月" + std::to_string(last.lastDay) + "日";
}
