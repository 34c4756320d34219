/*
 * Checks PeriodTitle, which words the heading of each view from a ShownPeriod and the closing day
 * alone, with no ledger or window.
 */
#include "period_title.h"

#include <gtest/gtest.h>
#include <string>

namespace {

struct TitleCase {
    const char* name;
    // After the view come month and day, and for a chosen period a second month and day.
    ShownPeriod period;
    int closingDay;
    const char* title;
    // GoogleTest finds this through the argument's type and prints the case name when a check
    // fails.
    friend void PrintTo(const TitleCase& c, std::ostream* os)
    {
        *os << c.name;
    }
};

class PeriodTitleTest : public testing::TestWithParam<TitleCase> { };

TEST_P(PeriodTitleTest, NamesTheShownView)
{
    const TitleCase& c = GetParam();
    EXPECT_EQ(PeriodTitle(c.period, c.closingDay), c.title);
}

// The closing day shows only in closing-day titles, where it is used for both months: month 1 with
// closing day 28 gives 12月28日 to 1月28日, so the month before 1 is 12. Elsewhere a closing day of 20
// or 28 leaves no trace.
INSTANTIATE_TEST_SUITE_P(Table, PeriodTitleTest,
    testing::Values(TitleCase { "day", { ShownView::Day, 5, 12 }, 20, "5月12日" },
        TitleCase { "month", { ShownView::Month, 5 }, 20, "5月の集計" },
        TitleCase { "december", { ShownView::Month, 12 }, 20, "12月の集計" },
        TitleCase { "year_ignores_the_boxes", { ShownView::Year, 7, 3 }, 20, "一年の集計" },
        TitleCase { "closing_day_counts_in_both", { ShownView::ClosingDay, 5 }, 20, "〆日で集計（4月20日～5月20日）" },
        TitleCase {
            "closing_january_from_december", { ShownView::ClosingDay, 1 }, 28, "〆日で集計（12月28日～1月28日）" },
        TitleCase { "closing_march_from_february", { ShownView::ClosingDay, 3 }, 2, "〆日で集計（2月2日～3月2日）" },
        TitleCase { "chosen_over_the_years_end", { ShownView::ChosenPeriod, 12, 20, 1, 10 }, 20,
            "指定日集計（12月20日～1月10日）" },
        TitleCase {
            "chosen_within_a_month", { ShownView::ChosenPeriod, 5, 10, 5, 20 }, 28, "指定日集計（5月10日～5月20日）" },
        TitleCase { "chosen_from_the_scratch_slot", { ShownView::ChosenPeriod, 0, 0, 3, 10 }, 20,
            "指定日集計（0月0日～3月10日）" }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
