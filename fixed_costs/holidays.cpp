#include "holidays.h"

#include <algorithm>
#include <array>
#include <cmath>

using namespace std::chrono;

namespace {

constexpr int Always = 9999;

struct FixedDay {
    unsigned month;
    unsigned day;
    std::string_view name;
    int from;
    int until;
};

// Holidays on a date of their own, with the years each date held the name.
constexpr std::array FixedDays {
    FixedDay { 1, 1, "元日", 1949, Always },
    FixedDay { 1, 15, "成人の日", 1949, 1999 },
    FixedDay { 2, 11, "建国記念の日", 1967, Always },
    FixedDay { 2, 23, "天皇誕生日", 2020, Always },
    FixedDay { 4, 29, "天皇誕生日", 1949, 1988 },
    FixedDay { 4, 29, "みどりの日", 1989, 2006 },
    FixedDay { 4, 29, "昭和の日", 2007, Always },
    FixedDay { 5, 3, "憲法記念日", 1949, Always },
    FixedDay { 5, 4, "みどりの日", 2007, Always },
    FixedDay { 5, 5, "こどもの日", 1949, Always },
    FixedDay { 7, 20, "海の日", 1996, 2002 },
    FixedDay { 8, 11, "山の日", 2016, 2019 },
    FixedDay { 8, 11, "山の日", 2022, Always },
    FixedDay { 9, 15, "敬老の日", 1966, 2002 },
    FixedDay { 10, 10, "体育の日", 1966, 1999 },
    FixedDay { 11, 3, "文化の日", 1948, Always },
    FixedDay { 11, 23, "勤労感謝の日", 1948, Always },
    FixedDay { 12, 23, "天皇誕生日", 1989, 2018 },
};

struct MondayHoliday {
    unsigned month;
    unsigned nth;
    std::string_view name;
    int from;
    int until;
};

constexpr std::array MondayHolidays {
    MondayHoliday { 1, 2, "成人の日", 2000, Always },
    MondayHoliday { 7, 3, "海の日", 2003, 2019 },
    MondayHoliday { 7, 3, "海の日", 2022, Always },
    MondayHoliday { 9, 3, "敬老の日", 2003, Always },
    MondayHoliday { 10, 2, "体育の日", 2000, 2019 },
    MondayHoliday { 10, 2, "スポーツの日", 2022, Always },
};

// The days of single years: celebrations of the imperial house, and the
// summer holidays moved for the games of 2020 and, postponed, 2021.
struct OneOffDay {
    int year;
    unsigned month;
    unsigned day;
    std::string_view name;
};

constexpr std::array OneOffDays {
    OneOffDay { 1959, 4, 10, "皇太子の結婚の儀" },
    OneOffDay { 1989, 2, 24, "大喪の礼" },
    OneOffDay { 1990, 11, 12, "即位礼正殿の儀" },
    OneOffDay { 1993, 6, 9, "皇太子の結婚の儀" },
    OneOffDay { 2019, 5, 1, "天皇の即位の日" },
    OneOffDay { 2019, 10, 22, "即位礼正殿の儀" },
    OneOffDay { 2020, 7, 23, "海の日" },
    OneOffDay { 2020, 7, 24, "スポーツの日" },
    OneOffDay { 2020, 8, 10, "山の日" },
    OneOffDay { 2021, 7, 22, "海の日" },
    OneOffDay { 2021, 7, 23, "スポーツの日" },
    OneOffDay { 2021, 8, 8, "山の日" },
};

constexpr int LawYear = 1948;
// The substitute holiday began with the amendment of 12 April 1973, the day
// between two holidays with that of 27 December 1985; until 2007 that day
// was no holiday when it was a Sunday or already a substitute holiday.
constexpr year_month_day FirstSubstitute { year { 1973 }, month { 4 }, day { 12 } };
constexpr int FirstBetweenDay = 1986;
constexpr int NewSubstituteLaw = 2007;

bool Holds(int year, int from, int until)
{
    return year >= from && year <= until;
}

year_month_day NthMonday(int year, unsigned month, unsigned nth)
{
    return year_month_day { sys_days { std::chrono::year { year } / std::chrono::month { month } / Monday[nth] } };
}

// The holidays the law names, before the substitute and between days.
std::vector<Holiday> NamedHolidays(int year)
{
    std::vector<Holiday> named;
    const std::chrono::year y { year };
    for (const FixedDay& d : FixedDays) {
        if (Holds(year, d.from, d.until))
            named.push_back({ y / d.month / d.day, d.name });
    }
    for (const MondayHoliday& d : MondayHolidays) {
        if (Holds(year, d.from, d.until))
            named.push_back({ NthMonday(year, d.month, d.nth), d.name });
    }
    if (year > LawYear)
        named.push_back({ y / 3 / VernalEquinoxDay(year), "春分の日" });
    named.push_back({ y / 9 / AutumnalEquinoxDay(year), "秋分の日" });
    for (const OneOffDay& d : OneOffDays) {
        if (d.year == year)
            named.push_back({ y / d.month / d.day, d.name });
    }
    return named;
}

bool Among(const std::vector<Holiday>& days, sys_days date)
{
    return std::ranges::any_of(days, [date](const Holiday& h) { return sys_days { h.date } == date; });
}

// A holiday on a Sunday gives the next day that is no holiday of its own.
// Before 2007 the law said "the next day"; no two holidays then followed
// each other, so both readings give the same days.
std::vector<Holiday> SubstituteHolidays(const std::vector<Holiday>& named)
{
    std::vector<Holiday> substitutes;
    for (const Holiday& h : named) {
        const sys_days date { h.date };
        if (weekday { date } != Sunday || h.date < FirstSubstitute)
            continue;
        sys_days next = date + days { 1 };
        while (Among(named, next))
            next += days { 1 };
        substitutes.push_back({ year_month_day { next }, "振替休日" });
    }
    return substitutes;
}

std::vector<Holiday> BetweenDays(int year, const std::vector<Holiday>& named, const std::vector<Holiday>& substitutes)
{
    std::vector<Holiday> between;
    if (year < FirstBetweenDay)
        return between;
    for (const Holiday& h : named) {
        const sys_days day { sys_days { h.date } + days { 1 } };
        if (!Among(named, day + days { 1 }) || Among(named, day) || Among(substitutes, day))
            continue;
        if (year < NewSubstituteLaw && weekday { day } == Sunday)
            continue;
        between.push_back({ year_month_day { day }, "国民の休日" });
    }
    return between;
}

// The almanac's formula: the mean equinox moves 0.242194 days a year, and a
// leap day pulls it back. The constants change where the Gregorian century
// rule drops a leap day; past 2150 the constants of 2100 are kept.
int EquinoxDay(int year, double before1980, double until2099, double after2099)
{
    const int y = year - 1980;
    const double base = year < 1980 ? before1980 : year <= 2099 ? until2099 : after2099;
    // Before 1980 the leap days are counted from 1983, dividing towards zero.
    const int leapDays = year < 1980 ? (year - 1983) / 4 : y / 4;
    return static_cast<int>(std::floor(base + 0.242194 * y - leapDays));
}

} // namespace

