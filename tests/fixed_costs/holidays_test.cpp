/*
 * Pins NationalHolidays, HolidayCalendar and the two equinox functions to known days of the
 * Japanese calendar, mostly through tables of rows. One table compares complete years, another
 * probes single dates at the edges of a rule, and a third checks the equinox days. A separate test
 * asks a calendar about years next to its own. The expected values are literals, so a row states
 * the law independently of the code under test.
 */
#include "holidays.h"
#include "table_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace std::chrono;

// Writes month and day without padding and drops the year, so 11 February 2026 becomes "2/11"; the
// rows have to use the same form.
std::string MonthDay(year_month_day date)
{
    return std::to_string(unsigned { date.month() }) + "/" + std::to_string(unsigned { date.day() });
}

// Keeps the order in which NationalHolidays returns the days. Nothing is sorted here, so a list in
// the wrong order fails the comparison.
std::vector<std::string> Listed(int year)
{
    std::vector<std::string> listed;
    for (const Holiday& h : NationalHolidays(year))
        listed.push_back(MonthDay(h.date) + " " + std::string { h.name });
    return listed;
}

// The string that opens a row initialises the NamedRow base and the other values follow in
// declaration order, so moving a field means changing the rows too.
struct YearCase : NamedRow {
    int year;
    std::vector<std::string> holidays;
};

class HolidayYearTest : public testing::TestWithParam<YearCase> { };

// Whole vectors are compared, so a missing, surplus, renamed or misplaced day fails the row. In
// 2026, 3 May is a Sunday and the 4th and 5th are holidays themselves, so the substitute lands on
// 6 May; 22 September is a holiday because the 21st and the 23rd are.
TEST_P(HolidayYearTest, ListsTheYearsHolidaysInOrder)
{
    EXPECT_EQ(Listed(GetParam().year), GetParam().holidays);
}

INSTANTIATE_TEST_SUITE_P(Table, HolidayYearTest,
    testing::Values(
        YearCase { "law_starts_in_july_1948", 1948, { "9/23 秋分の日", "11/3 文化の日", "11/23 勤労感謝の日" } },
        YearCase { "enthronement_2019", 2019,
            { "1/1 元日", "1/14 成人の日", "2/11 建国記念の日", "3/21 春分の日", "4/29 昭和の日", "4/30 国民の休日",
                "5/1 天皇の即位の日", "5/2 国民の休日", "5/3 憲法記念日", "5/4 みどりの日", "5/5 こどもの日",
                "5/6 振替休日", "7/15 海の日", "8/11 山の日", "8/12 振替休日", "9/16 敬老の日", "9/23 秋分の日",
                "10/14 体育の日", "10/22 即位礼正殿の儀", "11/3 文化の日", "11/4 振替休日", "11/23 勤労感謝の日" } },
        YearCase { "games_moved_2020", 2020,
            { "1/1 元日", "1/13 成人の日", "2/11 建国記念の日", "2/23 天皇誕生日", "2/24 振替休日", "3/20 春分の日",
                "4/29 昭和の日", "5/3 憲法記念日", "5/4 みどりの日", "5/5 こどもの日", "5/6 振替休日", "7/23 海の日",
                "7/24 スポーツの日", "8/10 山の日", "9/21 敬老の日", "9/22 秋分の日", "11/3 文化の日",
                "11/23 勤労感謝の日" } },
        YearCase { "games_moved_again_2021", 2021,
            { "1/1 元日", "1/11 成人の日", "2/11 建国記念の日", "2/23 天皇誕生日", "3/20 春分の日", "4/29 昭和の日",
                "5/3 憲法記念日", "5/4 みどりの日", "5/5 こどもの日", "7/22 海の日", "7/23 スポーツの日", "8/8 山の日",
                "8/9 振替休日", "9/20 敬老の日", "9/23 秋分の日", "11/3 文化の日", "11/23 勤労感謝の日" } },
        YearCase { "day_between_in_september_2026", 2026,
            { "1/1 元日", "1/12 成人の日", "2/11 建国記念の日", "2/23 天皇誕生日", "3/20 春分の日", "4/29 昭和の日",
                "5/3 憲法記念日", "5/4 みどりの日", "5/5 こどもの日", "5/6 振替休日", "7/20 海の日", "8/11 山の日",
                "9/21 敬老の日", "9/22 国民の休日", "9/23 秋分の日", "10/12 スポーツの日", "11/3 文化の日",
                "11/23 勤労感謝の日" } },
        YearCase { "before_the_law", 1947, {} }),
    RowName());

// Single days where a rule begins, ends or changes.
struct DayCase : NamedRow {
    int year;
    unsigned month;
    unsigned day;
    const char* holiday; // empty: no holiday
};

class HolidayDayTest : public testing::TestWithParam<DayCase> { };

// Looks the date up in the year's list and compares its name. The rows often come in pairs around
// a change: 11 February 1973 was a Sunday but the 12th stayed a workday, while 29 April 1973, also
// a Sunday, gave the 30th as substitute.
TEST_P(HolidayDayTest, NamesTheDayOrNothing)
{
    const DayCase& c = GetParam();
    const year_month_day date = year { c.year } / month { c.month } / day { c.day };
    // Stays empty when no entry has the date, which is what the rows with "" expect.
    std::string found;
    for (const Holiday& h : NationalHolidays(c.year)) {
        if (h.date == date)
            found = h.name;
    }
    EXPECT_EQ(found, c.holiday);
    // The calendar has to agree with the list: a date is a holiday there exactly when a name was
    // found above.
    EXPECT_EQ(HolidayCalendar { c.year }.IsHoliday(date), !found.empty());
}

