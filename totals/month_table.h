// The year's totals per item and month, as the month totals show them: the
// cell of item k and month m adds the entries of days 1..MonthLength(m), rows
// outer and days inner, in single precision; the year column goes on adding
// month after month in the same order, as the year totals do. Every stored
// row counts, whatever number of rows the window shows.
#pragma once

#include "accumulate.h"
#include "ledger.h"

#include <array>

struct MonthTable {
    std::array<ItemTotals, MonthSlots> month {}; // month[m][k], m = 1..12
    ItemTotals year {};
};

MonthTable YearMonthTable(const Ledger& ledger);
