// The legend of the day book's controls: every control by the name the
// program was designed with, the caption the user sees (empty where the
// control shows data) and what it is for. The window names each control
// after its entry (its object name), so tests and tools find a control by
// its historical name; the entry rows and the check boxes are named with
// their index, "Label(3)", "money(3)", "Check(0)", "Command(1)".
#pragma once

#include <span>

class Form1;
class QObject;

struct ControlEntry {
    const char* name;
    const char* caption;
    const char* role;
    QObject* (*of)(const Form1& window); // null while the control is not made
};

std::span<const ControlEntry> ControlLegend();

// The entry rows' controls, made and taken away at run time: row r's item
// label and amount box.
inline constexpr const char* RowLabelName = "Label(%1)";
inline constexpr const char* RowAmountName = "money(%1)";
