/*
 * Pins down the two ways a ledger and its shown day are reset. SetStartValues brings both to the
 * state before any ledger is loaded, with every slot of the year empty. ClearLedger is narrower:
 * it empties the real days of the year and resets the name and some options, but keeps settings,
 * change flags and slots outside the calendar. MonthLength sits between them, deriving February's
 * length from the leap year flag.
 */
#include "ledger.h"
#include "shown_day.h"

#include <gtest/gtest.h>

namespace {

TEST(YearModelTest, StartValuesBeforeAnyLedger)
{
    Ledger ledger;
    ShownDayModel shown;
    // Starts with a pending operation, so the checks below prove a reset and not just default
    // values.
    shown.calculator = Calculator { True, False, 7 };
    SetStartValues(ledger, shown);
    EXPECT_EQ(shown.RowCount, 5);
    EXPECT_EQ(shown.CurrentRow, 1);
    EXPECT_EQ(shown.LastItemIndex, 1);
    EXPECT_TRUE(ledger.ItemList.empty());
    EXPECT_EQ(shown.ViewMode, 1);
    EXPECT_FALSE(ledger.DataChanged);
    EXPECT_FALSE(ledger.SettingsChanged);
    EXPECT_EQ(shown.calculator.PlusPending, False);
    EXPECT_EQ(shown.calculator.PendingOperand, 0);
    // Months count from 1, so slot 0 holds no days.
    const std::array<Byte, MonthSlots> expected { 0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    EXPECT_EQ(ledger.MonthDays, expected);
    for (int m = 0; m < MonthSlots; ++m) {
        for (int d = 0; d < DaySlots; ++d) {
            EXPECT_TRUE(ledger.DayMemo[m][d].empty());
            for (int r = 0; r < RowSlots; ++r) {
                ASSERT_EQ(ledger.EntryItem[m][d][r], 0);
                ASSERT_EQ(ledger.EntryAmount[m][d][r], 0.0f);
            }
        }
    }
}

TEST(YearModelTest, FebruaryLengthFollowsLeapYearButIsStoredAs29)
{
    Ledger ledger;
    ShownDayModel shown;
    SetStartValues(ledger, shown);
    EXPECT_EQ(MonthLength(ledger, 2), 28);
    EXPECT_EQ(MonthLength(ledger, 4), 30);
    EXPECT_EQ(MonthLength(ledger, 0), 0);
    ledger.LeapYear = 1;
    EXPECT_EQ(MonthLength(ledger, 2), 29);
    // The table keeps 29 whatever the flag says; only MonthLength answers 28 in an ordinary year.
    EXPECT_EQ(ledger.MonthDays[2], 29);
}

TEST(YearModelTest, ClearLedgerEmptiesTheYearAndLeavesTheRest)
{
    Ledger ledger;
    ShownDayModel shown;
    SetStartValues(ledger, shown);
    // Fills just what ClearLedger must empty: real days, 29 February included, and rows 1 to 10.
    // The day bound relies on the month lengths set by SetStartValues.
    for (int m = 1; m <= 12; ++m) {
        for (int d = 1; d <= ledger.MonthDays[m]; ++d) {
            for (int r = 1; r <= 10; ++r) {
                ledger.EntryItem[m][d][r] = 3;
                ledger.EntryAmount[m][d][r] = 120;
            }
            ledger.DayMemo[m][d] = "memo";
        }
    }
    // The next five values lie outside those ranges, in day 0, month 0, 31 April or row 0, and
    // must survive the clear.
    ledger.EntryAmount[3][0][1] = 999; // a totals write-back
    ledger.EntryAmount[0][0][2] = 555; // after the year totals
    ledger.EntryAmount[4][31][1] = 77; // past the end of April
    ledger.DayMemo[5][0] = "digest";
    ledger.EntryItem[1][1][0] = 4; // row 0
    ledger.DefaultItem = { 1, 0, 3, 0, 0, 0, 0, 0, 0, 0 };
    ledger.ItemList = { "食費", "光熱費" };
    shown.RowCount = 8;
    shown.ViewMode = 2;
    ledger.StartRows = 7;
    ledger.ClosingDay = 25;
    ledger.CurrencyText = "ドル";
    ledger.DataChanged = true;
    ledger.SettingsChanged = true;
    ledger.LedgerName = "家計";
    ledger.LeapYear = ledger.AutoLoad = 1;
    ledger.TargetPeriod = 2;
    ledger.TargetItem = 1;
    ledger.TargetAmount = 800;
    shown.CurrentRow = 4;
    shown.LastItemIndex = 5;
    shown.calculator = Calculator { True, False, 30 };

    ClearLedger(ledger, shown);

    // A clear that went by an ordinary year's 28 days would leave 29 February filled.
    EXPECT_EQ(ledger.EntryItem[2][29][10], 0);
    EXPECT_EQ(ledger.EntryAmount[2][29][1], 0.0f);
    EXPECT_TRUE(ledger.DayMemo[2][29].empty());
    EXPECT_EQ(ledger.EntryAmount[12][31][10], 0.0f);
    EXPECT_EQ(ledger.EntryAmount[3][0][1], 999.0f);
    EXPECT_EQ(ledger.EntryAmount[0][0][2], 555.0f);
    EXPECT_EQ(ledger.EntryAmount[4][31][1], 77.0f);
    EXPECT_EQ(ledger.DayMemo[5][0], "digest");
    EXPECT_EQ(ledger.EntryItem[1][1][0], 4);
    EXPECT_EQ(ledger.DefaultItem[2], 3);
    EXPECT_EQ(ledger.ItemList.size(), 2u);
    EXPECT_EQ(shown.RowCount, 8);
    EXPECT_EQ(shown.ViewMode, 2);
    EXPECT_EQ(ledger.StartRows, 7);
    EXPECT_EQ(ledger.ClosingDay, 25);
    EXPECT_EQ(ledger.CurrencyText, "ドル");
    // Clearing does not lower the change flags, so changes not yet saved stay marked.
    EXPECT_TRUE(ledger.DataChanged);
    EXPECT_TRUE(ledger.SettingsChanged);

    // From here on come the fields that ClearLedger does reset; the row, item and calculator
    // values match those SetStartValues gives.
    EXPECT_TRUE(ledger.LedgerName.empty());
    EXPECT_EQ(ledger.LeapYear, 0);
    EXPECT_EQ(ledger.AutoLoad, 0);
    EXPECT_EQ(ledger.TargetPeriod, 0);
    EXPECT_EQ(ledger.TargetItem, 0);
    EXPECT_EQ(ledger.TargetAmount, 0.0f);
    EXPECT_EQ(shown.CurrentRow, 1);
    EXPECT_EQ(shown.LastItemIndex, 1);
    EXPECT_EQ(shown.calculator.PlusPending, False);
    EXPECT_EQ(shown.calculator.PendingOperand, 0.0f);
}

} // namespace
