// Shows the day book of a small sample ledger of eight items in which one
// amount of 14 May was entered without an item, as the pictures in docs/
// show it: no_item_shot [SECONDS] day shows that day, its row "（項目なし）"
// in grey; no_item_shot [SECONDS] month shows May's totals with the row
// "（項目なし）" after the last item. Closes by itself after the given seconds
// (default 10).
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
        = { { 2, 1, 1, 3200 }, { 2, 2, 2, 980 }, { 8, 1, 1, 4150 }, { 8, 3, 4, 1280 }, { 14, 1, 1, 1200 },
              { 14, 2, 0, 1520 }, { 14, 3, 2, 300 }, { 21, 1, 1, 5120 }, { 21, 4, 3, 3000 }, { 28, 2, 8, 1650 } };
    for (const Cell& c : cells) {
        ledger.EntryItem[5][c.day][c.row] = static_cast<Byte>(c.item);
        ledger.EntryAmount[5][c.day][c.row] = c.amount;
    }
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    SampleProgram sample(5, 14);
    Ledger& ledger = sample.ledger;
    Form1& form = sample.program.window;
    LoadSampleSettings(form);
    form.SetItemList({ "食費", "日用品", "交際費", "交通費", "光熱費", "通信費", "医療費", "教養" });
    form.shown.LastItemIndex = 7;
    EnterMay(ledger);
    ledger.TargetPeriod = GoalPerMonth;
    ledger.TargetItem = 0; // 食費
    ledger.TargetAmount = 15000;
    sample.program.totals.ShowGoalLine();
    // The day view stands at 14 May already; its rows show what was entered.
    form.ShowDayRows();
    form.move(0, 0);
    form.show();

    if (argc > 2 && QString::fromLocal8Bit(argv[2]) == QStringLiteral("month")) {
        // As a user opens "集計" and chooses the month totals.
        sample.program.totals.menu02_Click();
        Named<QAction>(form, "menu2")->trigger();
    }
    return RunForSeconds(argc, argv);
}
