// The national holidays of Japan as the holiday law has named them since it
// came into force on 20 July 1948: the law's fixed days and Monday holidays,
// the two equinox days, the substitute holiday after a holiday on a Sunday,
// the day between two holidays, and the one-off holidays of single years.
// Years past 2099 are computed as if today's law still held (the README says
// how the equinox days are reckoned then).
#pragma once

#include <chrono>
#include <string_view>
#include <vector>

struct Holiday {
    std::chrono::year_month_day date;
    std::string_view name;
};

// The holidays of a year in date order; empty for a year before the law.
std::vector<Holiday> NationalHolidays(int year);

// The days of one year by their day of the year, for the many look-ups of the
// working-day shift.
class HolidayCalendar {
public:
    explicit HolidayCalendar(int year);
    bool IsHoliday(std::chrono::year_month_day date) const;

private:
    int year_;
    std::vector<bool> holiday_; // indexed by day of the year from 0
};

// The day of the vernal and of the autumnal equinox in March and September,
// by the formula of the astronomical almanac.
int VernalEquinoxDay(int year);
int AutumnalEquinoxDay(int year);
