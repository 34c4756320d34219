// Reading and classifying a year of card statement rows next to a plain read
// and conversion of the same bytes: the import should cost no more than a few
// times what reading the file at all costs.
#include "cp932.h"
#include "import_plan.h"
#include "statement_layouts.h"
#include "whole_file.h"

#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

constexpr int Rows = 5000;

constexpr std::array<const char*, 8> Stores { "ＶＩＳＡ国内利用　VS もくれんスーパー", "さくら薬局　駅前店",
    "ﾓｸﾚﾝﾄﾞﾗｯｸﾞ", "ほしぞら書店", "もくれん電力", "カフェ①番館", "えきなか弁当", "もくれん鉄道　定期券" };

// A year of fictional card rows in code page 932, as a card company gives them.
std::string StatementBytes()
{
    std::string text
        = "\"利用日\",\"利用店名・商品名\",\"利用者\",\"支払方法\",\"利用金額\",\"支払手数料\",\"支払総額\"\r\n";
    for (int i = 0; i < Rows; ++i) {
        const int month = 1 + i * 12 / Rows;
        const int day = 1 + i % 28;
        const std::string amount = std::to_string(1 + i % 9) + "," + std::to_string(100 + i % 900);
        // Some hundreds of stores, as a household's year has.
        const std::string store = std::string(Stores[i % Stores.size()]) + " " + std::to_string(i % 300);
        text += "\"2026/" + std::to_string(month) + "/" + std::to_string(day) + "\",\"" + store
            + "\",\"本人\",\"1回払い\",\"" + amount + "\",\"0\",\"" + amount + "\"\r\n";
    }
    std::string bytes;
    Cp932Encoder encoder;
    (void)encoder.Append(text, bytes);
    return bytes;
}

struct StatementFile {
    std::filesystem::path path;
    StatementFile()
        : path(std::filesystem::temp_directory_path() / ("statement_bench_" + std::to_string(getpid()) + ".csv"))
    {
        std::ofstream(path, std::ios::binary) << StatementBytes();
    }
    ~StatementFile()
    {
        std::filesystem::remove(path);
    }
};

std::vector<StoreRule> SomeRules()
{
    return { { RuleMatch::Contains, "スーパー", "食費" }, { RuleMatch::Contains, "薬局", "日用品" },
        { RuleMatch::Pattern, "ドラッグ|薬", "日用品" }, { RuleMatch::Contains, "書店", "教養" },
        { RuleMatch::Contains, "電力", "光熱費" }, { RuleMatch::Pattern, "^カフェ", "食費" },
        { RuleMatch::Contains, "弁当", "食費" }, { RuleMatch::Contains, "鉄道", "交通費" } };
}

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
    const StatementFile file;
    const Ledger ledger = EmptyLedger();
    StoreRules rules { SomeRules() };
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
    const StatementFile file;
    for (auto _ : state) {
        const auto bytes = ReadWholeFile(file.path);
        benchmark::DoNotOptimize(ReadStatement(bytes->bytes));
    }
    state.SetItemsProcessed(state.iterations() * Rows);
}

// The same file a second time: every row is found in the record.
void BM_ReadAndClassifyAgain(benchmark::State& state)
{
    const StatementFile file;
    Ledger ledger = EmptyLedger();
    StoreRules rules { SomeRules() };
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
    const StatementFile file;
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
