// Settling an offered occurrence of a fixed cost. Confirming writes its
// amount into its due day by the entry-row rule and records it; skipping
// records it alone. The entry and its record go into the ledger together,
// or neither does, so that nothing written is offered again and nothing
// recorded is missing from the day.
#pragma once

#include "fixed_cost.h"
#include "fixed_cost_json.h"
#include "ledger.h"
#include "occurrences.h"

#include <expected>
#include <string>

// The member of the side file that holds the templates and the record.
inline constexpr const char* FixedCostsMember = "fixed_costs";

// The ledger's fixed costs as stored, or why they cannot be used.
std::expected<FixedCostData, std::string> StoredFixedCosts(const Ledger& ledger);

struct SettleRefusal {
    enum class Kind {
        SideFile, // the side file cannot be written, or its fixed costs cannot be read: reason says why
        NoItem, // the cost's item is not in the ledger's item list
        DayFull, // every row the day shows holds another item
    };
    Kind kind;
    std::string reason;
};

// Writes amount into the occurrence's due day as an entry of the cost's
// item and records the occurrence as confirmed; returns the row written.
std::expected<int, SettleRefusal> ConfirmOccurrence(
    Ledger& ledger, const FixedCost& cost, const Occurrence& when, double amount);

// Records the occurrence as skipped; the days stay as they are.
std::expected<void, SettleRefusal> SkipOccurrence(Ledger& ledger, const FixedCost& cost, const Occurrence& when);
