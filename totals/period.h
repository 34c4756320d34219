// A chosen period of the ledger year, from a typed from-date to a typed
// to-date, as the runs of days of single months that the totals add up.
#pragma once

#include "ledger.h"

#include <optional>
#include <vector>

struct DayRange {
    int firstDay;
    int lastDay;
    int month;
    bool operator==(const DayRange&) const = default;
};

// A ledger is one calendar year: the month before January is its own
// December.
constexpr int MonthBefore(int month)
{
    return month == 1 ? 12 : month - 1;
}

// The dates are the box values as read (fractions included). A month must lie
// in 0..12 and a day in 0..MonthDays of its rounded month; no value when one
// does not. A to-month before the from-month wraps over the year's end into
// the start of the same ledger year. The ranges come in the order they are
// summed: the from-month's part, the to-month's part, then the months between.
std::optional<std::vector<DayRange>> PeriodRanges(
    const Ledger& ledger, double fromMonth, double fromDay, double toMonth, double toDay);
