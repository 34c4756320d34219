#include "budget.h"
#include "budget_period.h"
#include "period_sums.h"
#include "table_rows.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

Ledger YearLedger(Byte closingDay = 20, Byte leapYear = 0)
{
    Ledger ledger;
    ledger.MonthDays = DaysOfMonth;
    ledger.ClosingDay = closingDay;
    ledger.LeapYear = leapYear;
    ledger.ItemList = { "食費", "日用品", "光熱費" };
    return ledger;
}

// The day book as it starts: five rows shown.
ShownDayModel FiveRowsShown()
{
    ShownDayModel view;
    view.RowCount = 5;
    return view;
}

struct PeriodCase : NamedRow {
    BudgetPeriodKind kind;
    Byte closingDay;
    Byte leapYear;
    int period;
    std::vector<DayRange> days;
};

class BudgetPeriodTest : public testing::TestWithParam<PeriodCase> { };

TEST_P(BudgetPeriodTest, CountsEachDayOnce)
{
    const PeriodCase& c = GetParam();
    EXPECT_EQ(BudgetPeriodDays(YearLedger(c.closingDay, c.leapYear), c.period, c.kind), c.days);
}

using enum BudgetPeriodKind;

INSTANTIATE_TEST_SUITE_P(Table, BudgetPeriodTest,
    testing::Values(PeriodCase { "calendar_may", Month, 20, 0, 5, { { 1, 31, 5 } } },
        PeriodCase { "calendar_february", Month, 20, 0, 2, { { 1, 28, 2 } } },
        PeriodCase { "calendar_february_leap", Month, 20, 1, 2, { { 1, 29, 2 } } },
        PeriodCase { "closing_20_may", ClosingDay, 20, 0, 5, { { 21, 30, 4 }, { 1, 20, 5 } } },
        PeriodCase { "closing_20_january_starts_on_the_first", ClosingDay, 20, 0, 1, { { 1, 20, 1 } } },
        PeriodCase { "closing_20_december", ClosingDay, 20, 0, 12, { { 21, 30, 11 }, { 1, 20, 12 } } },
        PeriodCase { "closing_20_march", ClosingDay, 20, 0, 3, { { 21, 28, 2 }, { 1, 20, 3 } } },
        PeriodCase { "closing_20_march_leap", ClosingDay, 20, 1, 3, { { 21, 29, 2 }, { 1, 20, 3 } } },
        PeriodCase { "closing_28_february", ClosingDay, 28, 0, 2, { { 29, 31, 1 }, { 1, 28, 2 } } },
        PeriodCase { "closing_28_march", ClosingDay, 28, 0, 3, { { 1, 28, 3 } } },
        PeriodCase { "closing_28_march_leap", ClosingDay, 28, 1, 3, { { 29, 29, 2 }, { 1, 28, 3 } } }),
    RowName());

struct PeriodNameCase : NamedRow {
    BudgetPeriodKind kind;
    Byte closingDay;
    int period;
    const char* words;
};

class BudgetPeriodNameTest : public testing::TestWithParam<PeriodNameCase> { };

TEST_P(BudgetPeriodNameTest, NamesTheFirstAndLastDay)
{
    const PeriodNameCase& c = GetParam();
    EXPECT_EQ(BudgetPeriodName(YearLedger(c.closingDay), c.period, c.kind), c.words);
}

INSTANTIATE_TEST_SUITE_P(Table, BudgetPeriodNameTest,
    testing::Values(PeriodNameCase { "calendar_month", Month, 20, 5, "5月" },
        PeriodNameCase { "closing_20_may", ClosingDay, 20, 5, "4月21日～5月20日" },
        PeriodNameCase { "closing_20_january", ClosingDay, 20, 1, "1月1日～1月20日" },
        PeriodNameCase { "closing_28_march_in_march_alone", ClosingDay, 28, 3, "3月1日～3月28日" }),
    RowName());

struct PeriodOfCase : NamedRow {
    BudgetPeriodKind kind;
    DayOfYear day;
    int period;
};

class BudgetPeriodOfTest : public testing::TestWithParam<PeriodOfCase> { };

TEST_P(BudgetPeriodOfTest, FindsTheDaysPeriod)
{
    EXPECT_EQ(BudgetPeriodOf(YearLedger(20), GetParam().day, GetParam().kind), GetParam().period);
}

