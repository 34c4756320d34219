/*
 * Checks the spending goal in two places: the sentence in Label7, and the red marks on the total
 * and the row labels. Each test writes the goal's period, item and amount into the ledger, then
 * types amounts in the day view or runs a totals command, and reads the colours back. A mark is
 * expected only when the amount is above the goal, not equal to it, and when the view suits the
 * goal's period.
 */
#include "table_rows.h"
#include "totals_fixture.h"

#include <set>
#include <string>

namespace {

constexpr Byte AllMoney = 10; // one past the tenth item

// The period is 0 for a day, 1 for a month and 2 for a year. The item is a position from 0, while
// the codes stored with entries start from 1: goal item 0 is entry code 1.
struct LineCase : NamedRow {
    Byte period;
    Byte item;
    Single amount;
    const char* line;
};

class GoalLineTest : public TotalsTest, public testing::WithParamInterface<LineCase> { };

TEST_P(GoalLineTest, ShowsTheGoalSentence)
{
    const LineCase& c = GetParam();
    ledger.TargetPeriod = c.period;
    ledger.TargetItem = c.item;
    ledger.TargetAmount = c.amount;
    program->totals.ShowGoalLine();
    EXPECT_EQ(LabelNamed(*form, "Label7")->caption(), QString::fromUtf8(c.line));
}

// Position 10 follows the ten items and reads as all money; 11 matches nothing, so the sentence is
// still built, with no item name in it.
INSTANTIATE_TEST_SUITE_P(Table, GoalLineTest,
    testing::Values(LineCase { "month_item", 1, 0, 800, "目標：月の食費は800円以内におさえるぞ！" },
        LineCase { "day_item", 0, 3, 1500, "目標：1日の交通費は1500円以内におさえるぞ！" },
        LineCase { "year_all_money", 2, AllMoney, 1200000, "目標：１年の使ったお金は1200000円以内におさえるぞ！" },
        LineCase { "position_past_all_money", 1, 11, 800, "目標：月のは800円以内におさえるぞ！" }),
    RowName());

// The all-money position moves with the list: three items have positions 0 to 2, so LastItemIndex
// + 1 = 3 now means all money, not a fourth item.
TEST_F(GoalLineTest, AllMoneyFollowsTheLastItem)
{
    form->SetItemList({ "食費", "日用品", "交際費" });
    form->shown.LastItemIndex = 2;
    ledger.TargetPeriod = GoalPerMonth;
    ledger.TargetItem = 3;
    ledger.TargetAmount = 800;
    program->totals.ShowGoalLine();
    EXPECT_EQ(LabelNamed(*form, "Label7")->caption(), QStringLiteral("目標：月の使ったお金は800円以内におさえるぞ！"));
}

// What the goal check leaves: Label4 red or not, and the rows in red.
struct Marks {
    bool total;
    std::set<int> rows;
};

// Checks unmarked rows as well, so a red label too many fails like a missing one. Rows past
// RowCount are not looked at.
void ExpectMarks(const Form1& form, const Marks& marks)
{
    EXPECT_EQ(LabelNamed(form, "Label4")->foreColor(), marks.total ? Red : Black);
    for (int k = 1; k <= form.shown.RowCount; ++k) {
        EXPECT_EQ(RowLabel(form, k)->foreColor(), marks.rows.count(k) != 0 ? Red : Black) << "row " << k;
    }
}

struct DayCase : NamedRow {
    Byte period;
    Byte item;
    std::vector<std::pair<int, const char*>> rows; // item code (0 none), typed amount
    Marks marks;
};

class DayGoalTest : public TotalsTest, public testing::WithParamInterface<DayCase> { };

// The item codes go into the ledger before the day is shown, so that the rows come up with their
// items. The amounts are typed afterwards, because it is the changing total that brings the marks.
TEST_P(DayGoalTest, MarksTheDayAsItsTotalChanges)
{
    const DayCase& c = GetParam();
    ledger.TargetPeriod = c.period;
    ledger.TargetItem = c.item;
    ledger.TargetAmount = 300;
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
        ledger.EntryItem[5][7][i + 1] = static_cast<Byte>(c.rows[i].first);
    }
    ShowDay(5, 7);
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
        TypeInto(static_cast<int>(i + 1), QString::fromUtf8(c.rows[i].second));
    }
    ExpectMarks(*form, c.marks);
}

// The goal is 300 throughout. In item_over_goal the 500 belongs to another item and stays black,
// while 301 in row 2 is marked. In all_money_over_goal the sum is 701, so the total turns red and
// the rows do not.
INSTANTIATE_TEST_SUITE_P(Table, DayGoalTest,
    testing::Values(DayCase { "item_equal_to_goal_stays_black", 0, 0, { { 1, "300" }, { 2, "500" } }, { false, {} } },
        DayCase { "item_over_goal", 0, 0, { { 2, "500" }, { 1, "301" } }, { false, { 2 } } },
        DayCase { "all_money_equal_to_goal", 0, AllMoney, { { 1, "100" }, { 2, "200" } }, { false, {} } },
        DayCase { "all_money_over_goal", 0, AllMoney, { { 1, "100" }, { 2, "201" }, { 3, "400" } }, { true, {} } },
        // The all-money goal has no item name: a row without an item matches it.
        DayCase { "all_money_row_without_item", 0, AllMoney, { { 1, "50" }, { 0, "400" } }, { true, { 2 } } },
        DayCase { "month_goal_not_in_the_day_view", 1, 0, { { 1, "900" } }, { false, {} } },
        DayCase { "year_goal_not_in_the_day_view", 2, AllMoney, { { 1, "900" } }, { false, {} } }),
    RowName());

