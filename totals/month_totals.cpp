// The "集計" menu: what opening it does, and the month, year and closing-day
// totals. Each command blanks the date boxes it does not show, sums its days
// and colours what went over the goal.
#include "totals_commands.h"

#include "month_digest.h"
#include "period_sums.h"

#include <QApplication>

// The chart draws the same periods from the same runs of days.
void TotalsCommands::SumPeriodDays(int period, PeriodKind kind)
{
    for (const DayRange& range : PeriodDays(ledger, period, kind)) {
        SumDays(range.firstDay, range.lastDay, range.month);
    }
}

void TotalsCommands::menu02_Click()
{
    if (form.MonthBoxText().isEmpty()) {
        form.SetMonthTotalsEnabled(false);
    } else {
        form.SetMonthTotalsCaption(form.MonthBoxText() + QStringLiteral("月の集計"));
    }
    // Amounts just typed count in the totals about to be chosen. In a totals
    // view this stores the shown totals into day 0, which is no date.
    form.openLedger.AsItStands();
}

void TotalsCommands::menu2_Click()
{
    form.SetDayBox(QString());
    form.shown.ViewMode = MonthView;
    form.shown.ClosingDayShown = false;
    const int m = form.ShownMonth();
    ledger.DayMemo[m][0] = MonthDigest(ledger, m);
    SumPeriodDays(m, PeriodKind::Month);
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
    form.SetMonthBox(QString());
    form.SetDayBox(QString());
    form.shown.ViewMode = YearView;
    for (int m = 1; m <= 12; ++m) {
        SumPeriodDays(m, PeriodKind::Month);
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
    form.SetDayBox(QString());
    form.shown.ViewMode = MonthView;
    form.shown.ClosingDayShown = true;
    SumPeriodDays(form.ShownMonth(), PeriodKind::ClosingDay);
    ShowItemTotals();
    MarkTotalsOverTarget();
}