INSTANTIATE_TEST_SUITE_P(Table, BudgetPeriodOfTest,
    testing::Values(PeriodOfCase { "closing_day_itself", ClosingDay, { 5, 20 }, 5 },
        PeriodOfCase { "day_after_closing", ClosingDay, { 5, 21 }, 6 },
        PeriodOfCase { "new_year", ClosingDay, { 1, 1 }, 1 },
        PeriodOfCase { "after_decembers_closing", ClosingDay, { 12, 21 }, 0 },
        PeriodOfCase { "calendar_month", Month, { 5, 21 }, 5 }),
    RowName());

struct DaysLeftCase : NamedRow {
    BudgetPeriodKind kind;
    Byte leapYear;
    int period;
    DayOfYear from;
    int left;
};

class DaysLeftTest : public testing::TestWithParam<DaysLeftCase> { };

TEST_P(DaysLeftTest, CountsTheShownDay)
{
    const DaysLeftCase& c = GetParam();
    EXPECT_EQ(DaysLeftInPeriod(YearLedger(20, c.leapYear), c.period, c.kind, c.from), c.left);
}

INSTANTIATE_TEST_SUITE_P(Table, DaysLeftTest,
    testing::Values(DaysLeftCase { "last_day", ClosingDay, 0, 5, { 5, 20 }, 1 },
        DaysLeftCase { "first_day", ClosingDay, 0, 5, { 4, 21 }, 30 },
        DaysLeftCase { "mid_period_across_months", ClosingDay, 0, 5, { 4, 30 }, 21 },
        DaysLeftCase { "before_the_period", ClosingDay, 0, 5, { 4, 1 }, 30 },
        DaysLeftCase { "after_the_period", ClosingDay, 0, 5, { 5, 21 }, 0 },
        DaysLeftCase { "february_28", Month, 0, 2, { 2, 28 }, 1 },
        DaysLeftCase { "february_28_leap", Month, 1, 2, { 2, 28 }, 2 }),
    RowName());

struct LeftCase : NamedRow {
    std::optional<double> budget;
    double used;
    int daysLeft;
    std::optional<double> left;
    std::optional<long long> perDay;
};

class LeftTest : public testing::TestWithParam<LeftCase> { };

TEST_P(LeftTest, LeavesWhatTheBudgetAllows)
{
    const LeftCase& c = GetParam();
    const LeftLine line = LeftOf(c.budget, c.used, c.daysLeft);
    EXPECT_EQ(line.budget, c.budget);
    EXPECT_EQ(line.used, c.used);
    EXPECT_EQ(line.left, c.left);
    EXPECT_EQ(line.perDay, c.perDay);
}

INSTANTIATE_TEST_SUITE_P(Table, LeftTest,
    testing::Values(LeftCase { "no_budget", std::nullopt, 1200, 10, std::nullopt, std::nullopt },
        LeftCase { "per_day", 30000, 12000, 10, 18000, 1800 }, LeftCase { "rounded_down", 1000, 0, 3, 1000, 333 },
        LeftCase { "last_day_gets_all", 1000, 0, 1, 1000, 1000 },
        LeftCase { "past_period", 1000, 200, 0, 800, std::nullopt }, LeftCase { "over_budget", 1000, 1500, 5, -500, 0 },
        LeftCase { "exactly_used_up", 1000, 1000, 5, 0, 0 }, LeftCase { "budget_zero_is_a_budget", 0, 0, 5, 0, 0 },
        LeftCase { "refunds_leave_more", 1000, -300, 2, 1300, 650 }),
    RowName());

TEST(LeftAfterPlannedTest, WhatIsPlannedIsLeftOutOfWhatRemains)
{
    const LeftLine line = LeftOf(30000, 12000, 10, 8000);
    EXPECT_EQ(line.planned, 8000);
    EXPECT_EQ(line.left, 10000);
    EXPECT_EQ(line.perDay, 1000);
    EXPECT_EQ(LeftOf(30000, 25000, 10, 8000).perDay, 0) << "planned past the budget leaves nothing a day";
    const LeftLine unbudgeted = LeftOf(std::nullopt, 500, 10, 8000);
    EXPECT_EQ(unbudgeted.planned, 8000);
    EXPECT_EQ(unbudgeted.left, std::nullopt);
}

