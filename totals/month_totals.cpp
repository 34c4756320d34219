// The "集計" menu: what opening it does, and the month, year and closing-day
// totals. Each command blanks the date boxes it does not show, sums its days
// and colours what went over the goal.
#include "totals_commands.h"

#include "month_digest.h"

#include <QApplication>

void TotalsCommands::menu02_Click()
{
    if (form.Text1->text().isEmpty()) {
        form.menu2->setEnabled(false);
        form.menu8->setEnabled(false);
    } else {
        form.menu2->setText(form.Text1->text() + QStringLiteral("月の集計"));
    }
    // Amounts just typed count in the totals about to be chosen. In a totals
    // view this stores the shown totals into day 0, which is no date.
    form.CommitShownAmounts();
}

void TotalsCommands::menu2_Click()
{
    form.Text2->setText(QString());
    ledger.ViewMode = MonthView;
    form.ClosingDayShown = false;
    const int m = form.ShownMonth();
    ledger.DayMemo[m][0] = MonthDigest(ledger, m);
    SumDays(1, MonthLength(ledger, m), m);
    ShowItemTotals();
    MarkTotalsOverTarget();
}

void TotalsCommands::menu5_Click()
{
    // The only command that takes long enough on a full ledger to be noticed.
    // Disabling the window takes the keyboard focus away; the box that had it
    // gets it back, so typing goes on where it was.
    QWidget* focused = form.focusWidget();
    form.setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    form.Text1->setText(QString());
    form.Text2->setText(QString());
    ledger.ViewMode = YearView;
    for (int m = 1; m <= 12; ++m) {
        SumDays(1, MonthLength(ledger, m), m);
    }
    ShowItemTotals();
    MarkTotalsOverTarget();
    form.setEnabled(true);
    QApplication::restoreOverrideCursor();
    if (focused != nullptr) {
        focused->setFocus();
    }
}

void TotalsCommands::menu8_Click()
{
    form.Text2->setText(QString());
    ledger.ViewMode = MonthView;
    form.ClosingDayShown = true;
    const int m = form.ShownMonth();
    // A ledger is one calendar year: January's period starts in its own December.
    const int previous = m == 1 ? 12 : m - 1;
    // The closing day belongs to both periods it separates.
    SumDays(ledger.ClosingDay, MonthLength(ledger, previous), previous);
    SumDays(1, ledger.ClosingDay, m);
    ShowItemTotals();
    MarkTotalsOverTarget();
}
