// What the due check costs once the window has painted: the open
// occurrences of 20 fixed costs of every rule and shift over a year, on the
// year's last day (every occurrence due, the most a load can offer), with
// nothing settled and with half of them settled.
#include "offers.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace std::chrono;

std::vector<FixedCost> TwentyCosts()
{
    std::vector<FixedCost> costs;
    for (int i = 0; i < 20; ++i) {
        FixedCost cost;
        cost.item = "光熱費";
        cost.name = "固定費" + std::to_string(i + 1);
        cost.amount = 1000 * (i + 1);
        cost.rule = { static_cast<RuleKind>(i % 5), i % 28 + 1, i % 12 + 1, i % 3 + 1, i % 5 + 1, i % 7 };
        cost.shift = static_cast<HolidayShift>(i % 3);
        cost.start = year { 2026 } / January / 1;
        costs.push_back(cost);
    }
    return costs;
}

void DueOnTheLastDay(benchmark::State& state)
{
    const std::vector<FixedCost> costs = TwentyCosts();
    std::vector<SettledOccurrence> settled;
    if (state.range(0) != 0) {
        const std::vector<Offer> all = DueOffers(costs, {}, 2026, false, year { 2026 } / December / 31);
        for (std::size_t i = 0; i < all.size(); i += 2) {
            settled.push_back({ costs[all[i].cost].name, all[i].when.scheduled, SettledAs::Confirmed });
        }
    }
    std::size_t offered = 0;
    for (auto _ : state) {
        const std::vector<Offer> offers = DueOffers(costs, settled, 2026, false, year { 2026 } / December / 31);
        offered = offers.size();
        benchmark::DoNotOptimize(offers.data());
    }
    state.counters["offered"] = static_cast<double>(offered);
}

} // namespace

BENCHMARK(DueOnTheLastDay)->Arg(0)->Arg(1)->ArgName("half_settled");

BENCHMARK_MAIN();
