/*
 * Starts, empties and queries the year model; SetStartValues comes first, since ClearLedger and
 * MonthLength rely on the month lengths it fills in, which are zeros until then.
 */
#include "ledger.h"

#include "shown_day.h"

void SetStartValues(Ledger& ledger, ShownDayModel& shown)
{
    shown.RowCount = BaseRows;
    shown.CurrentRow = 1;
    shown.LastItemIndex = 1;
    shown.calculator = Calculator {};
    shown.ViewMode = DayView;
    ledger.DataChanged = false;
    ledger.SettingsChanged = false;
    for (int m = 1; m < MonthSlots; ++m) {
        ledger.MonthDays[m] = DaysOfMonth[m];
    }
}

std::string ItemNameOf(const LedgerSettings& ledger, int code)
{
    // Code 0, which ClearLedger gives the rows, ends here, as does a code past the end of the
    // list.
    if (code < 1 || static_cast<std::size_t>(code) > ledger.ItemList.size()) {
        return {};
    }
    return ledger.ItemList[static_cast<std::size_t>(code - 1)];
}

Byte MonthLength(const Ledger& ledger, int m)
{
    if (m == 2 && ledger.LeapYear == 0) {
        return 28;
    }
    return ledger.MonthDays[m];
}

void ClearLedger(Ledger& ledger, ShownDayModel& shown)
{
    shown.CurrentRow = 1;
    shown.LastItemIndex = 1;
    shown.calculator = Calculator {};
    ledger.LedgerName.clear();
    ledger.LeapYear = 0;
    ledger.AutoLoad = 0;
    ledger.TargetPeriod = GoalPerDay;
    ledger.TargetItem = 0;
    ledger.TargetAmount = 0;
    for (int m = 1; m <= 12; ++m) {
        // MonthDays counts 29 days for February whatever LeapYear holds, so entries on 29 February
        // are cleared too; MonthLength would leave them behind in a common year.
        for (int d = 1; d <= ledger.MonthDays[m]; ++d) {
            for (int r = 1; r <= 10; ++r) {
                ledger.EntryItem[m][d][r] = 0;
                ledger.EntryAmount[m][d][r] = 0;
            }
            ledger.DayMemo[m][d].clear();
        }
    }
    // What the side file of the ledger shown so far held is not the new
    // ledger's, and no file of the new one has been read.
    ledger.Side = {};
}
