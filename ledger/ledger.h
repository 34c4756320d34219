// The year model: every day cell of one calendar year and the ledger's
// settings, which is what the ledger's files hold. One Ledger is owned by the
// application and handed to every window by reference; tests build their own.
// What the main window shows of it lives in the shown-day model.
// Widths follow the stored kinds: Byte = uint8_t, Integer = int16_t,
// Single = float; integer flags hold -1 for true and 0 for false.
#pragma once

#include "file_stamp.h"
#include "side_state.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

using Byte = std::uint8_t;
using Integer = std::int16_t;
using Single = float;

inline constexpr int MonthSlots = 13; // month 0..12, slot 0 is scratch
inline constexpr int DaySlots = 32; // day 0..31, day 0 is the scratch day of the totals views
inline constexpr int RowSlots = 11; // row 0..10, row 0 is never used
inline constexpr int MaxItems = 10;
inline constexpr int BaseRows = 5; // the rows always shown; the remove-row command stops at them
inline constexpr int DaysInYearFile = 366; // day records of the day data file, February with 29
inline constexpr int MonthsAndYear = 13; // the columns of a year table: the 12 months, then the year
inline constexpr Integer True = -1;
inline constexpr Integer False = 0;

// Days of each month as the model and the day data file count them:
// February has 29 in every year, and the day data file always holds 366 days.
inline constexpr std::array<Byte, MonthSlots> DaysOfMonth { 0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };

template <typename T> using DayCells = std::array<std::array<std::array<T, RowSlots>, DaySlots>, MonthSlots>;

// What the entry rows show (ViewMode).
inline constexpr Byte DayView = 1;
inline constexpr Byte MonthView = 2; // a month's or a closing-day period's totals
inline constexpr Byte YearView = 3;

// What the spending goal is set for (TargetPeriod), in the goal list's order.
inline constexpr Byte GoalPerDay = 0;
inline constexpr Byte GoalPerMonth = 1;
inline constexpr Byte GoalPerYear = 2;

// What the program keeps of each of a ledger's files between a read and the
// next save: whether the model holds changes the file does not, and the file
// as this program last read or wrote it, with the bytes it held then. No
// file holds these.
struct LedgerFileStates {
    bool DataChanged = false;
    bool SettingsChanged = false;
    bool SideChanged = false;
    FileStamp DataStamp;
    FileStamp SettingsStamp;
    FileStamp SideStamp;
    std::string DataHeld;
    std::string SettingsHeld;
    std::string SideHeld;
};

// The ledger's settings and item list: what the "_L" file holds. The file is
// read into one of these first, so that a file that fails part way leaves
// the model as it was.
struct LedgerSettings {
    Byte StartRows = 0;
    Byte TargetPeriod = GoalPerDay;
    Byte TargetItem = 0; // index into the goal list; the shown LastItemIndex + 1 = all money
    Single TargetAmount = 0;
    Byte LeapYear = 0;
    Byte AutoLoad = 0;
    std::string LedgerName;
    Byte ClosingDay = 0;
    std::string CurrencyText;
    std::array<Byte, MaxItems> DefaultItem {};

    // The item list: entry k-1 names item code k. The main window's item box
    // mirrors it; every change goes through the window so both stay equal.
    std::vector<std::string> ItemList;
};

struct Ledger : LedgerSettings, LedgerFileStates {
    // Calendar: February is 29 here in every year; MonthLength applies LeapYear.
    std::array<Byte, MonthSlots> MonthDays {};

    // Day cells, addressed [month][day][row].
    DayCells<Byte> EntryItem {};
    DayCells<Single> EntryAmount {};
    std::array<std::array<std::string, DaySlots>, MonthSlots> DayMemo {}; // UTF-8, CR LF line breaks

    // What the side file holds, and how it was found when it was read.
    SideState Side;
};

// The calculator of the amount boxes. It belongs to the main window, not to a
// box: an operation started in one box completes in whichever box the
// completing key is pressed.
struct Calculator {
    Integer PlusPending = 0;
    Integer MinusPending = 0;
    Single PendingOperand = 0;
};

// The item list's name of item code k (entry k-1), "" when the list has no
// such entry.
std::string ItemNameOf(const LedgerSettings& ledger, int code);

// What an amount in a row without an item is shown under, in the day view
// and in the totals; no item may be named so.
inline constexpr const char* NoItemWord = "（項目なし）";

// Length of month m as navigation and totals use it: 28 for February unless
// LeapYear is set. The file, ClearLedger and the month digest use MonthDays.
Byte MonthLength(const Ledger& ledger, int m);
