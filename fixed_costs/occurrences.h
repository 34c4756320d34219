// The days a fixed cost falls on in a ledger's year. The ledger's calendar is
// the day view's: February has 29 days when the ledger says the year is a
// leap year and 28 otherwise; weekdays and holidays are the real calendar's.
#pragma once

#include "fixed_cost.h"
#include "holidays.h"

#include <chrono>
#include <vector>

struct Occurrence {
    // The day the rule names. The record of confirmed and skipped costs is
    // kept by this day, so that changing the shift offers nothing twice.
    std::chrono::year_month_day scheduled;
    // The day the entry is written to, after the holiday shift.
    std::chrono::year_month_day due;
};

// Whether every field the rule's kind reads is in its range.
bool IsValidRule(const CostRule& rule);

// The occurrences scheduled in year, in date order. An occurrence whose
// shift would leave the year has no due day in this ledger and is left out;
// so is every occurrence of an invalid rule. A count at the end counts the
// scheduled days from the start, in earlier years too.
std::vector<Occurrence> OccurrencesInYear(
    const FixedCost& cost, int year, bool leapYear, const HolidayCalendar& holidays);
