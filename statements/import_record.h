// The statements' part of the side file: the rules that give a store its
// item and the record of the rows already imported, so that a later import
// of the same rows adds nothing.
#pragma once

#include "import_plan.h"
#include "ledger.h"
#include "store_rules.h"

#include <expected>
#include <string>
#include <string_view>
#include <vector>

// The rows imported into this ledger; none when the side file has no record.
std::vector<ImportedRow> ImportRecordOf(const Ledger& ledger);

// The ledger's rules, in their order; a rule stored unreadably is left out.
std::vector<StoreRule> StoreRulesOf(const Ledger& ledger);

// Adds the rows to the record, keeping the member's other parts; marks the
// side data changed, to be saved with the day file. While the side file
// cannot be written, nothing changes and the reason is given.
std::expected<void, std::string> AddToImportRecord(Ledger& ledger, const std::vector<ImportedRow>& rows);

// Keeps the rules, in their order, in the side file; a rule with a fault
// (RuleFault) or without an item is refused with the reason and nothing
// changes.
std::expected<void, std::string> StoreStoreRules(Ledger& ledger, const std::vector<StoreRule>& rules);

// Makes the store's rule give item, first of the rules, kept in the side file.
std::expected<void, std::string> LearnStoreRule(Ledger& ledger, std::string_view store, std::string_view item);