struct TotalsCase : NamedRow {
    Byte period;
    Byte item;
    Single amount;
    int command; // 2 month, 8 closing day, 5 year
    Marks marks;
};

class TotalsGoalTest : public TotalsTest, public testing::WithParamInterface<TotalsCase> { };

TEST_P(TotalsGoalTest, MarksWhatWentOverTheGoal)
{
    const TotalsCase& c = GetParam();
    ledger.TargetPeriod = c.period;
    ledger.TargetItem = c.item;
    ledger.TargetAmount = c.amount;
    // 食費: month 300, closing period 500, year 1500. All money: month 700,
    // closing period 500, year 1900.
    Put(1, 1, 1, 1, 1000);
    // 25 April lies in May's closing-day period but not in May, and 25 May the other way round.
    // That makes 食費 200 + 300 = 500 for the period against 300 for the month, and a goal of 450
    // tells the two commands apart.
    Put(4, 25, 1, 1, 200);
    Put(5, 5, 1, 1, 300);
    Put(5, 25, 1, 2, 400);
    ShowDay(5, 12);
    QAction* command = c.command == 2 ? MenuAction(*form, "menu2")
        : c.command == 8              ? MenuAction(*form, "menu8")
                                      : MenuAction(*form, "menu5");
    Choose(command);
    ExpectMarks(*form, c.marks);
}

// The goals sit on the sum or one below it: a month's 食費 of 300 stays black against 300 and is
// marked against 299. Goals of 1 would be exceeded by any sum compared with them, so they show
// that a view does not compare at all.
INSTANTIATE_TEST_SUITE_P(Table, TotalsGoalTest,
    testing::Values(TotalsCase { "month_item_equal_stays_black", 1, 0, 300, 2, { false, {} } },
        TotalsCase { "month_item_over", 1, 0, 299, 2, { false, { 1 } } },
        TotalsCase { "month_item_closing_period_over", 1, 0, 450, 8, { false, { 1 } } },
        TotalsCase { "month_item_month_within", 1, 0, 450, 2, { false, {} } },
        TotalsCase { "month_all_money_over", 1, AllMoney, 699, 2, { true, {} } },
        TotalsCase { "month_all_money_equal", 1, AllMoney, 700, 2, { false, {} } },
        TotalsCase { "month_goal_not_in_the_year", 1, 0, 1, 5, { false, {} } },
        TotalsCase { "year_item_over", 2, 0, 1499, 5, { false, { 1 } } },
        TotalsCase { "year_all_money_over", 2, AllMoney, 1899, 5, { true, {} } },
        TotalsCase { "year_all_money_equal", 2, AllMoney, 1900, 5, { false, {} } },
        TotalsCase { "year_goal_not_in_the_month", 2, 0, 1, 2, { false, {} } },
        TotalsCase { "day_goal_not_in_totals", 0, AllMoney, 1, 2, { false, {} } },
        // Row 9 is not shown: items 6 to 10 had no entries in May.
        TotalsCase { "ninth_item_without_entries", 1, 8, 1, 2, { false, {} } }),
    RowName());

using GoalMarksTest = TotalsTest;

TEST_F(GoalMarksTest, MonthTotalsClearTheDayMarks)
{
    ledger.TargetPeriod = GoalPerDay;
    ledger.TargetItem = 0;
    ledger.TargetAmount = 300;
    Put(5, 7, 1, 1, 500);
    ShowDay(5, 7);
    // Without a red row to start from, the black one at the end would prove nothing.
    ASSERT_EQ(Colour(1), Red);
    Choose(MenuAction(*form, "menu2"));
    EXPECT_EQ(Colour(1), Black);
}

TEST_F(GoalMarksTest, ChosenPeriodLeavesMarksToTheDayCheck)
{
    ledger.TargetPeriod = GoalPerDay;
    ledger.TargetItem = AllMoney;
    ledger.TargetAmount = 300;
    Put(5, 1, 1, 1, 200);
    Put(5, 2, 1, 2, 200);
    // June has no entries, so the total starts out with nothing over the goal.
    ShowDay(6, 1);
    Choose(MenuAction(*form, "menu9"));
    BoxNamed(*form, "Text3")->setText(QStringLiteral("5"));
    BoxNamed(*form, "Text4")->setText(QStringLiteral("1"));
    BoxNamed(*form, "Text5")->setText(QStringLiteral("5"));
    BoxNamed(*form, "Text6")->setText(QStringLiteral("31"));
    Click(ButtonNamed(*form, "Command9"));
    EXPECT_EQ(Total(), QStringLiteral("400"));
    // No single day passes 300, but the period's 200 + 200 = 400 does: the day goal is applied to
    // whatever total is shown.
    EXPECT_EQ(LabelNamed(*form, "Label4")->foreColor(), Red);
}

} // namespace
