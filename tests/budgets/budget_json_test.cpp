#include "budget_json.h"
#include "side_members.h"
#include "table_rows.h"

#include <gtest/gtest.h>

using nlohmann::json;

namespace {

Budgets SomeBudgets()
{
    Budgets budgets;
    budgets.period = BudgetPeriodKind::ClosingDay;
    budgets.allMoney.everyMonth = 200000;
    budgets.items.push_back({ "食費", { 40000, false, {} } });
    Budget byMonth;
    byMonth.byMonth = true;
    byMonth.months[0] = 0; // a budget of nothing, not no budget
    byMonth.months[4] = 5000;
    budgets.items.push_back({ "娯楽", byMonth });
    return budgets;
}

TEST(BudgetJsonTest, BudgetsComeBackAsStoredWithNoBudgetAndZeroApart)
{
    const auto back = DecodeBudgets(json::parse(EncodeBudgets(SomeBudgets()).dump()));
    ASSERT_TRUE(back) << back.error();
    EXPECT_EQ(back->period, BudgetPeriodKind::ClosingDay);
    EXPECT_EQ(back->allMoney.Of(7), 200000);
    ASSERT_EQ(back->items.size(), 2u);
    EXPECT_EQ(back->items[0].item, "食費");
    EXPECT_EQ(back->items[0].budget.Of(3), 40000);
    EXPECT_EQ(back->items[1].budget.Of(1), 0);
    EXPECT_EQ(back->items[1].budget.Of(2), std::nullopt);
    EXPECT_EQ(back->items[1].budget.Of(5), 5000);
}

TEST(BudgetJsonTest, IncomesComeBackPerMonth)
{
    YearIncomes incomes;
    incomes[4] = { { 25, "給料", 300000 }, { 30, "その他", 1500.5 } };
    const auto back = DecodeIncomes(json::parse(EncodeIncomes(incomes).dump()));
    ASSERT_TRUE(back) << back.error();
    ASSERT_EQ((*back)[4].size(), 2u);
    EXPECT_EQ((*back)[4][1].name, "その他");
    EXPECT_EQ((*back)[4][1].amount, 1500.5);
    EXPECT_EQ((*back)[4][0].day, 25);
    EXPECT_TRUE((*back)[0].empty());
}

TEST(BudgetJsonTest, WhatANewerVersionAddedIsKept)
{
    json kept = json::parse(R"({ "rollover": true, "items": [ { "item": "食費", "every_month": 1, "note": "x" } ] })");
    const json out = EncodeBudgets(SomeBudgets(), kept);
    EXPECT_EQ(out["rollover"], true);
    EXPECT_EQ(out["items"][0]["note"], "x");
    EXPECT_EQ(out["items"][0]["every_month"], 40000);
}

struct RefusedCase : NamedRow {
    const char* member;
    const char* text;
};

class RefusedShapeTest : public testing::TestWithParam<RefusedCase> { };

TEST_P(RefusedShapeTest, IsRefusedWithAReason)
{
    const json value = json::parse(GetParam().text);
    const bool budgets = std::string(GetParam().member) == BudgetsMember;
    const std::string why = budgets ? DecodeBudgets(value).error() : DecodeIncomes(value).error();
    EXPECT_FALSE(why.empty());
}

INSTANTIATE_TEST_SUITE_P(Table, RefusedShapeTest,
    testing::Values(RefusedCase { "not_an_object", BudgetsMember, "[1]" },
        RefusedCase { "unknown_period", BudgetsMember, R"({ "period": "week" })" },
        RefusedCase { "negative", BudgetsMember, R"({ "items": [ { "item": "食費", "every_month": -1 } ] })" },
        RefusedCase { "eleven_months", BudgetsMember, R"({ "all": { "months": [1,2,3,4,5,6,7,8,9,10,11] } })" },
        RefusedCase { "nameless_item", BudgetsMember, R"({ "items": [ { "every_month": 1 } ] })" },
        RefusedCase { "no_day", IncomeMember, R"({ "months": { "5": [ { "amount": 1 } ] } })" },
        RefusedCase { "day_32", IncomeMember, R"({ "months": { "5": [ { "day": 32, "amount": 1 } ] } })" },
        RefusedCase { "months_not_object", IncomeMember, R"({ "months": [] })" }),
    RowName());

TEST(BudgetJsonTest, StoringMarksTheSideFileChangedAndNothingLeftRemovesTheMember)
{
    Ledger ledger;
    ASSERT_TRUE(StoreBudgets(ledger, SomeBudgets()));
    EXPECT_TRUE(ledger.SideChanged);
    EXPECT_TRUE(ledger.Side.Data().Members.contains(BudgetsMember));
    ASSERT_TRUE(StoreBudgets(ledger, Budgets {}));
    EXPECT_FALSE(ledger.Side.Data().Members.contains(BudgetsMember));

    YearIncomes incomes;
    incomes[0].push_back({ 1, "給料", 1 });
    ASSERT_TRUE(StoreIncomes(ledger, incomes));
    EXPECT_TRUE(ledger.Side.Data().Members.contains(IncomeMember));
    ASSERT_TRUE(StoreIncomes(ledger, YearIncomes {}));
    EXPECT_FALSE(ledger.Side.HoldsData());
}

TEST(BudgetJsonTest, NothingIsStoredWhileTheSideFileCannotBeWritten)
{
    Ledger ledger;
    ledger.Side = SideState::Unreadable("JSON ではありません");
    EXPECT_FALSE(StoreBudgets(ledger, SomeBudgets()));
    EXPECT_FALSE(ledger.SideChanged);
    EXPECT_TRUE(ledger.Side.Data().Members.empty());
}

TEST(BudgetJsonTest, NextYearTakesTheBudgetsAndNotTheIncome)
{
    Ledger ledger;
    YearIncomes incomes;
    incomes[0].push_back({ 1, "給料", 1 });
    ASSERT_TRUE(StoreBudgets(ledger, SomeBudgets()));
    ASSERT_TRUE(StoreIncomes(ledger, incomes));
    Ledger next;
    next.Side = SideState(CarriedToNextYear(ledger.Side.Data(), 2027));
    const auto budgets = BudgetsOf(next);
    ASSERT_TRUE(budgets);
    EXPECT_EQ(budgets->items.size(), 2u);
    EXPECT_TRUE((*IncomesOf(next))[0].empty());
}

} // namespace
