/*
 * Fills a form and its ledger directly in memory, with no ledger file read, and ends the picture
 * programs by a timer.
 */
#include "full_ledger.h"
#include "named_control.h"

#include <QApplication>
#include <QTimer>

void LoadSampleSettings(Form1& form)
{
    form.SetItemList({ "食費", "日用品", "交際費", "交通費", "光熱費", "通信費", "医療費", "教養", "衣服", "雑費" });
    // Counted from zero: ten items end at index 9, so this changes with the list above.
    form.shown.LastItemIndex = 9;
    form.ledger.ClosingDay = 20;
    form.ledger.CurrencyText = "円";
    form.openLedger.LedgerOpen = true;
    for (QAction* command : { Named<QAction>(form, "menu2"), Named<QAction>(form, "menu5"),
             Named<QAction>(form, "menu8"), Named<QAction>(form, "menu9") }) {
        command->setEnabled(true);
    }
}

void FillEveryRow(Ledger& ledger)
{
    for (int m = 1; m <= 12; ++m) {
        for (int d = 1; d <= ledger.MonthDays[m]; ++d) {
            for (int r = 1; r <= 10; ++r) {
                ledger.EntryItem[m][d][r] = static_cast<Byte>(11 - r);
                // Row 10 on day 31 gives 1031.5; the half is exact in a float.
                ledger.EntryAmount[m][d][r] = static_cast<Single>(100 * r + d) + 0.5f;
            }
        }
    }
}

int RunForSeconds(int argc, char** argv)
{
    // Text that is no number gives 0, which quits as soon as the event loop runs.
    const int seconds = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10;
    QTimer::singleShot(seconds * 1000, qApp, &QApplication::quit);
    return QApplication::exec();
}
