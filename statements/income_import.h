// A bank statement's incomes into the month lists of "予算と収入": each
// checked income of the ledger's year becomes an income of its day, named as
// the bank names its sender, while its month's list has room. A day the
// ledger's calendar does not show is left out, as it is for the entries.
#pragma once

#include "import_plan.h"
#include "income.h"
#include "statement.h"

#include <vector>

struct IncomeOutcome {
    std::vector<ImportedRow> imported; // for the record, with the entries'
    std::vector<int> refusedLines; // incomes whose month's list was full, by their file line
};

IncomeOutcome AddIncomes(YearIncomes& incomes, const Ledger& ledger, int year, const Statement& statement,
    const std::vector<RowPlan>& plans, const std::vector<bool>& checked);
