// The charts of the chart window drawn onto the printed page: the year's bars
// (by month, or by closing-day period in the closing-day view) and the donut
// of the shown month or closing-day period.
#pragma once

#include "period_title.h"
#include "print_preview.h"

#include <QRectF>
#include <vector>

class QPainter;
struct Ledger;

// Whether the view has a donut of its own: a month, a closing-day period or
// the month of the shown day. The year and a chosen period are no period of
// the chart window's donut; their page draws the donut of the rows it prints.
bool HasPeriodDonut(const ShownPeriod& period);

// Each chart is laid out at a screen's size of the rectangle's shape and
// scaled onto it, so that its text keeps the size it has in the window.
void DrawYearChart(QPainter& painter, const QRectF& target, const Ledger& ledger, const ShownDayModel& view,
    const ShownPeriod& period);
void DrawPeriodDonut(QPainter& painter, const QRectF& target, const Ledger& ledger, const ShownDayModel& view,
    const ShownPeriod& period);
// The donut of per-item totals as the rows show them (row k is item k).
void DrawRowsDonut(QPainter& painter, const QRectF& target, const Ledger& ledger, const std::vector<PrintRow>& rows);
