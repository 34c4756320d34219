/*
 * Checks how the date boxes move when an arrow is pressed. A table drives StepDate with the boxes'
 * text, the ledger's leap-year flag, the arrow and today's day, and compares the resulting boxes
 * and the wish to switch to the day view. NeighbourMonth, which finds the month before or after,
 * is checked directly.
 */
#include "day_steps.h"
#include "shown_day.h"
#include "table_rows.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct StepCase : NamedRow {
    DateBoxes shown;
    Byte leapYear;
    int arrow;
    // Day of the month, used when the day box is blank; rows with a day pass 3, and none of their
    // results depend on it.
    int today;
    DateBoxes expected;
    // True in the rows that start with a blank day, false in the rest.
    bool toDayView;
};

class StepDateTest : public testing::TestWithParam<StepCase> { };

TEST_P(StepDateTest, MovesTheBoxesAsTheArrowSays)
{
    const StepCase& c = GetParam();
    Ledger ledger;
    ShownDayModel shown;
    // Comes before the leap year is set, so the start values cannot overwrite the row's own.
    SetStartValues(ledger, shown);
    ledger.LeapYear = c.leapYear;
    const DateStep step = StepDate(ledger, c.shown, c.arrow, c.today);
    EXPECT_EQ(step.boxes.month, c.expected.month);
    EXPECT_EQ(step.boxes.day, c.expected.day);
    EXPECT_EQ(step.toDayView, c.toDayView);
}

using namespace DateArrow;

// A month step keeps the day if the new month has it and otherwise takes its last day: 31 March
// back gives 28 February, or 29 with the flag set. With a blank day the direction does not count:
// the result is today's day in the shown month, cut to its length, so 31 in April gives 30, and
// stepping back on the 1st stays on the 1st. An unknown arrow index changes nothing.
INSTANTIATE_TEST_SUITE_P(Table, StepDateTest,
    testing::Values(StepCase { "day_forward", { "6", "15" }, 0, DayForward, 3, { "6", "16" }, false },
        StepCase { "day_back", { "6", "15" }, 0, DayBack, 3, { "6", "14" }, false },
        StepCase { "january_first_back_to_december", { "1", "1" }, 0, DayBack, 3, { "12", "31" }, false },
        StepCase { "december_last_forward_to_january", { "12", "31" }, 0, DayForward, 3, { "1", "1" }, false },
        StepCase { "february_28_forward", { "2", "28" }, 0, DayForward, 3, { "3", "1" }, false },
        StepCase { "february_28_forward_leap", { "2", "28" }, 1, DayForward, 3, { "2", "29" }, false },
        StepCase { "february_29_forward_leap", { "2", "29" }, 1, DayForward, 3, { "3", "1" }, false },
        StepCase { "march_first_back", { "3", "1" }, 0, DayBack, 3, { "2", "28" }, false },
        StepCase { "march_first_back_leap", { "3", "1" }, 1, DayBack, 3, { "2", "29" }, false },
        StepCase { "april_30_forward", { "4", "30" }, 0, DayForward, 3, { "5", "1" }, false },
        StepCase { "may_31_month_back", { "5", "31" }, 0, MonthBack, 3, { "4", "30" }, false },
        StepCase { "march_31_month_back", { "3", "31" }, 0, MonthBack, 3, { "2", "28" }, false },
        StepCase { "march_29_month_back", { "3", "29" }, 0, MonthBack, 3, { "2", "28" }, false },
        StepCase { "march_31_month_back_leap", { "3", "31" }, 1, MonthBack, 3, { "2", "29" }, false },
        StepCase { "january_month_back", { "1", "15" }, 0, MonthBack, 3, { "12", "15" }, false },
        StepCase { "december_month_forward", { "12", "15" }, 0, MonthForward, 3, { "1", "15" }, false },
        StepCase { "january_31_month_forward", { "1", "31" }, 0, MonthForward, 3, { "2", "28" }, false },
        StepCase { "blank_day_forward_is_today", { "4", "" }, 0, DayForward, 10, { "4", "10" }, true },
        StepCase { "blank_day_back_is_today", { "4", "" }, 0, DayBack, 10, { "4", "10" }, true },
        StepCase { "blank_day_today_past_april", { "4", "" }, 0, DayForward, 31, { "4", "30" }, true },
        StepCase { "blank_day_today_past_february", { "2", "" }, 0, DayBack, 30, { "2", "28" }, true },
        StepCase { "blank_day_today_past_february_leap", { "2", "" }, 1, DayBack, 30, { "2", "29" }, true },
        StepCase { "blank_day_on_the_first", { "7", "" }, 0, DayBack, 1, { "7", "1" }, true },
        StepCase { "other_index_leaves_the_boxes", { "6", "15" }, 0, 5, 3, { "6", "15" }, false }),
    RowName());

// Takes the month as the box's text and returns a number. Stepping back from 1 gives 12, not 0,
// and forward from 12 gives 1, not 13.
TEST(NeighbourMonthTest, WrapsWithinTheYear)
{
    EXPECT_EQ(NeighbourMonth("4", MonthBack), 3);
    EXPECT_EQ(NeighbourMonth("4", MonthForward), 5);
    EXPECT_EQ(NeighbourMonth("1", MonthBack), 12);
    EXPECT_EQ(NeighbourMonth("12", MonthForward), 1);
    EXPECT_EQ(NeighbourMonth("12", MonthBack), 11);
    EXPECT_EQ(NeighbourMonth("1", MonthForward), 2);
}

} // namespace
