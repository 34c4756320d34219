// The fixed costs as the side file keeps them, under the member
// "fixed_costs": the templates, and the record of the occurrences the user
// confirmed or skipped. Words, not numbers, name the kinds, so that a person
// can read the file:
//
//     { "templates": [ { "item": "住居", "name": "家賃", "amount": 80000, "kind": "fixed",
//                        "rule": { "every": "month", "day": 27 }, "shift": "before",
//                        "start": "2026-01-01", "end": { "count": 24 } } ],
//       "settled": [ { "name": "家賃", "date": "2026-01-27", "state": "confirmed" } ] }
//
// A rule is { "every": "month", "day": N }, { "every": "month_end" },
// { "every": "nth_weekday", "nth": 1..5, "weekday": 0 (Sunday)..6 },
// { "every": "n_months", "interval": N, "day": N } or
// { "every": "year", "month": M, "day": N }; "end" is a date, a count, or
// left out. "date" in the record is the day the rule names, before the shift.
#pragma once

#include "fixed_cost.h"
#include "offers.h"

#include <nlohmann/json.hpp>

#include <expected>
#include <string>
#include <vector>

struct FixedCostData {
    std::vector<FixedCost> templates;
    std::vector<SettledOccurrence> settled;
};

nlohmann::json EncodeFixedCosts(const FixedCostData& data);

// A null value is a ledger without fixed costs. Anything that is not the
// shape above is refused with the reason, naming the template or record line.
std::expected<FixedCostData, std::string> DecodeFixedCosts(const nlohmann::json& value);
