// The year totals of a full ledger, from the menu command to the last row
// shown. The run keeps the window disabled, so it has to stay well within one
// screen refresh.
#include "full_ledger.h"
#include "named_control.h"
#include "sample_program.h"

#include <benchmark/benchmark.h>

namespace {

void YearTotals(benchmark::State& state)
{
    const SystemClock today;
    SampleProgram sample(today.Month(), today.Day());
    Ledger& ledger = sample.ledger;
    Form1& form = sample.program.window;
    form.show();
    LoadSampleSettings(form);
    FillEveryRow(ledger);
    ledger.TargetPeriod = GoalPerYear;
    ledger.TargetItem = 10; // all money
    ledger.TargetAmount = 100000;
    // Rows shown when the command starts: from five the first entry adds
    // five rows, with ten every row of January counts too.
    const auto startRows = static_cast<int>(state.range(0));
    while (form.shown.RowCount < startRows) {
        Named<QPushButton>(form, "Command1")->click();
    }
    for (auto _ : state) {
        state.PauseTiming();
        while (form.shown.RowCount > startRows) {
            Named<QPushButton>(form, "Command2")->click();
        }
        state.ResumeTiming();
        Named<QAction>(form, "menu5")->trigger();
    }
    state.counters["rows"] = form.shown.RowCount;
    state.SetLabel(Named<CaptionLabel>(form, "Label4")->caption().toStdString());
}

BENCHMARK(YearTotals)->Arg(5)->Arg(10)->Unit(benchmark::kMillisecond);

} // namespace
