// Which fixed costs are waiting for the user: the occurrences neither
// confirmed nor skipped. Nothing here writes an entry; a cost reaches the
// days only when the user confirms it.
#pragma once

#include "fixed_cost.h"
#include "occurrences.h"

#include <chrono>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

enum class SettledAs { Confirmed, Skipped };

// One line of the record: this cost's occurrence of that scheduled day was
// confirmed or skipped. Costs are told apart by name.
struct SettledOccurrence {
    std::string name;
    std::chrono::year_month_day scheduled;
    SettledAs state = SettledAs::Confirmed;
};

struct Offer {
    std::size_t cost; // index into the costs
    Occurrence when;
};

// The open occurrences due from..through (both included), by due day, costs
// in their order on the same day.
std::vector<Offer> OpenOccurrences(const std::vector<FixedCost>& costs, const std::vector<SettledOccurrence>& settled,
    int year, bool leapYear, std::chrono::year_month_day from, std::chrono::year_month_day through);

// What is offered on today's date: every open occurrence of the ledger's year
// due today or earlier. A ledger of a past year offers its whole year, one of
// a coming year nothing.
std::vector<Offer> DueOffers(const std::vector<FixedCost>& costs, const std::vector<SettledOccurrence>& settled,
    int year, bool leapYear, std::chrono::year_month_day today);

// What the open occurrences due from..through still bring, per item name:
// the budget shows it as planned beside what was used. A "変動" cost counts
// its template's estimate.
std::map<std::string, double> PlannedByItem(const std::vector<FixedCost>& costs,
    const std::vector<SettledOccurrence>& settled, int year, bool leapYear, std::chrono::year_month_day from,
    std::chrono::year_month_day through);
