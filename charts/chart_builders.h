// The two charts of the chart window, built as Qt Charts objects from the
// ledger alone, so that the window and the printed page draw the same thing.
// The sums come from SumPeriod (totals/period_sums.h): what the month totals
// show for a period is what its bar and its donut show.
#pragma once

#include "chart_amounts.h"
#include "ledger.h"
#include "period_sums.h"

#include <QChart>
#include <QString>
#include <QStringList>
#include <vector>

// Stacked bars of the twelve periods (months, or closing-day periods), one
// bar set per item in the item list's order, named after the item (the
// legend shows them in that order), and a grey one "（項目なし）" last for
// the amounts entered without an item when there are any. Refunds stack below zero. Each bar's
// total stands above it as text. A monthly goal adds a horizontal line at its
// amount, and a period over the goal has its goal item's segment, or with an
// all-money goal the whole bar, selected: selected bars are drawn red. The
// incomes recorded add a line "収入", and the all-money budget of each month
// a dashed "予算" over its bar.
// The theme is set before the series go in, so that it keeps their colours;
// the window passes the dark one under a dark palette. The caller owns the
// chart.
QChart* MakeYearChart(const Ledger& ledger, const ShownDayModel& shown, PeriodKind kind,
    QChart::ChartTheme theme = QChart::ChartThemeLight);

// The donut of period p (1..12): one slice per item with a positive total,
// and a grey one for the amounts without an item, labelled with its name,
// amount and share of the positive totals (the legend shows the labels), and
// an item's budget and what is left of it where it has one, unless told to
// leave the budgets out. Items with a negative total are not drawn;
// RefundLines lists them. The caller owns the chart.
enum class DonutNotes { Budgets, None };
QChart* MakeMonthChart(const Ledger& ledger, const ShownDayModel& shown, int period, PeriodKind kind,
    DonutNotes notes = DonutNotes::Budgets, QChart::ChartTheme theme = QChart::ChartThemeLight);

// One item of a donut: its code (which gives its colour; 0, grey, for the
// amounts entered without an item), its name and its total.
struct DonutItem {
    int code = 0;
    QString name;
    double amount = 0;
    QStringList note; // after the share: the item's budget, then what is left
};

// A donut of any items' totals, titled as given: the slices and legend of
// MakeMonthChart. Items whose total is not positive are not drawn.
QChart* MakeDonut(const Ledger& ledger, const std::vector<DonutItem>& items, const QString& title,
    QChart::ChartTheme theme = QChart::ChartThemeLight);

// "食費 -500円" for each item of period p whose total is negative, in the
// item list's order.
QStringList RefundLines(const Ledger& ledger, const ShownDayModel& shown, int period, PeriodKind kind);

// One refund's line: the item's name and its negative total.
QString RefundLine(const Ledger& ledger, const QString& item, double amount);

// The refund lines under their heading, as they stand beside or under a
// donut; empty when there are none.
QString RefundList(const QStringList& lines);

// The goal line's sentence for a daily or yearly goal, which the year chart
// cannot draw as a line; empty for a monthly goal.
QString GoalNote(const Ledger& ledger, const ShownDayModel& shown);

// The name of period p: "5月", or "5月〆" for the closing-day period that
// ends in May.
QString PeriodName(int period, PeriodKind kind);

// The name of period p with its days in words: "5月（5月1日～5月31日）",
// "5月〆（4月20日～5月20日）".
QString PeriodHeading(const Ledger& ledger, int period, PeriodKind kind);
