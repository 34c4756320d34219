// Shows the day book in the month view of a small sample ledger whose monthly
// food goal went over, as the picture in docs/ shows it. The ledger is set up
// in memory, as loading its files would leave it; the totals come from the
// real menu commands. Closes by itself after the given seconds (default 10).
#include "full_ledger.h"
#include "named_control.h"
#include "sample_program.h"

#include <QApplication>

namespace {

void EnterMay(Ledger& ledger)
{
    struct Cell {
        int day;
        int row;
        int item;
        Single amount;
    };
    const Cell cells[]
        = { { 2, 1, 1, 3200 }, { 2, 2, 2, 980 }, { 8, 1, 1, 4150 }, { 8, 3, 4, 1280 }, { 15, 1, 1, 2890 },
              { 15, 2, 6, 6400 }, { 21, 1, 1, 5120 }, { 21, 4, 3, 3000 }, { 28, 1, 1, 2460 }, { 28, 2, 8, 1650 } };
    for (const Cell& c : cells) {
        ledger.EntryItem[5][c.day][c.row] = static_cast<Byte>(c.item);
        ledger.EntryAmount[5][c.day][c.row] = c.amount;
    }
    ledger.DayMemo[5][21] = "友人の結婚祝い";
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    SampleProgram sample(5, 12); // the day view stands at 12 May before the totals
    Ledger& ledger = sample.ledger;
    Form1& form = sample.program.window;
    LoadSampleSettings(form);
    EnterMay(ledger);
    ledger.TargetPeriod = GoalPerMonth;
    ledger.TargetItem = 0; // 食費
    ledger.TargetAmount = 15000;
    sample.program.totals.ShowGoalLine();
    form.move(0, 0);
    form.show();

    // As a user opens "集計" and chooses the month totals.
    sample.program.totals.menu02_Click();
    Named<QAction>(form, "menu2")->trigger();

    return RunForSeconds(argc, argv);
}
