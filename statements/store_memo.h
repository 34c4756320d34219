// "店名を一口メモに残す": a line "店名 金額" in the day memo for each row an
// import wrote, so that the day still says where the money went once the
// statement is gone. The store is turned into the code page's own signs as
// typed memo text is; a store the ledger's code page cannot hold even then
// is not written, since the day file could not be saved with it.
#pragma once

#include "import_plan.h"
#include "ledger.h"
#include "statement.h"

#include <vector>

// The memo line of a row, look-alike signs mapped: the store as the file
// gives it and the amount in plain digits.
std::string StoreMemoLine(const StatementRow& row);

// Appends the lines of the rows the outcome wrote to their days' memos, each
// on a line of its own; returns the file lines of the rows left out.
std::vector<int> NoteStoresInMemos(Ledger& ledger, const Statement& statement, const ImportOutcome& outcome);
