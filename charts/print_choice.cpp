/*
 * Gathers the main window's state into one PrintChoice, so that drawing the page needs no access
 * to the window. The period is settled first, because it decides whether a memo is taken and for
 * which day.
 */
#include "print_choice.h"

#include "design.h"
#include "form1.h"

namespace {

ShownPeriod ShownPeriodOf(const Form1& window)
{
    // Tested before the view mode, which would otherwise decide the period while a chosen one is
    // on show.
    if (window.PeriodPanelShown() && window.shown.ChosenPeriodShown) {
        const auto& [fromMonth, fromDay, toMonth, toDay] = window.shown.ChosenPeriod;
        return { ShownView::ChosenPeriod, fromMonth, fromDay, toMonth, toDay };
    }
    switch (window.shown.ViewMode) {
    case YearView:
        return { ShownView::Year };
    case MonthView:
        return { window.shown.ClosingDayShown ? ShownView::ClosingDay : ShownView::Month, window.ShownMonth() };
    default:
        return { ShownView::Day, window.ShownMonth(), window.ShownDay() };
    }
}

// The memo being typed counts, as a save would store it.
QString ShownMemo(const Form1& window, const ShownPeriod& period)
{
    // The caller has checked month and day against the array's bounds.
    const std::string memo
        = window.MemoWindowShown() ? window.MemoBoxText() : window.ledger.DayMemo[period.month][period.day];
    return Q(memo).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace

PrintChoice ShownPrintChoice(const Form1& window)
{
    PrintChoice choice;
    choice.period = ShownPeriodOf(window);
    choice.view = window.shown;
    const GoalMarks& marks = window.shown.goalMarks;
    // Rows and marks both count from 1. Skipping a blank row 2 of 3 keeps marks.row[3] with row 3,
    // though it becomes the second one printed.
    for (int k = 1; k <= window.shown.RowCount; ++k) {
        const ShownRow& row = window.shown.rows[static_cast<std::size_t>(k)];
        // The donut of the rows recognises this same word to tell an amount without an item.
        const QString item = HasAmountWithoutItem(row) ? QString::fromUtf8(NoItemWord) : Q(row.item);
        const QString amount = Q(row.amount);
        if (item.isEmpty() && amount.isEmpty()) {
            continue;
        }
        choice.rows.push_back({ item, amount, marks.row[static_cast<std::size_t>(k)] });
    }
    choice.total = window.TotalLine();
    choice.totalOverGoal = marks.total;
    choice.goalLine = window.GoalLine();
    if (choice.period.view == ShownView::Day && choice.period.month >= 0 && choice.period.month < MonthSlots
        && choice.period.day >= 0 && choice.period.day < DaySlots) {
        choice.memo = ShownMemo(window, choice.period);
    }
    return choice;
}
