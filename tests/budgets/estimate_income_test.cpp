/*
 * Checks the rounding of estimated budgets, the estimate drawn from another ledger's entries, and
 * the balance of incomes against spending. The tests fill a ledger in memory, writing item codes
 * and amounts straight into its entry arrays by month, day and row, and pass it to the function
 * under test. Codes count from 1 in the ledger's own item list, so one name may have different
 * codes in two ledgers.
 */
#include "estimate.h"
#include "income.h"
#include "table_rows.h"

#include <gtest/gtest.h>

namespace {

Ledger YearLedger(std::vector<std::string> items)
{
    Ledger ledger;
    ledger.MonthDays = DaysOfMonth;
    ledger.ItemList = std::move(items);
    ledger.StartRows = 5;
    return ledger;
}

// The day book as it starts: five rows shown.
ShownDayModel FiveRowsShown()
{
    ShownDayModel view;
    view.RowCount = 5;
    return view;
}

struct RoundCase : NamedRow {
    double amount;
    double rounded;
};

class RoundUpTest : public testing::TestWithParam<RoundCase> { };

TEST_P(RoundUpTest, RoundsUpToAHundred)
{
    EXPECT_EQ(RoundUpToHundred(GetParam().amount), GetParam().rounded);
}

// Full hundreds stay and anything above goes up to the next one: 1200.5 becomes 1300. A negative
// sum gives 0, where plain rounding up would turn -150 into -100.
INSTANTIATE_TEST_SUITE_P(Table, RoundUpTest,
    testing::Values(RoundCase { "exact", 1200, 1200 }, RoundCase { "just_over", 1200.5, 1300 },
        RoundCase { "small", 1, 100 }, RoundCase { "zero", 0, 0 }, RoundCase { "refunds_only", -150, 0 }),
    RowName());

TEST(EstimateTest, AveragesOverTheMonthsWithEntriesMatchingItemsByName)
{
    Ledger last = YearLedger({ "光熱費", "食費" });
    last.EntryItem[1][5][1] = 2; // 食費 in January and March
    last.EntryAmount[1][5][1] = 30000;
    last.EntryItem[3][5][1] = 2;
    last.EntryAmount[3][5][1] = 31001;
    last.EntryItem[2][5][1] = 1; // February has 光熱費 only: 食費 counts 0 there
    last.EntryAmount[2][5][1] = 9000;
    // 食費 is code 2 in the other list and code 1 here, so only the name can join them. 日用品 has no
    // entries to draw on and gets no budget; the result follows this list's order.
    const Ledger ledger = YearLedger({ "食費", "日用品", "光熱費" });

    const Estimate estimate = EstimateFrom(ledger, last);
    ASSERT_EQ(estimate.items.size(), 2u);
    EXPECT_EQ(estimate.items[0].item, "食費");
    // The divisor is the three months that hold entries, not the two with 食費, which would give
    // 30600.
    EXPECT_EQ(estimate.items[0].budget.Of(7), 20400); // 61001 / 3, rounded up
    EXPECT_EQ(estimate.items[1].item, "光熱費");
    EXPECT_EQ(estimate.items[1].budget.Of(7), 3000);
    EXPECT_EQ(estimate.allMoney, 23400); // 70001 / 3
}

TEST(EstimateTest, ALedgerWithoutEntriesEstimatesNothing)
{
    const Estimate estimate = EstimateFrom(YearLedger({ "食費" }), YearLedger({ "食費" }));
    EXPECT_TRUE(estimate.items.empty());
    EXPECT_EQ(estimate.allMoney, std::nullopt);
}

TEST(IncomeTest, FiftyAMonthAtMost)
{
    std::vector<Income> month(49);
    EXPECT_TRUE(CanAddIncome(month));
    month.emplace_back();
    EXPECT_FALSE(CanAddIncome(month));
}

TEST(IncomeTest, EachMonthLeavesItsIncomeLessItsSpending)
{
    Ledger ledger = YearLedger({ "食費" });
    ledger.EntryItem[1][10][1] = 1;
    ledger.EntryAmount[1][10][1] = 180000;
    ledger.EntryAmount[2][3][1] = 50000; // no item: still spending
    ledger.EntryItem[3][3][1] = 1;
    ledger.EntryAmount[3][3][1] = 10000;
    // The incomes count January as 0, the entry arrays as 1.
    YearIncomes incomes;
    incomes[0] = { { 25, "給料", 250000 } };
    incomes[2] = { { 25, "給料", 250000 }, { 31, "その他", 500 } };

    const YearBalance balance = BalanceOf(ledger, FiveRowsShown(), incomes);
    EXPECT_EQ(balance.months[0].income, 250000);
    EXPECT_EQ(balance.months[0].spending, 180000);
    EXPECT_EQ(balance.months[0].balance, 70000);
    EXPECT_EQ(balance.months[0].running, 70000);
    EXPECT_EQ(balance.months[1].income, std::nullopt);
    EXPECT_EQ(balance.months[1].spending, 50000);
    EXPECT_EQ(balance.months[1].balance, std::nullopt);
    // 70000 carried over less 50000 spent: a month without income still lowers the running sum,
    // though its own balance stays empty.
    EXPECT_EQ(balance.months[1].running, 20000);
    EXPECT_EQ(balance.months[2].balance, 240500);
    EXPECT_EQ(balance.months[2].running, 260500);
    EXPECT_EQ(balance.months[11].running, 260500);
    EXPECT_EQ(balance.year.income, 500500);
    EXPECT_EQ(balance.year.spending, 240000);
    EXPECT_EQ(balance.year.balance, 260500);
}

TEST(IncomeTest, AYearWithoutIncomeShowsSpendingOnly)
{
    Ledger ledger = YearLedger({ "食費" });
    ledger.EntryItem[6][1][1] = 1;
    ledger.EntryAmount[6][1][1] = 1000;
    const YearBalance balance = BalanceOf(ledger, FiveRowsShown(), {});
    EXPECT_EQ(balance.year.income, std::nullopt);
    // Empty rather than -1000: with no income there is nothing to set the spending against.
    EXPECT_EQ(balance.year.balance, std::nullopt);
    EXPECT_EQ(balance.year.spending, 1000);
}

} // namespace
