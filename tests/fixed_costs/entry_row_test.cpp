/*
 * Checks where WriteEntry puts an amount in a day's rows, and how ItemCode turns an item name into
 * its code. Each row case fills one day, keeps a copy of the ledger, writes 80000 for Rent and
 * compares: the chosen row must hold the expected amount, and the day's other rows must equal the
 * copy. A refused write must leave all entries as they were.
 */
#include "entry_row.h"
#include "table_rows.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

constexpr Byte Rent = 2;
constexpr Byte Food = 1;

// A day's rows as (item, amount) from row 1 on; rows not given are empty.
using Rows = std::vector<std::pair<Byte, Single>>;

// One day before the write and the result expected from it. An expectedRow of nullopt means the
// write is refused, and expectedAmount is then not looked at.
struct RowCase : NamedRow {
    Byte startRows;
    Rows rows;
    std::optional<int> expectedRow;
    Single expectedAmount; // in that row afterwards
};

class EntryRowTest : public testing::TestWithParam<RowCase> { };

TEST_P(EntryRowTest, WritesIntoTheFirstFreeShownRow)
{
    const RowCase& c = GetParam();
    Ledger ledger;
    ledger.StartRows = c.startRows;
    // The list counts from 0 and the ledger's rows from 1, hence r + 1.
    for (std::size_t r = 0; r < c.rows.size(); ++r) {
        ledger.EntryItem[6][27][r + 1] = c.rows[r].first;
        ledger.EntryAmount[6][27][r + 1] = c.rows[r].second;
    }
    // Copied after the rows are filled and before the write, so any difference comes from
    // WriteEntry.
    const Ledger before = ledger;
    const std::optional<int> row = WriteEntry(ledger, 6, 27, Rent, 80000);
    ASSERT_EQ(row, c.expectedRow);
    if (!row) {
        EXPECT_EQ(ledger.EntryItem, before.EntryItem);
        EXPECT_EQ(ledger.EntryAmount, before.EntryAmount);
        return;
    }
    EXPECT_EQ(ledger.EntryItem[6][27][*row], Rent);
    EXPECT_EQ(ledger.EntryAmount[6][27][*row], c.expectedAmount);
    // Runs over all row slots, not just the shown ones, so a stray write past StartRows is caught
    // as well.
    for (int r = 1; r < RowSlots; ++r) {
        if (r != *row) {
            EXPECT_EQ(ledger.EntryItem[6][27][r], before.EntryItem[6][27][r]) << "row " << r;
            EXPECT_EQ(ledger.EntryAmount[6][27][r], before.EntryAmount[6][27][r]) << "row " << r;
        }
    }
}

// A row is free when it has no amount and either no item or the very item being written. Without a
// free row the amount is added to the item's first row: with Rent at 1000 in row 2 and 4 in row 4,
// row 2 becomes 81000. Rows past startRows count for nothing, even when empty or of the same item.
INSTANTIATE_TEST_SUITE_P(Table, EntryRowTest,
    testing::Values(RowCase { "empty_day", 5, {}, 1, 80000 },
        RowCase { "after_typed_rows", 5, { { Food, 500 }, { Food, 300 } }, 3, 80000 },
        RowCase { "row_of_this_item_without_amount", 5, { { Food, 500 }, { Rent, 0 } }, 2, 80000 },
        RowCase { "default_item_of_another_kind_is_not_free", 5, { { Food, 0 }, { Food, 200 } }, 3, 80000 },
        RowCase { "amount_without_item_is_not_free", 5, { { 0, 100 } }, 2, 80000 },
        RowCase { "full_day_adds_to_the_items_row", 5,
            { { Food, 1 }, { Rent, 1000 }, { Food, 3 }, { Rent, 4 }, { Food, 5 } }, 2, 81000 },
        RowCase { "full_day_without_the_item_is_refused", 5,
            { { Food, 1 }, { Food, 2 }, { Food, 3 }, { Food, 4 }, { Food, 5 } }, std::nullopt, 0 },
        RowCase { "row_past_the_shown_rows_is_never_written", 5,
            { { Food, 1 }, { Food, 2 }, { Food, 3 }, { Food, 4 }, { Food, 5 }, { 0, 0 }, { Rent, 7 } }, std::nullopt,
            0 },
        RowCase {
            "more_rows_at_start", 7, { { Food, 1 }, { Food, 2 }, { Food, 3 }, { Food, 4 }, { Food, 5 } }, 6, 80000 },
        RowCase { "ten_rows_at_start", 10,
            { { Food, 1 }, { Food, 2 }, { Food, 3 }, { Food, 4 }, { Food, 5 }, { Food, 6 }, { Food, 7 }, { Food, 8 },
                { Food, 9 } },
            10, 80000 }),
    RowName());

// The code is the position in ItemList plus one. An unknown name gives nullopt rather than 0,
// which in a row means no item.
TEST(ItemCodeTest, FindsTheItemByName)
{
    Ledger ledger;
    ledger.ItemList = { "食費", "住居", "光熱費" };
    EXPECT_EQ(ItemCode(ledger, "食費"), Byte { 1 });
    EXPECT_EQ(ItemCode(ledger, "光熱費"), Byte { 3 });
    EXPECT_EQ(ItemCode(ledger, "通信費"), std::nullopt);
    EXPECT_EQ(ItemCode(ledger, ""), std::nullopt);
}

} // namespace
