// What an import of a statement would do with each row, and doing it. Each
// row has a key that stays the same when the file is downloaded again or a
// later download overlaps it, so that the record of imported keys keeps a
// row from being imported twice.
#pragma once

#include "ledger.h"
#include "statement.h"
#include "store_rules.h"

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

enum class RowState {
    Add, // to be imported
    Imported, // this row was imported before
    SuspectedDuplicate, // the day has an entry of this item and amount that no import put there
    Income, // a bank's income, for the income list
    OtherYear, // outside the ledger's year: never imported
    NoItem, // no rule gave it an item
};

// The state as the preview and the command line write it.
std::string_view StateWord(RowState state);

// The layout's name in a key; it never changes, as stored keys rely on it.
std::string_view LayoutKeyName(Layout layout);

// The bank's own id of a row where it has one; else the layout, the date,
// the folded store, the amount and the row's count among the equal rows
// before it in the file, so that two equal rows of one day are two rows.
std::vector<std::string> ImportKeys(const Statement& statement);

// One line of the import record: a row that an import wrote into the days.
struct ImportedRow {
    std::string key;
    std::chrono::year_month_day date;
    std::string item;
    long long amount = 0;
};

struct RowPlan {
    RowState state = RowState::Add;
    std::string key;
    std::string item; // from the rules, or chosen by the user; empty for none
    int duplicateRow = 0; // for a suspected duplicate: the first row of the day holding the like entry
};

// The plan of one row with the given item (empty for none).
RowPlan PlanRow(const StatementRow& row, std::string key, std::string item, const Ledger& ledger, int year,
    const std::vector<ImportedRow>& record);

// The plan of every row, items by the rules.
std::vector<RowPlan> PlanImport(const Statement& statement, const Ledger& ledger, int year, StoreRules& rules,
    const std::vector<ImportedRow>& record);

// Whether a row starts checked in the preview.
bool CheckedAtFirst(RowState state);

struct ImportOutcome {
    std::vector<ImportedRow> imported; // for the record, once the ledger is saved
    std::vector<std::size_t> rows; // the statement's rows written, as imported lists them
    std::vector<int> refusedLines; // rows whose day had no room, by their file line
};

// Writes every checked row that has an item of the ledger's list into its
// day, by the rows a confirmed amount goes to. Incomes and rows of another
// year are never written, nor a day the ledger's calendar does not show.
ImportOutcome ImportRows(Ledger& ledger, int year, const Statement& statement, const std::vector<RowPlan>& plans,
    const std::vector<bool>& checked);
