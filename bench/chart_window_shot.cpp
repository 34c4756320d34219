// Shows the chart window over a sample year whose monthly food goal went over
// in two months, with a refund in June, as the picture in docs/ shows it.
// The chart window is opened by the real menu command on the month of the
// clock (the second argument, May unless given), beside the day book. Closes by itself after the
// seconds given first (default 10). With a third argument it writes instead
// the picture "画像を保存…" writes of the same charts to that file.
#include "chart_window.h"
#include "full_ledger.h"
#include "named_control.h"
#include "sample_program.h"

#include <QApplication>
#include <QTimer>

namespace {

// Food, goods, social, transport, utilities and phone for each month, in
// yen; the food of March and August goes over the goal of 40000.
void EnterYear(Ledger& ledger)
{
    const int monthly[12][6] = { { 36200, 5400, 8000, 6200, 14800, 7400 }, { 33800, 4700, 3000, 5800, 15900, 7400 },
        { 43600, 6900, 12000, 7100, 13200, 7400 }, { 38900, 5100, 15000, 9800, 11000, 7400 },
        { 35400, 7300, 6000, 6600, 9800, 7400 }, { 31700, -1200, 4000, 5400, 9100, 7400 },
        { 39800, 5800, 9000, 6000, 11800, 7400 }, { 46100, 6200, 18000, 12400, 12900, 7400 },
        { 37300, 5500, 5000, 6100, 10200, 7400 }, { 36800, 4900, 7000, 5900, 9900, 7400 },
        { 38200, 6100, 11000, 6500, 11700, 7400 }, { 39900, 7800, 22000, 8300, 14600, 7400 } };
    for (int m = 1; m <= 12; ++m) {
        for (int item = 1; item <= 6; ++item) {
            // Spread over two days so the sums have something to add.
            const Single amount = static_cast<Single>(monthly[m - 1][item - 1]);
            ledger.EntryItem[m][5][item] = static_cast<Byte>(item);
            ledger.EntryAmount[m][5][item] = amount / 2;
            ledger.EntryItem[m][18][item] = static_cast<Byte>(item);
            ledger.EntryAmount[m][18][item] = amount / 2;
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    SampleProgram sample(argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 5, 12);
    Ledger& ledger = sample.ledger;
    Form1& form = sample.program.window;
    ChartCommands& charts = sample.program.charts;
    charts.pluginFiles = { QStringLiteral(CHARTS_LIBRARY) };
    LoadSampleSettings(form);
    ledger.LedgerName = "家計";
    while (form.shown.RowCount < 6) {
        Named<QPushButton>(form, "Command1")->click();
    }
    EnterYear(ledger);
    ledger.TargetPeriod = GoalPerMonth;
    ledger.TargetItem = 0; // 食費
    ledger.TargetAmount = 40000;
    if (argc > 3) {
        ChartWindow window(ledger, form.shown, sample.boxes, form.workFolder, form.ShownMonth());
        window.show();
        return window.Picture().save(QString::fromLocal8Bit(argv[3]), "PNG") ? 0 : 1;
    }

    form.move(40, 40);
    form.show();
    // As a user does once the day book stands where the desktop put it: the
    // chart window opens beside it.
    QTimer::singleShot(1000, &form, [&charts] { charts.menuGraph->trigger(); });

    return RunForSeconds(argc, argv);
}
