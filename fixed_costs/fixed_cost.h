// A fixed cost as the user sets it up: what it is, how much, and the rule of
// the days it falls on. Items are named, never numbered, so that a cost
// still finds its item after the item list is reordered, and a cost whose
// item has gone can say so.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <variant>

inline constexpr int MaxFixedCosts = 50;

// "固定": the amount is known (rent). "変動": the amount is an estimate and is
// asked each time (electricity).
enum class CostKind { Fixed, Variable };

enum class RuleKind {
    MonthlyOnDay, // day N of every month; a day past the month's end is its last day
    LastDay, // the last day of every month
    NthWeekday, // the nth weekday of every month; a month without one has no day
    EveryNMonths, // day N of every interval-th month, counted from the start month
    Yearly, // once a year on month/day; 2月29日 is 2月28日 in a year without it
};

// What happens when the day is a Saturday, a Sunday or a national holiday.
enum class HolidayShift { None, WorkingDayBefore, WorkingDayAfter };

struct CostRule {
    RuleKind kind = RuleKind::MonthlyOnDay;
    int day = 1; // MonthlyOnDay, EveryNMonths, Yearly: 1..31
    int month = 1; // Yearly: 1..12
    int interval = 1; // EveryNMonths: 1..12, from the start's month
    int nth = 1; // NthWeekday: 1..5
    int weekday = 0; // NthWeekday: 0 Sunday .. 6 Saturday
};

// The last day a cost falls on, or how many times it falls from its start.
using CostEnd = std::variant<std::monostate, std::chrono::year_month_day, int>;

struct FixedCost {
    std::string item;
    std::string name;
    double amount = 0;
    CostKind kind = CostKind::Fixed;
    CostRule rule;
    HolidayShift shift = HolidayShift::None;
    std::chrono::year_month_day start { std::chrono::year { 2000 }, std::chrono::January, std::chrono::day { 1 } };
    CostEnd end;
};
