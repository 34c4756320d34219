// The per-item sums of one month or closing-day period, exactly as the totals
// view would show them if its command ran now: the chart draws these, so the
// chart and the month totals can never disagree. No widgets.
#pragma once

#include "accumulate.h"
#include "ledger.h"
#include "period.h"

#include <string>
#include <vector>

// How the twelve periods of the year are cut: calendar months, or the
// closing-day periods that end on each month's closing day.
enum class PeriodKind { Month, ClosingDay };

// The runs of days period p (1..12) adds up, in the order the totals command
// adds them. Month: days 1..MonthLength(p) of p. Closing day: the previous
// month (December for January) from ClosingDay to its end, then p from 1 to
// ClosingDay; the closing day counts in both periods.
std::vector<DayRange> PeriodDays(const Ledger& ledger, int period, PeriodKind kind);

struct PeriodSums {
    // Entry k: the total of item k, as row k of the totals view holds it.
    ItemTotals totals {};
    // The rows the totals view shows afterwards: it starts from the rows shown
    // now and adds rows up to the highest item code it meets.
    int rows = 0;
    // The total line under the rows, added up from the rows' texts.
    double grandTotal = 0;
    // Red marks of a monthly goal (both kinds of period are month views):
    // the goal item's code when its total is over the goal, else 0; and
    // whether the grand total is over an all-money goal.
    int overGoalItem = 0;
    bool totalOverGoal = false;
};

// The sums of period p (1..12), starting from ledger.RowCount rows shown as
// the totals command would. Only entries in those rows count, as there.
PeriodSums SumPeriod(const Ledger& ledger, int period, PeriodKind kind);

// An item total read back from the text its amount box shows ("" for 0).
double ShownAmount(Single total);

// The goal names all money rather than one item.
bool GoalIsAllMoney(const Ledger& ledger);

// The goal line's sentence for the ledger's goal.
std::string LedgerGoalSentence(const Ledger& ledger);