int VernalEquinoxDay(int year)
{
    return EquinoxDay(year, 20.8357, 20.8431, 21.8510);
}

int AutumnalEquinoxDay(int year)
{
    return EquinoxDay(year, 23.2588, 23.2488, 24.2488);
}

std::vector<Holiday> NationalHolidays(int year)
{
    if (year < LawYear)
        return {};
    std::vector<Holiday> all = NamedHolidays(year);
    const std::vector<Holiday> substitutes = SubstituteHolidays(all);
    const std::vector<Holiday> between = BetweenDays(year, all, substitutes);
    all.insert(all.end(), substitutes.begin(), substitutes.end());
    all.insert(all.end(), between.begin(), between.end());
    std::ranges::sort(all, {}, &Holiday::date);
    return all;
}

HolidayCalendar::HolidayCalendar(int year)
    : year_(year)
    , holiday_(std::chrono::year { year }.is_leap() ? 366 : 365, false)
{
    const sys_days first { std::chrono::year { year } / 1 / 1 };
    for (const Holiday& h : NationalHolidays(year))
        holiday_[static_cast<std::size_t>((sys_days { h.date } - first).count())] = true;
}

bool HolidayCalendar::IsHoliday(year_month_day date) const
{
    const sys_days first { std::chrono::year { year_ } / 1 / 1 };
    const auto index = (sys_days { date } - first).count();
    if (index >= 0 && index < static_cast<long>(holiday_.size()))
        return holiday_[static_cast<std::size_t>(index)];
    return HolidayCalendar { static_cast<int>(year_month_day { sys_days { date } }.year()) }.IsHoliday(date);
}
