/*
 * Works out what is left of each budget. LeftThisPeriod sums the period's days once, looks up each
 * budgeted item in those sums by its name, and lets LeftOf turn the budget, used and planned
 * amounts into a line. An absent budget travels through as an empty optional, so it is not taken
 * for 0.
 */
#include "budget.h"

#include "period_sums.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double YellowFrom = 0.8;

PeriodSums SumBudgetPeriod(const Ledger& ledger, int rowsShown, int period, BudgetPeriodKind kind)
{
    return SumRanges(ledger, BudgetPeriodDays(ledger, period, kind), rowsShown);
}

double UsedOf(const Ledger& ledger, const PeriodSums& sums, const std::string& item)
{
    // The sums are indexed by place in the ledger's list plus one, so the first item is totals[1].
    // A name not in the list, or one beyond MaxItems, counts as nothing used.
    const auto found = std::ranges::find(ledger.ItemList, item);
    if (found == ledger.ItemList.end() || found - ledger.ItemList.begin() >= MaxItems)
        return 0;
    return ShownAmount(sums.totals[static_cast<std::size_t>(found - ledger.ItemList.begin() + 1)]);
}

} // namespace

std::optional<double> Budget::Of(int month) const
{
    if (month < 1 || month > 12)
        return std::nullopt;
    // A month left empty does not fall back on everyMonth: with byMonth set it has no budget.
    return byMonth ? months[static_cast<std::size_t>(month - 1)] : everyMonth;
}

bool ItemExists(const Ledger& ledger, const ItemBudget& budget)
{
    return std::ranges::find(ledger.ItemList, budget.item) != ledger.ItemList.end();
}

std::vector<std::string> ItemsWithoutBudget(const Ledger& ledger, const Budgets& budgets)
{
    std::vector<std::string> free;
    for (const std::string& item : ledger.ItemList) {
        if (!item.empty() && std::ranges::find(budgets.items, item, &ItemBudget::item) == budgets.items.end())
            free.push_back(item);
    }
    return free;
}

BarColour BarColourOf(std::optional<double> budget, double used)
{
    if (!budget)
        return BarColour::Grey;
    // With a budget of 40000, yellow starts at 32000 and 40000 itself is still yellow; 40001 is
    // red.
    if (used > *budget)
        return BarColour::Red;
    if (used >= *budget * YellowFrom)
        return BarColour::Yellow;
    return BarColour::Green;
}

LeftLine LeftOf(std::optional<double> budget, double used, int daysLeft, double planned)
{
    LeftLine line { budget, used, std::nullopt, std::nullopt, planned };
    if (!budget)
        return line;
    line.left = *budget - used - planned;
    if (daysLeft <= 0)
        return line;
    // 40000 less 25000 used and 5000 planned leaves 10000, which over 3 days gives 3333.
    line.perDay = *line.left <= 0 ? 0 : static_cast<long long>(std::floor(*line.left / daysLeft));
    return line;
}

LeftTable LeftThisPeriod(const Ledger& ledger, const ShownDayModel& view, const Budgets& budgets, int period,
    DayOfYear shown, const std::map<std::string, double>& planned)
{
    const PeriodSums sums = SumBudgetPeriod(ledger, view.RowCount, period, budgets.period);
    const int daysLeft = DaysLeftInPeriod(ledger, period, budgets.period, shown);
    const auto plannedOf = [&planned](const std::string& item) {
        const auto found = planned.find(item);
        return found == planned.end() ? 0.0 : found->second;
    };
    // Planned amounts of items without a budget count here too, since they still come out of all
    // money.
    double plannedAll = 0;
    for (const auto& [item, amount] : planned)
        plannedAll += amount;
    LeftTable table;
    for (const ItemBudget& item : budgets.items)
        table.items.push_back(
            LeftOf(item.budget.Of(period), UsedOf(ledger, sums, item.item), daysLeft, plannedOf(item.item)));
    table.allMoney = LeftOf(budgets.allMoney.Of(period), sums.grandTotal, daysLeft, plannedAll);
    return table;
}
