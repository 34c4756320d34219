/*
 * Adds the ledger's incomes and all-money budgets to the year chart as line series, and words an
 * item's budget for the donut. The line functions return the highest amount they drew, which the
 * year chart folds into the range of its amount axis. They attach no axes themselves, so they have
 * to run before the chart attaches its axes to the series it holds.
 */
#include "budget_marks.h"

#include "budget_json.h"
#include "chart_amounts.h"

#include <QLegendMarker>
#include <QLineSeries>
#include <QPen>
#include <algorithm>

namespace {

constexpr int Periods = 12;

const QColor IncomeGreen(0x2e, 0x8b, 0x57);
const QColor BudgetGrey(0x55, 0x55, 0x55);

// The legend has markers for a series only once the chart holds it, so call this after addSeries.
void HideFromLegend(QChart* chart, QAbstractSeries* series)
{
    for (QLegendMarker* marker : chart->legend()->markers(series)) {
        marker->setVisible(false);
    }
}

double AddIncomeLine(QChart* chart, const YearIncomes& incomes)
{
    if (std::ranges::all_of(incomes, [](const auto& month) { return month.empty(); })) {
        return 0;
    }
    auto* line = new QLineSeries;
    line->setName(QStringLiteral("収入"));
    line->setPen(QPen(IncomeGreen, 2));
    line->setPointsVisible(true);
    double high = 0;
    for (int p = 0; p < Periods; ++p) {
        double income = 0;
        for (const Income& one : incomes[static_cast<std::size_t>(p)]) {
            income += one.amount;
        }
        // Point p lies on the centre of bar p, counted from 0. A month without incomes is drawn at
        // 0 as long as another month has some.
        line->append(p, income);
        high = std::max(high, income);
    }
    chart->addSeries(line);
    return high;
}

// A dashed step over each bar that has a budget; the legend names it once.
double AddBudgetLine(QChart* chart, const Budget& allMoney)
{
    double high = 0;
    bool named = false;
    for (int p = 1; p <= Periods; ++p) {
        const auto budget = allMoney.Of(p);
        if (!budget) {
            continue;
        }
        auto* line = new QLineSeries;
        line->setName(QStringLiteral("予算"));
        // Bar p is centred on p - 1 and its slot is one wide: for period 3 the step runs from 1.5
        // to 2.5.
        line->append(p - 1.5, *budget);
        line->append(p - 0.5, *budget);
        line->setPen(QPen(BudgetGrey, 2, Qt::DashLine));
        chart->addSeries(line);
        if (named) {
            HideFromLegend(chart, line);
        }
        named = true;
        high = std::max(high, *budget);
    }
    return high;
}

} // namespace

double AddBudgetAndIncomeLines(QChart* chart, const Ledger& ledger)
{
    double high = 0;
    if (const auto incomes = IncomesOf(ledger)) {
        high = std::max(high, AddIncomeLine(chart, *incomes));
    }
    if (const auto budgets = BudgetsOf(ledger)) {
        high = std::max(high, AddBudgetLine(chart, budgets->allMoney));
    }
    return high;
}

QStringList BudgetNote(const Ledger& ledger, const QString& item, int period, double amount)
{
    const auto budgets = BudgetsOf(ledger);
    if (!budgets) {
        return {};
    }
    const std::string name = item.toStdString();
    const auto found = std::ranges::find(budgets->items, name, &ItemBudget::item);
    // An item without budgets and an item without one for this period both give an empty note.
    const auto budget = found == budgets->items.end() ? std::nullopt : found->budget.Of(period);
    if (!budget) {
        return {};
    }
    // With a budget of 40000 and 45000 used, what is left reads as -5000.
    return { QStringLiteral("予算 ") + AmountWithCurrency(ledger, *budget),
        QStringLiteral("残り ") + AmountWithCurrency(ledger, *budget - amount) };
}