INSTANTIATE_TEST_SUITE_P(Table, HolidayDayTest,
    testing::Values(DayCase { "new_year_from_1949", 1949, 1, 1, "元日" },
        DayCase { "no_substitute_before_april_1973", 1973, 2, 12, "" },
        DayCase { "first_substitute_1973", 1973, 4, 30, "振替休日" },
        DayCase { "wedding_1959", 1959, 4, 10, "皇太子の結婚の儀" },
        DayCase { "funeral_1989", 1989, 2, 24, "大喪の礼" },
        DayCase { "enthronement_1990", 1990, 11, 12, "即位礼正殿の儀" },
        DayCase { "wedding_1993", 1993, 6, 9, "皇太子の結婚の儀" },
        DayCase { "emperors_birthday_until_1988", 1988, 4, 29, "天皇誕生日" },
        DayCase { "greenery_day_from_1989", 1989, 4, 29, "みどりの日" },
        DayCase { "showa_day_from_2007", 2007, 4, 29, "昭和の日" },
        DayCase { "first_day_between_1988", 1988, 5, 4, "国民の休日" },
        DayCase { "day_between_on_a_sunday_before_2007", 1997, 5, 4, "" },
        DayCase { "substitute_wins_over_day_between_1998", 1998, 5, 4, "振替休日" },
        DayCase { "day_between_2006", 2006, 5, 4, "国民の休日" },
        DayCase { "greenery_day_moves_to_may_2007", 2007, 5, 4, "みどりの日" },
        DayCase { "substitute_skips_holidays_2008", 2008, 5, 6, "振替休日" },
        DayCase { "silver_week_2009", 2009, 9, 22, "国民の休日" },
        DayCase { "coming_of_age_fixed_1999", 1999, 1, 15, "成人の日" },
        DayCase { "coming_of_age_second_monday_2000", 2000, 1, 10, "成人の日" },
        DayCase { "old_date_free_in_2000", 2000, 1, 15, "" },
        DayCase { "respect_for_aged_from_1966", 1966, 9, 15, "敬老の日" },
        DayCase { "no_respect_for_aged_1965", 1965, 9, 15, "" },
        DayCase { "sports_day_fixed_1999", 1999, 10, 10, "体育の日" },
        DayCase { "sports_day_monday_2019", 2019, 10, 14, "体育の日" },
        DayCase { "foundation_day_from_1967", 1967, 2, 11, "建国記念の日" },
        DayCase { "no_foundation_day_1966", 1966, 2, 11, "" },
        DayCase { "marine_day_from_1996", 1996, 7, 20, "海の日" },
        DayCase { "mountain_day_from_2016", 2016, 8, 11, "山の日" },
        DayCase { "no_mountain_day_2015", 2015, 8, 11, "" },
        DayCase { "no_mountain_day_on_11_in_2020", 2020, 8, 11, "" },
        DayCase { "birthday_in_december_2018", 2018, 12, 23, "天皇誕生日" },
        DayCase { "substitute_for_december_2018", 2018, 12, 24, "振替休日" },
        DayCase { "no_birthday_in_2019", 2019, 12, 23, "" },
        DayCase { "substitute_for_new_year_2023", 2023, 1, 2, "振替休日" },
        DayCase { "plain_workday", 2026, 6, 10, "" }, DayCase { "past_2099_keeps_the_law", 2100, 5, 5, "こどもの日" }),
    RowName());

TEST(HolidayCalendarTest, AnswersForNeighbourYearsToo)
{
    // Moving a cost off a holiday can cross the new year, so a calendar built for 2026 must also
    // know 1 January 2027 and 24 November 2025, the substitute for Sunday the 23rd.
    const HolidayCalendar calendar { 2026 };
    EXPECT_TRUE(calendar.IsHoliday(year { 2027 } / 1 / 1));
    EXPECT_TRUE(calendar.IsHoliday(year { 2025 } / 11 / 24));
    // A date outside the calendar's own year must be looked up, not simply reported as a holiday.
    EXPECT_FALSE(calendar.IsHoliday(year { 2025 } / 12 / 31));
    EXPECT_FALSE(HolidayCalendar { 2027 }.IsHoliday(year { 2027 } / 12 / 31));
}

// Equinox days as they were announced, around the change of constants in
// 1980; the last row is the assumption for years past 2099.
struct EquinoxCase : NamedRow {
    int year;
    // Day of the month only: March for the vernal equinox, September for the autumnal one.
    int vernal;
    int autumnal;
};

class EquinoxTest : public testing::TestWithParam<EquinoxCase> { };

TEST_P(EquinoxTest, GivesTheAnnouncedDays)
{
    EXPECT_EQ(VernalEquinoxDay(GetParam().year), GetParam().vernal);
    EXPECT_EQ(AutumnalEquinoxDay(GetParam().year), GetParam().autumnal);
}

// Neighbouring rows differ on purpose: the autumnal day goes from 23 in 1978 to 24 in 1979, and
// from 22 in 2024 to 23 in 2025, so a fixed day cannot pass.
INSTANTIATE_TEST_SUITE_P(Table, EquinoxTest,
    testing::Values(EquinoxCase { "y1948", 1948, 21, 23 }, EquinoxCase { "y1960", 1960, 20, 23 },
        EquinoxCase { "y1978", 1978, 21, 23 }, EquinoxCase { "y1979", 1979, 21, 24 },
        EquinoxCase { "y2000", 2000, 20, 23 }, EquinoxCase { "y2012", 2012, 20, 22 },
        EquinoxCase { "y2024", 2024, 20, 22 }, EquinoxCase { "y2025", 2025, 20, 23 },
        EquinoxCase { "y2100_assumed", 2100, 20, 23 }),
    RowName());

} // namespace
