// The one totals rule: what a totals view shows for its runs of days. Row k
// holds the total of item k, the row after the last item the amounts of rows
// without an item ("（項目なし）"), the view adds rows up to the highest of
// these it meets, the total line adds the rows' amounts as the day-total rule
// adds the amount boxes (and what has no row, so that it equals the sum of
// the day totals), and the spending goal marks what went over it. The month,
// year, closing-day and chosen-period totals show these sums, the chart
// window draws them and the CSV month table writes them, so none of them can
// disagree with another. No widgets.
#pragma once

#include "accumulate.h"
#include "goal_marks.h"
#include "ledger.h"
#include "period.h"
#include "shown_day.h"

#include <optional>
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
    // The rows the totals view shows: it starts from the rows shown and adds
    // rows up to the highest item code it meets, and to the no-item row.
    int rows = 0;
    // The amounts of rows without an item: their row, or their sum when ten
    // items leave no row for them.
    NoItemSums noItem;
    // The total line under the rows.
    double grandTotal = 0;
    // What the goal marks red in this view.
    GoalMarks marks;
};

// A totals command adds its runs of days one after another into the same
// sums, each run scanning the rows shown when it starts (sums.rows), then
// finishes them once: the total line adds the rows' amounts one by one.
void AddDays(const Ledger& ledger, const DayRange& days, PeriodSums& sums);
void FinishSums(PeriodSums& sums);

// The sums of the runs of days in their order, starting from rowsShown rows.
// No marks: the view decides which goal applies.
PeriodSums SumRanges(const Ledger& ledger, const std::vector<DayRange>& ranges, int rowsShown);

// The marks of the totals shown in view mode viewMode: a monthly goal marks
// the month and closing-day totals (MonthView), a yearly goal the year totals
// (YearView); the goal item's row when its total is over the goal, or the
// total line for an all-money goal. A daily goal marks no totals.
GoalMarks TotalsGoalMarks(const Ledger& ledger, const ShownDayModel& shown, int viewMode, const PeriodSums& sums);

// The sums of period p (1..12), starting from the rows shown as
// the month or closing-day totals would, with their marks. Only entries in
// those rows count, as there.
PeriodSums SumPeriod(const Ledger& ledger, const ShownDayModel& shown, int period, PeriodKind kind);

// The year's runs of days: months 1 to 12, each whole, in order.
std::vector<DayRange> YearDays(const Ledger& ledger);

// The year's sums, months 1 to 12 in order, starting from rowsShown rows,
// with the marks of the year totals.
PeriodSums SumYear(const Ledger& ledger, const ShownDayModel& shown, int rowsShown);

// The day-view check runs at each change of the total line, and does
// something only with a daily goal in the day view; otherwise the marks stay
// as they are.
bool DayGoalApplies(const Ledger& ledger, const ShownDayModel& shown);

// The day-view check: the total line is over an all-money goal, and a row is
// over when its amount is and its label names the goal item. The all-money
// goal has no item name, so only rows without a label can match it. No value
// when the check does not apply.
// The rows checked are the rows shown, 1..RowCount, read from the shown day.
std::optional<GoalMarks> DayGoalMarks(const Ledger& ledger, const ShownDayModel& shown);

// The row that lists the amounts without an item, the one after the last
// item; 0 when ten items leave no row for it.
int NoItemRow(const Ledger& ledger);

// The name a totals view shows on row k: item k's, "（項目なし）" on the
// no-item row, else "".
std::string RowWord(const Ledger& ledger, int row);

// Everything of the sums that names no item of the list: the no-item row, or
// the no-item sum without a row, and the totals of item codes past the list.
Single NoItemTotal(const Ledger& ledger, const PeriodSums& sums);

// An item total read back from the text its amount box shows ("" for 0).
double ShownAmount(Single total);

// A shown amount is over the goal when it is more than the goal amount; the
// goal amount itself keeps within it.
bool OverGoal(const Ledger& ledger, double shown);

// The goal names all money rather than one item.
// The goal list holds the items up to the shown LastItemIndex, then all money.
bool GoalIsAllMoney(const Ledger& ledger, const ShownDayModel& shown);

// The goal line's sentence for the ledger's goal.
std::string LedgerGoalSentence(const Ledger& ledger, const ShownDayModel& shown);
