/*
 * Checks OccurrencesInYear, which turns a fixed cost into the dates it falls on in one ledger
 * year. A row gives the cost, the year, the ledger's leap setting and the expected dates; the test
 * builds a holiday calendar for that year and compares the result as text. The small builders
 * below keep a row down to the rule, shift, start and end that matter to it. The rows cover month
 * ends, shifts around holidays, both ways of ending a cost, and rules with impossible values.
 */
#include "occurrences.h"
#include "table_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace std::chrono;

std::string MonthDay(year_month_day date)
{
    return std::to_string(unsigned { date.month() }) + "/" + std::to_string(unsigned { date.day() });
}

constexpr year_month_day Date(int y, unsigned m, unsigned d)
{
    return year { y } / month { m } / day { d };
}

// The defaults describe a cost that runs through the whole tested year: it starts in 2020, before
// the years in the table, has no end and is not shifted. A row then overrides only what it is
// about.
FixedCost Cost(
    CostRule rule, HolidayShift shift = HolidayShift::None, year_month_day start = Date(2020, 1, 1), CostEnd end = {})
{
    FixedCost cost;
    cost.item = "住居";
    cost.name = "家賃";
    cost.amount = 80000;
    cost.rule = rule;
    // With WorkingDayBefore, 4 May 2026 passes over Sunday the 3rd and Saturday the 2nd to 1 May.
    // With WorkingDayAfter, 3 May passes the holidays of the 4th to the 6th and lands on the 7th.
    cost.shift = shift;
    // Also the month from which intervals count: day 31 every 3 months from 5 November 2025
    // reaches February, May, August and November 2026, giving 2/28, 5/31, 8/31 and 11/30.
    cost.start = start;
    // A date is inclusive; a number counts from the start, not from January. Five payments from 1
    // November 2025 on day 27 use two in 2025 and leave 1/27, 2/27 and 3/27 for 2026.
    cost.end = end;
    return cost;
}

// Passes the day on unchecked, so that the table can ask for day 0 and expect no dates.
CostRule Monthly(int day)
{
    return { .kind = RuleKind::MonthlyOnDay, .day = day };
}

CostRule Yearly(int month, int day)
{
    // Designated initialisers must follow the order of CostRule's members, so the day comes before
    // the month here although the parameters are the other way round.
    return { .kind = RuleKind::Yearly, .day = day, .month = month };
}

// "M/D" for an occurrence due on its day, "M/D→M/D" for one the shift moved.
std::vector<std::string> Shown(const std::vector<Occurrence>& occurrences)
{
    std::vector<std::string> shown;
    for (const Occurrence& o : occurrences) {
        std::string text = MonthDay(o.scheduled);
        // The arrow appears only when the due day differs, so a row without one also asserts that
        // nothing was moved.
        if (o.due != o.scheduled)
            text += "→" + MonthDay(o.due);
        shown.push_back(text);
    }
    return shown;
}

struct RuleCase : NamedRow {
    FixedCost cost;
    int year;
    // The ledger's own setting, which wins over the calendar. With true, the last day of February
    // 2026 is 2/29; with false, day 30 in February 2028 becomes 2/28.
    bool leapYear;
    std::vector<std::string> expected;
};

class OccurrenceTest : public testing::TestWithParam<RuleCase> { };

// The year is decided by both days. 1 January 2026 would move back into 2025 and is left out, yet
// it still uses up one payment: with a count of 3 only 2/1 and 3/1 remain. 31 December 2028, a
// Sunday, would move into 2029 and leaves an empty list.
TEST_P(OccurrenceTest, FallsOnTheRulesDays)
{
    const RuleCase& c = GetParam();
    EXPECT_EQ(Shown(OccurrencesInYear(c.cost, c.year, c.leapYear, HolidayCalendar { c.year })), c.expected);
}

