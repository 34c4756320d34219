/*
 * Checks how PeriodRanges turns two dates into day ranges, or refuses them. The expected order
 * matters, since the vectors are compared element by element: the first month's range, the last
 * month's, then the whole months between. A period from 3/15 to 5/10 thus gives 3/15-31, 5/1-10
 * and 4/1-30.
 */
#include "period.h"
#include "shown_day.h"
#include "table_rows.h"

#include <gtest/gtest.h>
#include <string>

// Shows a failing range as 3/15-31.
void PrintTo(const DayRange& r, std::ostream* os)
{
    *os << r.month << "/" << r.firstDay << "-" << r.lastDay;
}

namespace {

struct PeriodCase : NamedRow {
    Byte leapYear;
    double fromMonth;
    double fromDay;
    double toMonth;
    double toDay;
    // No value means the dates are refused. A range whose first day is after its last, such as 20
    // to 10, is accepted and simply holds no days.
    std::optional<std::vector<DayRange>> ranges;
};

class PeriodTest : public testing::TestWithParam<PeriodCase> { };

TEST_P(PeriodTest, GivesTheRangesInSummingOrder)
{
    const PeriodCase& c = GetParam();
    Ledger ledger;
    ShownDayModel shown;
    SetStartValues(ledger, shown);
    ledger.LeapYear = c.leapYear;
    EXPECT_EQ(PeriodRanges(ledger, c.fromMonth, c.fromDay, c.toMonth, c.toDay), c.ranges);
}

using Ranges = std::vector<DayRange>;
const std::optional<Ranges> Refused;

// A range is written first day, last day, month. Fractions show that the limits apply to the
// number as given: 2.4 reads as month 2, but 12.4 and -0.4 are refused although they would round
// to 12 and 0. February 29 in a common year becomes the empty range 29 to 28 when the period runs
// on into March.
INSTANTIATE_TEST_SUITE_P(Table, PeriodTest,
    testing::Values(PeriodCase { "same_month", 0, 5, 10, 5, 20, Ranges { { 10, 20, 5 } } },
        PeriodCase { "same_month_reversed_is_empty", 0, 5, 20, 5, 10, Ranges { { 20, 10, 5 } } },
        PeriodCase { "later_month", 0, 3, 15, 5, 10, Ranges { { 15, 31, 3 }, { 1, 10, 5 }, { 1, 30, 4 } } },
        PeriodCase { "next_month", 0, 4, 25, 5, 5, Ranges { { 25, 30, 4 }, { 1, 5, 5 } } },
        PeriodCase { "wraps_over_the_year_end", 0, 11, 15, 2, 10,
            Ranges { { 15, 30, 11 }, { 1, 10, 2 }, { 1, 31, 12 }, { 1, 31, 1 } } },
        PeriodCase { "wraps_with_no_month_between", 0, 12, 20, 1, 10, Ranges { { 20, 31, 12 }, { 1, 10, 1 } } },
        PeriodCase {
            "from_the_month_0_slot", 0, 0, 0, 3, 10, Ranges { { 0, 0, 0 }, { 1, 10, 3 }, { 1, 31, 1 }, { 1, 28, 2 } } },
        PeriodCase {
            "february_whole_in_a_leap_year", 1, 1, 31, 3, 1, Ranges { { 31, 31, 1 }, { 1, 1, 3 }, { 1, 29, 2 } } },
        PeriodCase { "february_29_common_year_later_month", 0, 2, 29, 3, 5, Ranges { { 29, 28, 2 }, { 1, 5, 3 } } },
        PeriodCase { "february_29_common_year_same_month", 0, 2, 29, 2, 29, Ranges { { 29, 29, 2 } } },
        PeriodCase { "fraction_reads_as_february", 0, 2.4, 1, 2, 3, Ranges { { 1, 3, 2 } } },
        PeriodCase { "from_month_12_4", 0, 12.4, 1, 12, 3, Refused },
        PeriodCase { "from_month_13", 0, 13, 1, 12, 3, Refused },
        PeriodCase { "negative_from_day", 0, 5, -1, 5, 3, Refused }, PeriodCase { "april_31", 0, 4, 31, 5, 3, Refused },
        PeriodCase { "negative_to_month", 0, 5, 1, -0.4, 3, Refused },
        PeriodCase { "to_day_32", 0, 5, 1, 12, 32, Refused },
        PeriodCase { "month_0_has_only_day_0", 0, 0, 1, 3, 10, Refused },
        PeriodCase { "wrap_into_month_0", 0, 5, 1, 0, 0, Refused }),
    RowName());

} // namespace
