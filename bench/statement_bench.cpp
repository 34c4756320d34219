// Reading and classifying a year of card statement rows next to a plain read
// and conversion of the same bytes: the import should cost no more than a few
// times what reading the file at all costs.
#include "cp932.h"
#include "import_plan.h"
#include "statement_layouts.h"
#include "statement_year.h"
#include "whole_file.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int Rows = StatementYearRows;

Ledger EmptyLedger()
{
    Ledger ledger;
    ledger.MonthDays = DaysOfMonth;
    ledger.ItemList = { "食費", "日用品", "光熱費", "教養", "交通費" };
    ledger.StartRows = 5;
    return ledger;
}

void BM_ReadAndClassify(benchmark::State& state)
{
    const StatementYearFile file;
    const Ledger ledger = EmptyLedger();
    StoreRules rules { StatementYearRules() };
    for (auto _ : state) {
        const auto bytes = ReadWholeFile(file.path);
        const auto statement = ReadStatement(bytes->bytes);
        benchmark::DoNotOptimize(PlanImport(*statement, ledger, 2026, rules, {}));
    }
    state.SetItemsProcessed(state.iterations() * Rows);
}

// The reading alone, without the rules and the record.
void BM_ReadOnly(benchmark::State& state)
{
    const StatementYearFile file;
    for (auto _ : state) {
        const auto bytes = ReadWholeFile(file.path);
        benchmark::DoNotOptimize(ReadStatement(bytes->bytes));
    }
    state.SetItemsProcessed(state.iterations() * Rows);
}

// The same file a second time: every row is found in the record.
void BM_ReadAndClassifyAgain(benchmark::State& state)
{
    const StatementYearFile file;
    Ledger ledger = EmptyLedger();
    StoreRules rules { StatementYearRules() };
    const Statement first = *ReadStatement(ReadWholeFile(file.path)->bytes);
    const auto plans = PlanImport(first, ledger, 2026, rules, {});
    const std::vector<ImportedRow> record
        = ImportRows(ledger, 2026, first, plans, std::vector<bool>(plans.size(), true)).imported;
    for (auto _ : state) {
        const auto bytes = ReadWholeFile(file.path);
        const auto statement = ReadStatement(bytes->bytes);
        benchmark::DoNotOptimize(PlanImport(*statement, ledger, 2026, rules, record));
    }
    state.SetItemsProcessed(state.iterations() * Rows);
}

void BM_PlainReadAndConvert(benchmark::State& state)
{
    const StatementYearFile file;
    for (auto _ : state) {
        const auto bytes = ReadWholeFile(file.path);
        std::string text;
        Cp932Decoder decoder;
        (void)decoder.Append(bytes->bytes, text);
        benchmark::DoNotOptimize(text.data());
    }
    state.SetItemsProcessed(state.iterations() * Rows);
}

} // namespace

BENCHMARK(BM_ReadAndClassify)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadAndClassifyAgain)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainReadAndConvert)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
