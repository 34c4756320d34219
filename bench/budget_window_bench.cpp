// The budget window on a full ledger with ten budgets and incomes, from the
// menu command to the window painted once, its three tabs filled.
#include "budget_json.h"
#include "full_ledger.h"
#include "sample_program.h"

#include <benchmark/benchmark.h>

namespace {

// Gives each listed item a budget of 30000, so ItemList must be filled before the call; ten items
// make 300000 against 250000 for all money.
void StoreTenBudgets(Ledger& ledger)
{
    Budgets budgets;
    for (const std::string& item : ledger.ItemList) {
        budgets.items.push_back({ item, { 30000, false, {} } });
    }
    budgets.allMoney.everyMonth = 250000;
    YearIncomes incomes;
    for (auto& month : incomes) {
        month = { { 25, "給料", 300000 }, { 10, "その他", 5000 } };
    }
    // A failed store ends the run, as timings of a window without its budgets would mislead.
    if (!StoreBudgets(ledger, budgets) || !StoreIncomes(ledger, incomes)) {
        std::abort();
    }
}

void OpenBudgetWindow(benchmark::State& state)
{
    const SystemClock today;
    SampleProgram sample(today.Month(), today.Day());
    Ledger& ledger = sample.ledger;
    Form1& form = sample.program.window;
    BudgetCommands& budgets = sample.program.budgets;
    form.show();
    LoadSampleSettings(form);
    FillEveryRow(ledger);
    StoreTenBudgets(ledger);
    for (auto _ : state) {
        budgets.menuBudgets->trigger();
        if (!budgets.window) {
            state.SkipWithError("no budget window");
            break;
        }
        // grab() renders the window into a pixmap, so painting counts towards the time.
        benchmark::DoNotOptimize(budgets.window->grab());
        state.PauseTiming();
        // Deleted while the timer is paused, so that taking the window down is not measured and
        // the next trigger does not meet the old one.
        delete budgets.window.data();
        state.ResumeTiming();
    }
}

BENCHMARK(OpenBudgetWindow)->Unit(benchmark::kMillisecond);

} // namespace
