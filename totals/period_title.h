// The views of the main window named in words, as a printed page heads them:
// "5月の集計", "一年の集計", "〆日で集計（4月20日～5月20日）".
#pragma once

#include <string>

enum class ShownView { Day, Month, Year, ClosingDay, ChosenPeriod };

// What the rows of the main window show. A chosen period runs from month/day
// to toMonth/toDay, as rounded from its boxes; the other views read month and
// day only (the year view neither).
struct ShownPeriod {
    ShownView view = ShownView::Day;
    int month = 0;
    int day = 0;
    int toMonth = 0;
    int toDay = 0;
};

// A closing-day period ends on the closing day of the shown month and starts
// on the closing day of the month before (December for January): the closing
// day counts in both periods it separates.
std::string PeriodTitle(const ShownPeriod& period, int closingDay);
