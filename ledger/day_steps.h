// Where the four arrows of the day book take the date. The date lives only
// in the month box and the day box, so these work on the two texts as the
// boxes hold them: some steps compare the texts themselves (the month "1",
// "2" and "12", the day "28" and the blank day box of a totals view), the
// others their numbers, read by the leading-number rule.
#pragma once

#include "ledger.h"

#include <string>
#include <string_view>

// The arrows by the index their buttons pass: the month arrows left and
// right of the month box, the day arrows left and right of the day box.
namespace DateArrow {
inline constexpr int MonthBack = 1;
inline constexpr int MonthForward = 2;
inline constexpr int DayBack = 3;
inline constexpr int DayForward = 4;
} // namespace DateArrow

struct DateBoxes {
    std::string month;
    std::string day;
};

// The month after a month arrow: January and December wrap within the
// ledger's one year.
int NeighbourMonth(std::string_view month, int arrow);

struct DateStep {
    DateBoxes boxes;
    // A day arrow found the day box blank: the totals view ends and the day
    // view returns, at today's day.
    bool toDayView = false;
};

// The boxes after arrow, from the day view or, for a day arrow, from a
// totals view; today is the day of the month of the system date. A day
// outside the new month becomes its last day, also where today's day number
// lies past the month a totals view leaves (the 31st while April is shown).
// Any other arrow leaves the boxes as they are. A month arrow in the month
// view is no date step: it shows the neighbouring month's totals.
DateStep StepDate(const Ledger& ledger, const DateBoxes& shown, int arrow, int today);
