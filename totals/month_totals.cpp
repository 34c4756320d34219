// The "集計" menu: what opening it does, and the month, year and closing-day
// totals. Each command blanks the date boxes it does not show, sums its days
// and colours what went over the goal.
#include "form1.h"

#include "month_digest.h"

#include <QApplication>

void Form1::menu02_Click()
{
    if (Text1->text().isEmpty()) {
        menu2->setEnabled(false);
        menu8->setEnabled(false);
    } else {
        menu2->setText(Text1->text() + QStringLiteral("月の集計"));
    }
    // Amounts just typed count in the totals about to be chosen. In a totals
    // view this stores the shown totals into day 0, which is no date.
    CommitShownAmounts();
}

void Form1::menu2_Click()
{
    Text2->setText(QString());
    ledger.ViewMode = 2;
    ClosingDayShown = false;
    const int m = ShownMonth();
    ledger.DayMemo[m][0] = MonthDigest(ledger, m);
    SumDays(1, MonthLength(ledger, m), m);
    ShowItemTotals();
    MarkTotalsOverTarget();
}

void Form1::menu5_Click()
{
    // The only command that takes long enough on a full ledger to be noticed.
    // Disabling the window takes the keyboard focus away; the box that had it
    // gets it back, so typing goes on where it was.
    QWidget* focused = focusWidget();
    setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Text1->setText(QString());
    Text2->setText(QString());
    ledger.ViewMode = 3;
    for (int m = 1; m <= 12; ++m) {
        SumDays(1, MonthLength(ledger, m), m);
    }
    ShowItemTotals();
    MarkTotalsOverTarget();
    setEnabled(true);
    QApplication::restoreOverrideCursor();
    if (focused != nullptr) {
        focused->setFocus();
    }
}

void Form1::menu8_Click()
{
    Text2->setText(QString());
    ledger.ViewMode = 2;
    ClosingDayShown = true;
    const int m = ShownMonth();
    // A ledger is one calendar year: January's period starts in its own December.
    const int previous = m == 1 ? 12 : m - 1;
    // The closing day belongs to both periods it separates.
    SumDays(ledger.ClosingDay, MonthLength(ledger, previous), previous);
    SumDays(1, ledger.ClosingDay, m);
    ShowItemTotals();
    MarkTotalsOverTarget();
}
