// What the features store in the ledger's side file, each under its own
// member ("budgets", "income", "fixed_costs", "statements"), and the year
// of the ledger. Features refer to items by name, never by code: codes shift
// when the settings window removes an item.
#pragma once

#include "ledger.h"

#include <nlohmann/json.hpp>

#include <expected>
#include <string>

// The value a feature stored under name; null when the ledger has none.
nlohmann::json SideMember(const SideState& side, const std::string& name);

// Stores value under name (null removes the member) and marks the side data
// changed, to be saved with the day file. While the side file cannot be
// written, nothing changes and the reason is given (SideFileWritable).
std::expected<void, std::string> StoreSideMember(Ledger& ledger, const std::string& name, const nlohmann::json& value);

// Records the ledger's year, as a feature does when the user changes it.
std::expected<void, std::string> RecordLedgerYear(Ledger& ledger, int year);

// The ledger's year: the recorded one, else the year its name ends in, else
// currentYear.
int YearOfLedger(const Ledger& ledger, int currentYear);

// What next year's ledger takes of this year's side data: what the features
// carry over (the budgets, the fixed costs' templates, the statements' rules
// and layouts), not this year's income, record of confirmed fixed costs or
// import record; the year, when one was recorded, becomes nextYear.
SideData CarriedToNextYear(const SideData& side, int nextYear);
