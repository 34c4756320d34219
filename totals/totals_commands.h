// The totals commands of the day book: the month, year, closing-day and
// chosen-period totals shown in its entry rows, and the spending goal's line
// and red marks. Built beside the window they act on; they connect
// themselves to its "集計" menu, the chosen-period panel's "集計" button,
// the day total and the window's requests. The window itself, its panel and
// its day view stay the day book's.
#pragma once

#include "form1.h"
#include "period_sums.h"

#include <QObject>

class TotalsCommands : public QObject {
    Q_OBJECT
public:
    explicit TotalsCommands(Form1& form);

    // The "集計" menu (month_totals.cpp).
    void menu02_Click();
    void menu2_Click();
    void menu5_Click();
    void menu8_Click();
    // The chosen-period panel's "集計" (period_totals.cpp).
    void Command9_Click();

    // The totals view (item_totals.cpp): the sums come from the totals rule
    // (period_sums.h), run after run of days, and are shown once.
    void SumDays(int firstDay, int lastDay, int month);
    void ShowItemTotals();

    // The spending goal (goal.cpp).
    void ShowGoalLine();
    void Label4_Change();
    void MarkTotalsOverTarget();

    // The sums while a totals command adds its days; empty between commands.
    PeriodSums Summing;

private:
    // Sums the days of month or closing-day period p (month_totals.cpp).
    void SumPeriodDays(int period, PeriodKind kind);

    Form1& form;
    Ledger& ledger;
    // The sums the rows show since the last totals command.
    PeriodSums shown_;
};
