// The month table with the budgets beside it: after each month's column
// "M月予算" and "M月残り", after "合計" "予算" and "残り", each empty where
// the row has no budget. 残り is the budget less what its period used, the
// period being the calendar month or the closing-day period the budgets are
// kept for; the year's 予算 is the sum of the months that have one.
#pragma once

#include "budget.h"
#include "csv_export.h"

std::vector<CsvRow> WithBudgetColumns(const std::vector<CsvRow>& table, const Ledger& ledger, const Budgets& budgets);
