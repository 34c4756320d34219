/*
 * Turns a from-date and a to-date into runs of days within single months, checking the raw values
 * before rounding them.
 */
#include "period.h"

#include "numbers.h"

namespace {

bool IsMonth(double value)
{
    // The unrounded value is tested, so 12.4 is refused although it would round to 12.
    return value >= 0 && value <= 12;
}

bool IsDayOf(const Ledger& ledger, double day, double month)
{
    return day >= 0 && day <= ledger.MonthDays[RoundHalfEven(month)];
}

DayRange WholeMonth(const Ledger& ledger, int m)
{
    return { 1, MonthLength(ledger, m), m };
}

} // namespace

std::optional<std::vector<DayRange>> PeriodRanges(
    const Ledger& ledger, double fromMonth, double fromDay, double toMonth, double toDay)
{
    // Each month is tested before its day, because IsDayOf indexes MonthDays with the rounded
    // month.
    if (!IsMonth(fromMonth) || !IsDayOf(ledger, fromDay, fromMonth) || !IsMonth(toMonth)
        || !IsDayOf(ledger, toDay, toMonth)) {
        return std::nullopt;
    }
    const int fm = static_cast<int>(RoundHalfEven(fromMonth));
    const int fd = static_cast<int>(RoundHalfEven(fromDay));
    const int tm = static_cast<int>(RoundHalfEven(toMonth));
    const int td = static_cast<int>(RoundHalfEven(toDay));
    const int diff = static_cast<int>(RoundHalfEven(toMonth - fromMonth));
    if (diff == 0) {
        return std::vector<DayRange> { { fd, td, fm } };
    }
    // Month 0 holds no dates, so a period cannot wrap over the year's end
    // into it.
    if (diff < 0 && tm == 0) {
        return std::nullopt;
    }
    std::vector<DayRange> ranges { { fd, MonthLength(ledger, fm), fm }, { 1, td, tm } };
    if (diff > 0) {
        // From month 4 to month 7, diff is 3 and this adds months 5 and 6.
        for (int m = fm + 1; m <= fm + diff - 1; ++m) {
            ranges.push_back(WholeMonth(ledger, m));
        }
        return ranges;
    }
    // From month 11 to month 2, this adds month 12 and the next loop month 1.
    for (int m = fm + 1; m <= 12; ++m) {
        ranges.push_back(WholeMonth(ledger, m));
    }
    for (int m = 1; m <= tm - 1; ++m) {
        ranges.push_back(WholeMonth(ledger, m));
    }
    return ranges;
}
