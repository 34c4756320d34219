#include "occurrences.h"

#include <algorithm>

using namespace std::chrono;

namespace {

// A year's months as one calendar sees them: the ledger's for the ledger's
// year, the real one for the years before it that a count reaches into.
struct YearCalendar {
    int year;
    bool leap;

    unsigned MonthLength(unsigned m) const
    {
        if (m == 2)
            return leap ? 29 : 28;
        return unsigned { (std::chrono::year { year } / month { m } / last).day() };
    }

    year_month_day Date(unsigned m, unsigned d) const
    {
        return std::chrono::year { year } / month { m } / day { d };
    }

    // A 2月29日 that the real calendar lacks takes the weekday after 2月28日.
    weekday WeekdayOf(year_month_day date) const
    {
        return weekday { sys_days { date } };
    }
};

bool InRange(int value, int low, int high)
{
    return value >= low && value <= high;
}

int MonthsFromStart(const FixedCost& cost, int year, unsigned m)
{
    return (year - static_cast<int>(cost.start.year())) * 12 + static_cast<int>(m)
        - static_cast<int>(unsigned { cost.start.month() });
}

// The day of month m the rule names, or 0 when it names none.
unsigned RuleDay(const FixedCost& cost, const YearCalendar& calendar, unsigned m)
{
    const CostRule& rule = cost.rule;
    const unsigned length = calendar.MonthLength(m);
    const unsigned clamped = std::min(static_cast<unsigned>(rule.day), length);
    switch (rule.kind) {
    case RuleKind::MonthlyOnDay:
        return clamped;
    case RuleKind::LastDay:
        return length;
    case RuleKind::NthWeekday: {
        const unsigned first = calendar.WeekdayOf(calendar.Date(m, 1)).c_encoding();
        const unsigned wanted = static_cast<unsigned>(rule.weekday);
        const unsigned d = 1 + (wanted + 7 - first) % 7 + 7 * static_cast<unsigned>(rule.nth - 1);
        return d <= length ? d : 0;
    }
    case RuleKind::EveryNMonths: {
        const int months = MonthsFromStart(cost, calendar.year, m);
        return months >= 0 && months % rule.interval == 0 ? clamped : 0;
    }
    case RuleKind::Yearly:
        return m == static_cast<unsigned>(rule.month) ? clamped : 0;
    }
    return 0;
}

// The scheduled days of a year from the cost's start on, before its end.
std::vector<year_month_day> ScheduledDays(const FixedCost& cost, const YearCalendar& calendar)
{
    std::vector<year_month_day> days;
    for (unsigned m = 1; m <= 12; ++m) {
        const unsigned d = RuleDay(cost, calendar, m);
        if (d == 0)
            continue;
        const year_month_day date = calendar.Date(m, d);
        const auto* endDate = std::get_if<year_month_day>(&cost.end);
        if (date >= cost.start && (endDate == nullptr || date <= *endDate))
            days.push_back(date);
    }
    return days;
}

// How many scheduled days the years from the start to the year before hold.
int CountedBefore(const FixedCost& cost, int year)
{
    int counted = 0;
    for (int y = static_cast<int>(cost.start.year()); y < year; ++y)
        counted += static_cast<int>(ScheduledDays(cost, { y, std::chrono::year { y }.is_leap() }).size());
    return counted;
}

bool IsWorkingDay(const YearCalendar& calendar, const HolidayCalendar& holidays, year_month_day date)
{
    const weekday w = calendar.WeekdayOf(date);
    return w != Saturday && w != Sunday && !holidays.IsHoliday(date);
}

// One day forward or back in the ledger's calendar; false past the year.
bool StepDay(const YearCalendar& calendar, year_month_day& date, int step)
{
    unsigned m = unsigned { date.month() };
    int d = static_cast<int>(unsigned { date.day() }) + step;
    if (d < 1) {
        if (m == 1)
            return false;
        --m;
        d = static_cast<int>(calendar.MonthLength(m));
    } else if (d > static_cast<int>(calendar.MonthLength(m))) {
        if (m == 12)
            return false;
        ++m;
        d = 1;
    }
    date = calendar.Date(m, static_cast<unsigned>(d));
    return true;
}

// The due day after the shift, or nothing when the shift leaves the year.
std::optional<year_month_day> DueDay(
    const FixedCost& cost, const YearCalendar& calendar, const HolidayCalendar& holidays, year_month_day date)
{
    if (cost.shift == HolidayShift::None)
        return date;
    const int step = cost.shift == HolidayShift::WorkingDayBefore ? -1 : 1;
    while (!IsWorkingDay(calendar, holidays, date)) {
        if (!StepDay(calendar, date, step))
            return std::nullopt;
    }
    return date;
}

} // namespace

bool IsValidRule(const CostRule& rule)
{
    switch (rule.kind) {
    case RuleKind::MonthlyOnDay:
        return InRange(rule.day, 1, 31);
    case RuleKind::LastDay:
        return true;
    case RuleKind::NthWeekday:
        return InRange(rule.nth, 1, 5) && InRange(rule.weekday, 0, 6);
    case RuleKind::EveryNMonths:
        return InRange(rule.day, 1, 31) && InRange(rule.interval, 1, 12);
    case RuleKind::Yearly:
        return InRange(rule.day, 1, 31) && InRange(rule.month, 1, 12);
    }
    return false;
}

std::vector<Occurrence> OccurrencesInYear(
    const FixedCost& cost, int year, bool leapYear, const HolidayCalendar& holidays)
{
    std::vector<Occurrence> occurrences;
    if (!IsValidRule(cost.rule) || !cost.start.ok())
        return occurrences;
    const YearCalendar calendar { year, leapYear };
    std::vector<year_month_day> days = ScheduledDays(cost, calendar);
    if (const int* count = std::get_if<int>(&cost.end)) {
        const int left = std::max(0, *count - CountedBefore(cost, year));
        if (static_cast<int>(days.size()) > left)
            days.resize(static_cast<std::size_t>(left));
    }
    for (const year_month_day& date : days) {
        if (const auto due = DueDay(cost, calendar, holidays, date))
            occurrences.push_back({ date, *due });
    }
    return occurrences;
}
