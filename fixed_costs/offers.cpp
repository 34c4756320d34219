/*
 * Expands each cost into its occurrences of the ledger's year, drops the settled ones and sorts
 * the rest. DueOffers and PlannedByItem both go through OpenOccurrences, so what is offered and
 * what is planned follow one filter.
 */
#include "offers.h"

#include <algorithm>

using namespace std::chrono;

namespace {

bool IsSettled(const std::vector<SettledOccurrence>& settled, const FixedCost& cost, year_month_day scheduled)
{
    // The state is not looked at: confirmed and skipped close an occurrence alike.
    return std::ranges::any_of(
        settled, [&](const SettledOccurrence& s) { return s.name == cost.name && s.scheduled == scheduled; });
}

} // namespace

std::vector<Offer> OpenOccurrences(const std::vector<FixedCost>& costs, const std::vector<SettledOccurrence>& settled,
    int year, bool leapYear, year_month_day from, year_month_day through)
{
    std::vector<Offer> offers;
    const HolidayCalendar holidays { year };
    for (std::size_t i = 0; i < costs.size(); ++i) {
        for (const Occurrence& o : OccurrencesInYear(costs[i], year, leapYear, holidays)) {
            // The range is tested on the due day, the record on the scheduled one.
            if (o.due >= from && o.due <= through && !IsSettled(settled, costs[i], o.scheduled))
                offers.push_back({ i, o });
        }
    }
    std::ranges::stable_sort(offers, {}, [](const Offer& o) { return o.when.due; });
    return offers;
}

std::vector<Offer> DueOffers(const std::vector<FixedCost>& costs, const std::vector<SettledOccurrence>& settled,
    int year, bool leapYear, year_month_day today)
{
    const std::chrono::year y { year };
    // For a ledger of a coming year today lies before 1 January, so through falls before from and
    // no day passes the test.
    return OpenOccurrences(costs, settled, year, leapYear, y / January / 1, std::min(today, y / December / 31));
}

std::map<std::string, double> PlannedByItem(const std::vector<FixedCost>& costs,
    const std::vector<SettledOccurrence>& settled, int year, bool leapYear, year_month_day from, year_month_day through)
{
    std::map<std::string, double> planned;
    for (const Offer& offer : OpenOccurrences(costs, settled, year, leapYear, from, through))
        planned[costs[offer.cost].item] += costs[offer.cost].amount;
    return planned;
}
