// The shown day: what the main window shows, held without a widget. The
// window's boxes and labels show it and report every edit to it; the day
// total and the printed page read it here, never from a caption. It is the
// window's state: no file holds any of it. The totals, the charts and the
// budgets read the rows shown, the view and the item list's last index here,
// beside the year.
#pragma once

#include "goal_marks.h"
#include "ledger.h"

#include <array>
#include <string>

// One entry row as it stands: the item label's caption and the amount box's
// text, as shown and typed.
struct ShownRow {
    std::string item;
    std::string amount;
};

struct ShownDayModel {
    // The two date boxes as they read; the totals views leave the day empty.
    std::string monthText;
    std::string dayText;

    // What the entry rows show: DayView, MonthView or YearView; 0 before the
    // first day is shown.
    Byte ViewMode = 0;
    // The rows shown, BaseRows..10.
    Byte RowCount = 0;
    // The item list's last index as the goal list counts it: the entry after
    // it is all money. The start and New set it to 1 until a list is set.
    Byte LastItemIndex = 0;

    // What the totals commands leave beyond ViewMode: whether a month-mode
    // view is the closing-day period's, and the chosen period last totalled
    // while its panel is up (from-month, from-day, to-month, to-day, rounded),
    // since its boxes may be typed into afterwards.
    bool ClosingDayShown = false;
    bool ChosenPeriodShown = false;
    std::array<int, 4> ChosenPeriod {};

    Byte CurrentRow = 0; // the row the item list chooses for
    std::array<ShownRow, RowSlots> rows {}; // 1..10; those past the rows shown are empty
    std::string dayTotal; // the total line's text in the day view
    // In a totals view with ten items, the amounts without an item have no
    // row; the total line counts them beside the rows, also while a box is
    // typed into, so that it stays the sum of the day totals.
    Single totalBeyondRows = 0;
    GoalMarks goalMarks; // what is shown red

    // The calculator of the amount boxes: one for all boxes, so an operation
    // started in one box completes in whichever box the completing key is
    // pressed.
    Calculator calculator;
};

// The main window's load sets these start values before reading "M_sys".
void SetStartValues(Ledger& ledger, ShownDayModel& shown);

// Empties the year model, and what the side file held, for a new ledger,
// with the current row back to 1 and the calculator idle. Slot-0 cells,
// cells past MonthDays, DefaultItem, ClosingDay, CurrencyText, the item list,
// RowCount, ViewMode, StartRows, the changed flags and the stamps are left as
// they are.
void ClearLedger(Ledger& ledger, ShownDayModel& shown);

// The shown month and day as the date boxes read (0 for an empty box).
int ShownMonthOf(const ShownDayModel& shown);
int ShownDayOf(const ShownDayModel& shown);

// The day total as the total label shows it: starting from an empty text,
// each of the rows shown (1..RowCount) has its amount read by the leading-number rule is added, in double
// precision, to the text so far read the same way, and the sum written back
// as its text of up to 15 significant digits. Writing each partial sum as
// text rounds it as the label did, so a long column adds up as it always
// has. No rows gives "".
std::string DayTotalText(const ShownDayModel& shown);

// The total line as it stands after an edit: the day total in the day view;
// in a totals view the same sum started from the amounts that have no row.
std::string TotalLineText(const ShownDayModel& shown);

// A row whose amount is not zero but that has no item: its label shows
// "（項目なし）" in grey, and the printed page prints it so.
bool HasAmountWithoutItem(const ShownRow& row);
