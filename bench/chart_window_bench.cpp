// The chart window on a full ledger, from the menu command to both charts
// painted once: the first opening, which loads the chart library, and the
// openings after it. Either has to stay within a tenth of a second.
#include "full_ledger.h"
#include "sample_program.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

QWidget* ShownChartWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowTitle() == QStringLiteral("グラフ")) {
            return window;
        }
    }
    return nullptr;
}

void OpenChartWindow(benchmark::State& state)
{
    const SystemClock today;
    SampleProgram sample(today.Month(), today.Day());
    Ledger& ledger = sample.ledger;
    Form1& form = sample.program.window;
    ChartCommands& charts = sample.program.charts;
    charts.pluginFiles = { QStringLiteral(CHARTS_LIBRARY) };
    form.show();
    LoadSampleSettings(form);
    FillEveryRow(ledger);
    // A monthly goal on all money: every bar marked, the goal line drawn.
    ledger.TargetPeriod = GoalPerMonth;
    ledger.TargetItem = 10;
    ledger.TargetAmount = 100000;
    for (auto _ : state) {
        charts.menuGraph->trigger();
        QWidget* window = ShownChartWindow();
        if (window == nullptr) {
            state.SkipWithError("no chart window");
            break;
        }
        // Painting is where the charts lay themselves out.
        benchmark::DoNotOptimize(window->grab());
        state.PauseTiming();
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}

// The first opening loads the library: one run on its own.
BENCHMARK(OpenChartWindow)->Name("OpenChartWindow/first")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenChartWindow)->Name("OpenChartWindow/again")->Unit(benchmark::kMillisecond);

} // namespace
