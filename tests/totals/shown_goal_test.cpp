// The day-view goal check reads the view, the rows shown and the goal list's
// last index from the shown day, not from the year.
#include "period_sums.h"
#include "table_rows.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// One row as it stands on screen: the item by its name and the amount as text, not the ledger's
// codes and numbers.
struct TypedRow {
    int row;
    const char* item;
    const char* amount;
};

// goalItem counts from 0, and the place right after lastItemIndex stands for all money: 3 when the
// last index is 2, but 2 when it is 1.
struct ShownGoalCase : NamedRow {
    Byte viewMode;
    int rowCount;
    int lastItemIndex;
    Byte goalPeriod;
    Byte goalItem;
    std::vector<TypedRow> rows;
    const char* dayTotal;
    bool applies;
    bool allMoney;
    bool totalMarked;
    // Row numbers count from 1; a row not listed here must come back unmarked.
    std::vector<int> rowsMarked;
};

class ShownGoalTest : public testing::TestWithParam<ShownGoalCase> { };

TEST_P(ShownGoalTest, DayCheckReadsTheShownDay)
{
    const ShownGoalCase& c = GetParam();
    Ledger ledger;
    // Three items in every case, while lastItemIndex varies from row to row. The all-money answer
    // can therefore be seen to follow the shown day and not the length of this list.
    ledger.ItemList = { "食費", "日用品", "光熱費" };
    ledger.TargetPeriod = c.goalPeriod;
    ledger.TargetItem = c.goalItem;
    // The same goal throughout: amounts such as 1200 and 1500 lie over it, 500 and 800 under it.
    ledger.TargetAmount = 1000;
    ShownDayModel shown;
    shown.ViewMode = c.viewMode;
    shown.RowCount = static_cast<Byte>(c.rowCount);
    shown.LastItemIndex = static_cast<Byte>(c.lastItemIndex);
    for (const TypedRow& typed : c.rows) {
        shown.rows[static_cast<std::size_t>(typed.row)] = { typed.item, typed.amount };
    }
    shown.dayTotal = c.dayTotal;

    // Checked before the early return, so it is also tested where the day check does not apply.
    EXPECT_EQ(GoalIsAllMoney(ledger, shown), c.allMoney);
    EXPECT_EQ(DayGoalApplies(ledger, shown), c.applies);
    const auto marks = DayGoalMarks(ledger, shown);
    ASSERT_EQ(marks.has_value(), c.applies);
    // The assertion lets a correctly absent result through, and reading marks after that would
    // dereference an empty optional.
    if (!marks) {
        return;
    }
    EXPECT_EQ(marks->total, c.totalMarked);
    // Goes through all slots from 1, beyond the rows shown, so that a stray mark on a hidden row
    // is caught.
    for (int r = 1; r < RowSlots; ++r) {
        const bool expected = std::ranges::find(c.rowsMarked, r) != c.rowsMarked.end();
        EXPECT_EQ(marks->row[static_cast<std::size_t>(r)], expected) << "row " << r;
    }
}

// An item goal leaves the total unmarked even at 3500, while an all-money goal marks it at 1500.
// The two cases with 5000 in row 6 differ only in the row count and the day total: with 5 rows
// shown nothing is marked, with 6 the sixth row is.
INSTANTIATE_TEST_SUITE_P(Table, ShownGoalTest,
    testing::Values(ShownGoalCase { "daily_item_goal_marks_its_row", DayView, 5, 2, GoalPerDay, 0,
                        { { 1, "食費", "1500" }, { 2, "日用品", "2000" } }, "3500", true, false, false, { 1 } },
        ShownGoalCase { "rows_past_the_rows_shown_are_not_checked", DayView, 5, 2, GoalPerDay, 0,
            { { 1, "食費", "500" }, { 6, "食費", "5000" } }, "500", true, false, false, {} },
        ShownGoalCase { "a_sixth_row_shown_is_checked", DayView, 6, 2, GoalPerDay, 0,
            { { 1, "食費", "500" }, { 6, "食費", "5000" } }, "5500", true, false, false, { 6 } },
        ShownGoalCase { "all_money_is_one_past_the_last_item", DayView, 5, 2, GoalPerDay, 3,
            { { 1, "食費", "800" }, { 2, "", "1200" } }, "2000", true, true, true, { 2 } },
        // New and the start count from 1 whatever the list holds: the third
        // item's place in the goal list is all money then.
        ShownGoalCase { "a_new_ledgers_goal_list_ends_after_two", DayView, 5, 1, GoalPerDay, 2,
            { { 1, "食費", "1500" } }, "1500", true, true, true, {} },
        ShownGoalCase { "the_same_goal_with_three_items_listed_is_an_item", DayView, 5, 2, GoalPerDay, 2,
            { { 1, "食費", "1500" } }, "1500", true, false, false, {} },
        ShownGoalCase { "a_totals_view_runs_no_day_check", MonthView, 5, 2, GoalPerDay, 0, { { 1, "食費", "1500" } },
            "1500", false, false, false, {} },
        ShownGoalCase { "a_monthly_goal_runs_no_day_check", DayView, 5, 2, GoalPerMonth, 0, { { 1, "食費", "1500" } },
            "1500", false, false, false, {} }),
    RowName());

} // namespace
