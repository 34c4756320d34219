// The budgets on the printed page of a month or a closing-day period: under
// a heading naming the budgets' period, a table of each budget's 予算, 使った
// and 残り, and the month's 収入, 支出 and 収支 under it. A ledger without
// budgets or income prints neither.
#pragma once

#include "ledger.h"
#include "shown_day.h"

#include <QRectF>

class QPainter;

// Draws into room, shrinking the font until it fits both ways; returns what it took
// (empty when there was nothing to print).
QRectF DrawBudgetPart(
    QPainter& painter, const QRectF& room, const Ledger& ledger, const ShownDayModel& view, int month);
