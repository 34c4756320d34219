/*
 * Turns a period into runs of days, adds the runs into one PeriodSums, works out the total line
 * and decides which figures are over the goal. SumPeriod and SumYear do all of this in one call; a
 * caller that adds runs itself uses AddDays for each and then FinishSums. The state travels in the
 * PeriodSums, whose rows can grow from run to run, so the order of the runs can change which rows
 * are scanned.
 */
#include "period_sums.h"

#include "goal_sentence.h"
#include "numbers.h"

std::vector<DayRange> PeriodDays(const Ledger& ledger, int period, PeriodKind kind)
{
    if (kind == PeriodKind::Month) {
        return { { 1, MonthLength(ledger, period), period } };
    }
    // With closing day 20, period 1 gives December 20 to 31, then January 1 to 20. A closing day
    // past the previous month's end makes the first run empty.
    const int previous = MonthBefore(period);
    return { { ledger.ClosingDay, MonthLength(ledger, previous), previous }, { 1, ledger.ClosingDay, period } };
}

double ShownAmount(Single total)
{
    return total == 0 ? 0 : LeadingNumber(AmountText(total));
}

bool OverGoal(const Ledger& ledger, double shown)
{
    // Without the cast a shown 0.7 would count as over a goal of 0.7 held in single precision,
    // which is stored slightly lower.
    return static_cast<Single>(shown) > ledger.TargetAmount;
}

bool GoalIsAllMoney(const Ledger& ledger, const ShownDayModel& shown)
{
    // Compared as whole numbers: a byte would wrap one past the tenth item.
    return static_cast<int>(ledger.TargetItem) == static_cast<int>(shown.LastItemIndex) + 1;
}

std::string LedgerGoalSentence(const Ledger& ledger, const ShownDayModel& shown)
{
    // TargetItem counts from 0 and item names from 1, hence the added one.
    const std::string word = GoalIsAllMoney(ledger, shown) ? AllMoneyWord : ItemNameOf(ledger, ledger.TargetItem + 1);
    return GoalSentence(ledger.TargetPeriod, word, ledger.TargetAmount, ledger.CurrencyText);
}

int NoItemRow(const Ledger& ledger)
{
    const int items = static_cast<int>(ledger.ItemList.size());
    return items < MaxItems ? items + 1 : 0;
}

std::string RowWord(const Ledger& ledger, int row)
{
    return row == NoItemRow(ledger) ? std::string(NoItemWord) : ItemNameOf(ledger, row);
}

Single NoItemTotal(const Ledger& ledger, const PeriodSums& sums)
{
    Single total = sums.noItem.beyondRows;
    // The loop starts at the no-item row, so amounts filed there and under higher codes are both
    // included.
    for (int k = static_cast<int>(ledger.ItemList.size()) + 1; k < RowSlots; ++k) {
        total = sums.totals[k] + total;
    }
    return total;
}

void AddDays(const Ledger& ledger, const DayRange& days, PeriodSums& sums)
{
    // Must come before the accumulation: a fresh PeriodSums has row 0, which would send the
    // amounts without an item to beyondRows.
    sums.noItem.row = NoItemRow(ledger);
    AccumulateRows(ledger, days.firstDay, days.lastDay, days.month, sums.totals, sums.rows, sums.noItem);
}

void FinishSums(PeriodSums& sums)
{
    // Each step is written back as text and read again, as the day-total
    // rule does with the amount boxes. What has no row comes last.
    const auto add = [&sums](Single amount) {
        sums.grandTotal = LeadingNumber(NumberText(sums.grandTotal + ShownAmount(amount)));
    };
    sums.grandTotal = 0;
    for (int r = 1; r <= sums.rows; ++r) {
        add(sums.totals[r]);
    }
    if (sums.noItem.beyondRows != 0) {
        add(sums.noItem.beyondRows);
    }
}

PeriodSums SumRanges(const Ledger& ledger, const std::vector<DayRange>& ranges, int rowsShown)
{
    PeriodSums sums;
    sums.rows = rowsShown;
    // All runs share one sums object, so a row added by the first run is scanned by the second.
    for (const DayRange& days : ranges) {
        AddDays(ledger, days, sums);
    }
    FinishSums(sums);
    return sums;
}

GoalMarks TotalsGoalMarks(const Ledger& ledger, const ShownDayModel& shown, int viewMode, const PeriodSums& sums)
{
    GoalMarks marks;
    const bool monthGoalShown = ledger.TargetPeriod == GoalPerMonth && viewMode == MonthView;
    const bool yearGoalShown = ledger.TargetPeriod == GoalPerYear && viewMode == YearView;
    if (!monthGoalShown && !yearGoalShown) {
        return marks;
    }
    if (GoalIsAllMoney(ledger, shown)) {
        marks.total = OverGoal(ledger, sums.grandTotal);
        return marks;
    }
    // Row k shows item k; a row not shown had no entries.
    const int k = ledger.TargetItem + 1;
    if (k <= sums.rows) {
        marks.row[static_cast<std::size_t>(k)] = OverGoal(ledger, ShownAmount(sums.totals[k]));
    }
    return marks;
}

PeriodSums SumPeriod(const Ledger& ledger, const ShownDayModel& shown, int period, PeriodKind kind)
{
    PeriodSums sums = SumRanges(ledger, PeriodDays(ledger, period, kind), shown.RowCount);
    // MonthView is passed for both kinds, so closing-day periods are held against the monthly goal
    // too, whatever view the window is in.
    sums.marks = TotalsGoalMarks(ledger, shown, MonthView, sums);
    return sums;
}

std::vector<DayRange> YearDays(const Ledger& ledger)
{
    std::vector<DayRange> months;
    for (int m = 1; m <= 12; ++m) {
        months.push_back({ 1, MonthLength(ledger, m), m });
    }
    return months;
}

PeriodSums SumYear(const Ledger& ledger, const ShownDayModel& shown, int rowsShown)
{
    PeriodSums sums = SumRanges(ledger, YearDays(ledger), rowsShown);
    sums.marks = TotalsGoalMarks(ledger, shown, YearView, sums);
    return sums;
}

bool DayGoalApplies(const Ledger& ledger, const ShownDayModel& shown)
{
    return ledger.TargetPeriod == GoalPerDay && shown.ViewMode == DayView;
}

std::optional<GoalMarks> DayGoalMarks(const Ledger& ledger, const ShownDayModel& shown)
{
    if (!DayGoalApplies(ledger, shown)) {
        return std::nullopt;
    }
    GoalMarks marks;
    marks.total = GoalIsAllMoney(ledger, shown) && OverGoal(ledger, LeadingNumber(shown.dayTotal));
    const std::string goalItem = ItemNameOf(ledger, ledger.TargetItem + 1);
    for (int r = 1; r <= shown.RowCount && r < RowSlots; ++r) {
        const ShownRow& row = shown.rows[static_cast<std::size_t>(r)];
        // Each row is judged alone: with a goal of 800, two rows of 500 for the goal item both
        // stay unmarked, though together they make 1000.
        marks.row[static_cast<std::size_t>(r)] = OverGoal(ledger, LeadingNumber(row.amount)) && row.item == goalItem;
    }
    return marks;
}
