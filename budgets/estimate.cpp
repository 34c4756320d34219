/*
 * Averages another ledger's month totals into budget figures. EstimateFrom first collects the
 * months with entries, then divides by their number rather than by 12, so a ledger begun in
 * October is averaged over three months. Without such a month the estimate stays empty, which also
 * avoids dividing by zero.
 */
#include "estimate.h"

#include "period_sums.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr double Step = 100;

bool HasAnyEntry(const Ledger& ledger, int month)
{
    for (int d = 1; d <= MonthLength(ledger, month); ++d) {
        for (int r = 1; r < RowSlots; ++r) {
            // Any nonzero amount counts, so a month whose entries cancel out is still active.
            if (ledger.EntryAmount[month][d][r] != 0)
                return true;
        }
    }
    return false;
}

// The other ledger's months as its month totals would show them after a load.
std::array<PeriodSums, 12> MonthSums(const Ledger& other)
{
    std::array<PeriodSums, 12> sums;
    const int rows = std::max(5, static_cast<int>(other.StartRows));
    for (int m = 1; m <= 12; ++m)
        sums[static_cast<std::size_t>(m - 1)] = SumRanges(other, { { 1, MonthLength(other, m), m } }, rows);
    return sums;
}

} // namespace

double RoundUpToHundred(double amount)
{
    // 1201 becomes 1300, 1200 stays, and -250 becomes -200 and then 0.
    return std::max(0.0, std::ceil(amount / Step) * Step);
}

Estimate EstimateFrom(const Ledger& ledger, const Ledger& other)
{
    Estimate estimate;
    const std::array<PeriodSums, 12> sums = MonthSums(other);
    std::vector<int> active;
    for (int m = 1; m <= 12; ++m) {
        if (HasAnyEntry(other, m))
            active.push_back(m);
    }
    if (active.empty())
        return estimate;
    // An active month without spending on the item still counts: 3000, 0 and 4100 average 2366.67,
    // giving 2400.
    const auto average = [&](auto amountOf) {
        double total = 0;
        for (int m : active)
            total += amountOf(sums[static_cast<std::size_t>(m - 1)]);
        return RoundUpToHundred(total / static_cast<double>(active.size()));
    };
    for (const std::string& item : ledger.ItemList) {
        const auto found = std::ranges::find(other.ItemList, item);
        if (found == other.ItemList.end() || found - other.ItemList.begin() >= MaxItems)
            continue;
        // Totals are indexed by the item's position in the other ledger's list, counted from 1.
        const auto code = static_cast<std::size_t>(found - other.ItemList.begin() + 1);
        estimate.items.push_back(
            { item, { average([code](const PeriodSums& s) { return ShownAmount(s.totals[code]); }), false, {} } });
    }
    // Averaged separately, not added up from the rounded item figures.
    estimate.allMoney = average([](const PeriodSums& s) { return s.grandTotal; });
    return estimate;
}