struct ColourCase : NamedRow {
    std::optional<double> budget;
    double used;
    BarColour colour;
};

class BarColourTest : public testing::TestWithParam<ColourCase> { };

TEST_P(BarColourTest, ColoursByTheShareUsed)
{
    EXPECT_EQ(BarColourOf(GetParam().budget, GetParam().used), GetParam().colour);
}

INSTANTIATE_TEST_SUITE_P(Table, BarColourTest,
    testing::Values(ColourCase { "no_budget", std::nullopt, 500, BarColour::Grey },
        ColourCase { "under_80", 1000, 799, BarColour::Green }, ColourCase { "at_80", 1000, 800, BarColour::Yellow },
        ColourCase { "at_100", 1000, 1000, BarColour::Yellow }, ColourCase { "over_100", 1000, 1001, BarColour::Red },
        ColourCase { "refunds_only", 1000, -100, BarColour::Green },
        ColourCase { "zero_budget_spent", 0, 1, BarColour::Red }),
    RowName());

TEST(BudgetTest, EveryMonthOrMonthByMonthAndNoneIsNotZero)
{
    Budget same { 30000, false, {} };
    same.months[4] = 1; // kept but not used while the same amount holds
    EXPECT_EQ(same.Of(5), 30000);
    Budget byMonth { 30000, true, {} };
    byMonth.months[0] = 0;
    byMonth.months[11] = 50000;
    EXPECT_EQ(byMonth.Of(1), 0.0);
    EXPECT_EQ(byMonth.Of(2), std::nullopt);
    EXPECT_EQ(byMonth.Of(12), 50000);
    EXPECT_EQ(Budget {}.Of(3), std::nullopt);
    EXPECT_EQ(same.Of(13), std::nullopt);
}

TEST(LeftThisPeriodTest, SumsAsTheTotalsDoWithRefundsAndAmountsWithoutAnItem)
{
    Ledger ledger = YearLedger(20);
    ledger.EntryItem[4][21][1] = 1; // 食費 in the May period's April part
    ledger.EntryAmount[4][21][1] = 3000;
    ledger.EntryItem[4][20][1] = 1; // the April period's closing day: not May's
    ledger.EntryAmount[4][20][1] = 9999;
    ledger.EntryItem[5][10][1] = 1;
    ledger.EntryAmount[5][10][1] = 2000;
    ledger.EntryItem[5][10][2] = 1; // a refund
    ledger.EntryAmount[5][10][2] = -500;
    ledger.EntryItem[5][12][1] = 2;
    ledger.EntryAmount[5][12][1] = 800;
    ledger.EntryAmount[5][12][2] = 100; // no item
    Budgets budgets { { { "食費", { 20000, false, {} } }, { "日用品", {} }, { "消えた項目", { 5000, false, {} } } },
        { 30000, false, {} }, BudgetPeriodKind::ClosingDay };

    const LeftTable table = LeftThisPeriod(ledger, FiveRowsShown(), budgets, 5, { 5, 11 });
    ASSERT_EQ(table.items.size(), 3u);
    EXPECT_EQ(table.items[0].used, 4500);
    EXPECT_EQ(table.items[0].left, 15500);
    EXPECT_EQ(table.items[0].perDay, 1550); // 5月11日 to 5月20日
    EXPECT_EQ(table.items[1].used, 800);
    EXPECT_EQ(table.items[1].left, std::nullopt);
    EXPECT_EQ(table.items[2].used, 0);
    EXPECT_FALSE(ItemExists(ledger, budgets.items[2]));
    EXPECT_TRUE(ItemExists(ledger, budgets.items[0]));
    EXPECT_EQ(table.allMoney.used, 5400);
    EXPECT_EQ(table.allMoney.left, 24600);

    budgets.period = BudgetPeriodKind::Month;
    const LeftTable calendar = LeftThisPeriod(ledger, FiveRowsShown(), budgets, 5, { 5, 11 });
    const PeriodSums monthTotals = SumPeriod(ledger, FiveRowsShown(), 5, PeriodKind::Month);
    EXPECT_EQ(calendar.items[0].used, ShownAmount(monthTotals.totals[1]));
    EXPECT_EQ(calendar.allMoney.used, monthTotals.grandTotal);
    EXPECT_EQ(calendar.allMoney.used, 2400);
}

} // namespace
