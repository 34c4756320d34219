// The import preview of a year of card rows, from the menu command to the
// window painted once with every row listed: the first opening and the
// openings after it. Either has to stay under the chart window's first
// opening (chart_window_bench).
#include "full_ledger.h"
#include "import_record.h"
#include "named_control.h"
#include "sample_program.h"
#include "statement_year.h"

#include <QAction>
#include <QTableView>
#include <benchmark/benchmark.h>

namespace {

void StoreRules(Ledger& ledger)
{
    for (const StoreRule& rule : StatementYearRules()) {
        if (!LearnStoreRule(ledger, rule.text, rule.item)) {
            std::abort();
        }
    }
}

void OpenImportWindow(benchmark::State& state)
{
    const StatementYearFile file;
    const SystemClock today;
    SampleProgram sample(today.Month(), today.Day());
    Form1& form = sample.program.window;
    ImportCommands& commands = sample.program.statementImport;
    form.show();
    LoadSampleSettings(form);
    // The import is enabled with the save, as a loaded ledger has it.
    Named<QAction>(form, "menu3")->setEnabled(true);
    StoreRules(sample.ledger);
    const QString path = QString::fromStdString(file.path.string());
    commands.chooseFile = [path] { return path; };
    for (auto _ : state) {
        commands.menuImport->trigger();
        if (!commands.window || commands.window->table->model()->rowCount() != StatementYearRows) {
            state.SkipWithError("no preview of the year's rows");
            break;
        }
        benchmark::DoNotOptimize(commands.window->grab());
        state.PauseTiming();
        delete commands.window.data();
        state.ResumeTiming();
    }
}

BENCHMARK(OpenImportWindow)->Name("OpenImportWindow/first")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenImportWindow)->Name("OpenImportWindow/again")->Unit(benchmark::kMillisecond);

} // namespace
