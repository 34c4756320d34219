// The arithmetic of a run of days: the entries of days firstDay..lastDay of
// one month, added per item code into the totals. No widgets: the window
// shows the rows, this only reads the year model and asks for more rows.
#pragma once

#include "ledger.h"

#include <array>
#include <functional>

// Entry k is the total of item code k; entry 0 is never written.
using ItemTotals = std::array<Single, RowSlots>;

// Adds the entries stored in the rows shown (rows 1 to ledger.RowCount as it
// stands at the start) into totals, rows outer and days inner. The sums are
// single precision in exactly this order, which fixes how large totals round.
// When an entry's item code is past the rows shown, addRow runs once for each
// missing row; the rows it adds are not scanned by this call. A first day
// after the last day adds nothing.
void AccumulateDays(const Ledger& ledger, int firstDay, int lastDay, int month, ItemTotals& totals,
    const std::function<void()>& addRow);

// The same sums with the rows shown counted in rows instead of the ledger:
// rows 1 to rows are scanned, and rows grows to each item code past it.
void AccumulateRows(const Ledger& ledger, int firstDay, int lastDay, int month, ItemTotals& totals, int& rows);