// The two rows for 2036 share a rule: 1 March is a Saturday, and the working day before it is 29
// February if the ledger has that day, otherwise the 28th. A fifth Friday is not replaced by the
// fourth in months without one. Rules out of range, such as a sixth weekday or month 13, give an
// empty list.
INSTANTIATE_TEST_SUITE_P(Table, OccurrenceTest,
    testing::Values(
        RuleCase { "day_31_ends_short_months", Cost(Monthly(31)), 2026, false,
            { "1/31", "2/28", "3/31", "4/30", "5/31", "6/30", "7/31", "8/31", "9/30", "10/31", "11/30", "12/31" } },
        RuleCase { "day_31_in_a_leap_ledger", Cost(Monthly(31)), 2028, true,
            { "1/31", "2/29", "3/31", "4/30", "5/31", "6/30", "7/31", "8/31", "9/30", "10/31", "11/30", "12/31" } },
        RuleCase { "day_30_follows_the_ledgers_setting_not_the_calendar", Cost(Monthly(30)), 2028, false,
            { "1/30", "2/28", "3/30", "4/30", "5/30", "6/30", "7/30", "8/30", "9/30", "10/30", "11/30", "12/30" } },
        RuleCase { "last_day", Cost({ .kind = RuleKind::LastDay }), 2026, true,
            { "1/31", "2/29", "3/31", "4/30", "5/31", "6/30", "7/31", "8/31", "9/30", "10/31", "11/30", "12/31" } },
        RuleCase { "second_wednesday", Cost({ .kind = RuleKind::NthWeekday, .nth = 2, .weekday = 3 }), 2026, false,
            { "1/14", "2/11", "3/11", "4/8", "5/13", "6/10", "7/8", "8/12", "9/9", "10/14", "11/11", "12/9" } },
        RuleCase { "fifth_friday_only_where_there_is_one",
            Cost({ .kind = RuleKind::NthWeekday, .nth = 5, .weekday = 5 }), 2026, false,
            { "1/30", "5/29", "7/31", "10/30" } },
        RuleCase { "every_2_months_from_february",
            Cost({ .kind = RuleKind::EveryNMonths, .day = 10, .interval = 2 }, HolidayShift::None, Date(2026, 2, 1)),
            2026, false, { "2/10", "4/10", "6/10", "8/10", "10/10", "12/10" } },
        RuleCase { "every_3_months_counted_from_last_year",
            Cost({ .kind = RuleKind::EveryNMonths, .day = 31, .interval = 3 }, HolidayShift::None, Date(2025, 11, 5)),
            2026, false, { "2/28", "5/31", "8/31", "11/30" } },
        RuleCase { "yearly", Cost(Yearly(4, 1)), 2026, false, { "4/1" } },
        RuleCase { "yearly_on_29_february_outside_a_leap_year", Cost(Yearly(2, 29)), 2026, false, { "2/28" } },
        RuleCase { "yearly_on_29_february_in_a_leap_year", Cost(Yearly(2, 29)), 2028, true, { "2/29" } },
        RuleCase { "bank_day_27_moves_before_weekends", Cost(Monthly(27), HolidayShift::WorkingDayBefore), 2026, false,
            { "1/27", "2/27", "3/27", "4/27", "5/27", "6/27→6/26", "7/27", "8/27", "9/27→9/25", "10/27", "11/27",
                "12/27→12/25" } },
        RuleCase { "day_27_moves_after_weekends", Cost(Monthly(27), HolidayShift::WorkingDayAfter), 2026, false,
            { "1/27", "2/27", "3/27", "4/27", "5/27", "6/27→6/29", "7/27", "8/27", "9/27→9/28", "10/27", "11/27",
                "12/27→12/28" } },
        RuleCase {
            "golden_week_before", Cost(Yearly(5, 4), HolidayShift::WorkingDayBefore), 2026, false, { "5/4→5/1" } },
        RuleCase { "golden_week_after", Cost(Yearly(5, 3), HolidayShift::WorkingDayAfter), 2026, false, { "5/3→5/7" } },
        RuleCase { "shift_out_of_the_year_is_not_offered", Cost(Monthly(1), HolidayShift::WorkingDayBefore), 2026,
            false,
            { "2/1→1/30", "3/1→2/27", "4/1", "5/1", "6/1", "7/1", "8/1→7/31", "9/1", "10/1", "11/1→10/30", "12/1" } },
        RuleCase { "shift_after_past_new_year_is_not_offered", Cost(Yearly(12, 31), HolidayShift::WorkingDayAfter),
            2028, true, {} },
        RuleCase { "shift_before_skips_a_29_february_the_ledger_lacks",
            Cost(Yearly(3, 1), HolidayShift::WorkingDayBefore), 2036, false, { "3/1→2/28" } },
        RuleCase { "shift_before_onto_29_february_of_a_leap_ledger", Cost(Yearly(3, 1), HolidayShift::WorkingDayBefore),
            2036, true, { "3/1→2/29" } },
        RuleCase { "start_in_the_year", Cost(Monthly(10), HolidayShift::None, Date(2026, 9, 11)), 2026, false,
            { "10/10", "11/10", "12/10" } },
        RuleCase { "start_in_a_later_year", Cost(Monthly(10), HolidayShift::None, Date(2027, 1, 1)), 2026, false, {} },
        RuleCase { "end_by_date_includes_the_day",
            Cost(Monthly(27), HolidayShift::None, Date(2026, 1, 1), Date(2026, 3, 27)), 2026, false,
            { "1/27", "2/27", "3/27" } },
        RuleCase { "end_by_count_across_the_new_year",
            Cost(Monthly(27), HolidayShift::None, Date(2025, 11, 1), CostEnd { 5 }), 2026, false,
            { "1/27", "2/27", "3/27" } },
        RuleCase { "end_by_count_used_up_last_year",
            Cost(Monthly(27), HolidayShift::None, Date(2025, 1, 1), CostEnd { 12 }), 2026, false, {} },
        RuleCase { "count_counts_days_the_shift_drops",
            Cost(Monthly(1), HolidayShift::WorkingDayBefore, Date(2026, 1, 1), CostEnd { 3 }), 2026, false,
            { "2/1→1/30", "3/1→2/27" } },
        RuleCase { "day_0_is_no_rule", Cost(Monthly(0)), 2026, false, {} },
        RuleCase { "sixth_weekday_is_no_rule", Cost({ .kind = RuleKind::NthWeekday, .nth = 6, .weekday = 1 }), 2026,
            false, {} },
        RuleCase { "interval_0_is_no_rule", Cost({ .kind = RuleKind::EveryNMonths, .day = 1, .interval = 0 }), 2026,
            false, {} },
        RuleCase { "month_13_is_no_rule", Cost(Yearly(13, 1)), 2026, false, {} }),
    RowName());

} // namespace
