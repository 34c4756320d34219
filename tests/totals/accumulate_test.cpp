#include "accumulate.h"
#include "table_rows.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

struct Cell {
    int day;
    int row;
    int code;
    Single amount;
};

struct AccumulateCase : NamedRow {
    std::vector<Cell> cells; // all in June
    int firstDay;
    int lastDay;
    std::map<int, Single> totals; // every code not named stays 0
    int rowsAdded;
    int noItemRow = 0; // where amounts without an item go; 0: no room for them
    Single beyondRows = 0; // what they add up to without a row
};

class AccumulateTest : public testing::TestWithParam<AccumulateCase> { };

// 2^24: from here on a single-precision sum can no longer hold an odd number.
constexpr Single Big = 16777216.0f;

TEST_P(AccumulateTest, AddsTheRangePerItem)
{
    const AccumulateCase& c = GetParam();
    Ledger ledger;
    constexpr int rowsShown = 5;
    for (const Cell& cell : c.cells) {
        ledger.EntryItem[6][cell.day][cell.row] = static_cast<Byte>(cell.code);
        ledger.EntryAmount[6][cell.day][cell.row] = cell.amount;
    }
    // Entries of the neighbouring months never count.
    ledger.EntryItem[5][c.firstDay][1] = ledger.EntryItem[7][c.firstDay][1] = 1;
    ledger.EntryAmount[5][c.firstDay][1] = ledger.EntryAmount[7][c.firstDay][1] = 1000;

    ItemTotals totals {};
    int rows = rowsShown;
    NoItemSums noItem { c.noItemRow };
    AccumulateRows(ledger, c.firstDay, c.lastDay, 6, totals, rows, noItem);

    for (int code = 0; code < RowSlots; ++code) {
        const auto expected = c.totals.find(code);
        EXPECT_EQ(totals[code], expected == c.totals.end() ? 0.0f : expected->second) << "item " << code;
    }
    EXPECT_EQ(rows - rowsShown, c.rowsAdded);
    EXPECT_EQ(noItem.beyondRows, c.beyondRows);
}

INSTANTIATE_TEST_SUITE_P(Table, AccumulateTest,
    testing::Values(AccumulateCase { "no_entry_has_an_item_and_no_room", { { 3, 1, 0, 500 } }, 1, 30, {}, 0, 0, 500 },
        // Amounts without an item go to the row after the last item, added
        // as an item's are and adding rows as an item's do.
        AccumulateCase { "no_item_row_after_five_items", { { 3, 1, 0, 500 }, { 9, 2, 0, 20.5f }, { 4, 3, 2, 80 } }, 1,
            30, { { 2, 80.0f }, { 6, 520.5f } }, 1, 6 },
        AccumulateCase { "no_item_row_within_the_rows", { { 3, 1, 0, 500 }, { 9, 2, 1, 20 } }, 1, 30,
            { { 1, 20.0f }, { 3, 500.0f } }, 0, 3 },
        AccumulateCase { "row_without_item_or_amount_is_empty", { { 3, 1, 0, 0 } }, 1, 30, {}, 0, 6 },
        AccumulateCase { "no_item_amounts_that_cancel", { { 3, 1, 0, 500 }, { 4, 2, 0, -500 } }, 1, 30, {}, 2, 7, 0 },
        AccumulateCase { "range_ends_included", { { 9, 1, 1, 1 }, { 10, 1, 1, 2 }, { 20, 2, 1, 4 }, { 21, 1, 1, 8 } },
            10, 20, { { 1, 6.0f } }, 0 },
        AccumulateCase { "items_kept_apart", { { 1, 1, 1, 300 }, { 1, 2, 2, 120 }, { 2, 1, 2, 80 } }, 1, 30,
            { { 1, 300.0f }, { 2, 200.0f } }, 0 },
        AccumulateCase { "amounts_cancel_to_zero", { { 1, 1, 3, 500 }, { 2, 3, 3, -500 } }, 1, 30, {}, 0 },
        AccumulateCase { "item_8_adds_three_rows", { { 4, 5, 8, 1200 } }, 1, 30, { { 8, 1200.0f } }, 3 },
        AccumulateCase { "zero_amount_still_adds_rows", { { 4, 2, 7, 0 } }, 1, 30, {}, 2 },
        AccumulateCase { "rows_past_the_shown_ones_not_counted", { { 4, 7, 1, 999 } }, 1, 30, {}, 0 },
        // Row 6 exists only after the item-8 entry added it: this call leaves it.
        AccumulateCase { "added_rows_not_scanned", { { 1, 1, 8, 10 }, { 2, 6, 1, 20 } }, 1, 30, { { 8, 10.0f } }, 3 },
        AccumulateCase { "first_day_after_last_day", { { 15, 1, 1, 100 } }, 20, 10, {}, 0 },
        // Row 1 first (1 + 1 = 2), then row 2 adds 2^24 exactly: 16777218.
        // Day by day, 1 + 2^24 would round away the first 1.
        AccumulateCase { "rows_outer_days_inner", { { 1, 1, 1, 1 }, { 2, 1, 1, 1 }, { 1, 2, 1, Big } }, 1, 30,
            { { 1, 16777218.0f } }, 0 },
        // 2^24 + 1 rounds back to 2^24 at each step; a wider sum would reach 2^24 + 2.
        AccumulateCase {
            "single_precision_steps", { { 1, 1, 1, Big }, { 2, 1, 1, 1 }, { 1, 2, 1, 1 } }, 1, 30, { { 1, Big } }, 0 }),
    RowName());

TEST(AccumulateRows, AddsOntoWhatTheTotalsHold)
{
    Ledger ledger;
    ledger.EntryItem[3][1][1] = 2;
    ledger.EntryAmount[3][1][1] = 40;
    ledger.EntryAmount[3][2][1] = 7;
    ItemTotals totals {};
    totals[2] = 60;
    int rows = 5;
    NoItemSums noItem { 0, 3 };
    AccumulateRows(ledger, 1, 31, 3, totals, rows, noItem);
    EXPECT_EQ(totals[2], 100.0f);
    EXPECT_EQ(noItem.beyondRows, 10.0f);
}

} // namespace
