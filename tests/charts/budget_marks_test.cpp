// The budgets and incomes in the charts: the income line and the dashed
// all-money budget over the year's bars, and each item's budget and what is
// left of it beside the donut; nothing of the kind without them.
#include "budget_json.h"
#include "chart_builders.h"
#include "charts_fixture.h"

#include <QLineSeries>
#include <QPieSeries>
#include <memory>

namespace {

// Adds 32000 of item 1 in May and 1000 of item 2 in June to the common ledger, so each of the two
// months has one slice in its donut.
class BudgetMarksTest : public ChartsTest {
protected:
    void SetUp() override
    {
        ChartsTest::SetUp();
        Put(5, 3, 1, 1, 32000);
        Put(6, 5, 1, 2, 1000);
    }
    // Matches by name because one name may stand for several lines: the budget is drawn as a line
    // per month. The chart's order is kept, so index 0 is May's step and index 1 June's.
    static std::vector<QLineSeries*> Lines(QChart* chart, const QString& name)
    {
        std::vector<QLineSeries*> lines;
        for (QAbstractSeries* series : chart->series()) {
            auto* line = qobject_cast<QLineSeries*>(series);
            if (line != nullptr && line->name() == name) {
                lines.push_back(line);
            }
        }
        return lines;
    }
    static QStringList Slices(QChart* chart)
    {
        QStringList labels;
        // Takes the pie to be the donut chart's first series; the cast would give null for another
        // kind.
        for (QPieSlice* slice : qobject_cast<QPieSeries*>(chart->series().at(0))->slices()) {
            labels << slice->label();
        }
        return labels;
    }
};

TEST_F(BudgetMarksTest, WithoutBudgetsOrIncomesTheChartsStayAsTheyWere)
{
    const std::unique_ptr<QChart> year(MakeYearChart(ledger, form->shown, PeriodKind::Month));
    EXPECT_TRUE(Lines(year.get(), QStringLiteral("収入")).empty());
    EXPECT_TRUE(Lines(year.get(), QStringLiteral("予算")).empty());
    const std::unique_ptr<QChart> donut(MakeMonthChart(ledger, form->shown, 5, PeriodKind::Month));
    EXPECT_EQ(Slices(donut.get()), QStringList { QStringLiteral("食費 32,000円 (100.0%)") });
}

TEST_F(BudgetMarksTest, IncomeIsALineAndEachMonthsBudgetADashedStep)
{
    YearIncomes incomes;
    // Index 4 is May, as on the chart's axis; its two incomes add up to 350000.
    incomes[4] = { { 25, "給料", 300000 }, { 30, "賞与", 50000 } };
    ASSERT_TRUE(StoreIncomes(ledger, incomes));
    Budgets budgets;
    budgets.allMoney.byMonth = true;
    budgets.allMoney.months[4] = 200000;
    budgets.allMoney.months[5] = 150000;
    ASSERT_TRUE(StoreBudgets(ledger, budgets));

    const std::unique_ptr<QChart> year(MakeYearChart(ledger, form->shown, PeriodKind::Month));
    const auto income = Lines(year.get(), QStringLiteral("収入"));
    ASSERT_EQ(income.size(), 1u);
    ASSERT_EQ(income[0]->count(), 12);
    EXPECT_EQ(income[0]->at(4), QPointF(4, 350000));
    EXPECT_EQ(income[0]->at(0), QPointF(0, 0));

    const auto steps = Lines(year.get(), QStringLiteral("予算"));
    // Two months have a budget, so there are two steps. As separate series they keep the fall from
    // 200000 to 150000 from being drawn as a slope, and the other ten months show none.
    ASSERT_EQ(steps.size(), 2u);
    // May's bar is centred on 4, so its step runs half a place to either side.
    EXPECT_EQ(steps[0]->at(0), QPointF(3.5, 200000));
    EXPECT_EQ(steps[0]->at(1), QPointF(4.5, 200000));
    EXPECT_EQ(steps[1]->at(0).y(), 150000);
    EXPECT_EQ(steps[0]->pen().style(), Qt::DashLine);
}

TEST_F(BudgetMarksTest, TheDonutListsEachItemsBudgetAndWhatIsLeft)
{
    Budgets budgets;
    budgets.items.push_back({ "食費", { 30000, false, {} } });
    budgets.items.push_back({ "日用品", { 5000, false, {} } });
    ASSERT_TRUE(StoreBudgets(ledger, budgets));
    const std::unique_ptr<QChart> may(MakeMonthChart(ledger, form->shown, 5, PeriodKind::Month));
    // 32000 against 30000 leaves -2000, shown with its sign. 日用品 has a budget but no amount in
    // May, so it gets no slice.
    EXPECT_EQ(Slices(may.get()), QStringList { QStringLiteral("食費 32,000円 (100.0%) 予算 30,000円 残り -2,000円") });
    const std::unique_ptr<QChart> june(MakeMonthChart(ledger, form->shown, 6, PeriodKind::Month));
    EXPECT_EQ(Slices(june.get()), QStringList { QStringLiteral("日用品 1,000円 (100.0%) 予算 5,000円 残り 4,000円") });
}

} // namespace
