// The arithmetic of a run of days: the entries of days firstDay..lastDay of
// one month, added per item code into the totals. No widgets: the window
// shows the rows, this only reads the year model and counts the rows needed.
#pragma once

#include "ledger.h"

#include <array>

// Entry k is the total of item code k; entry 0 is never written.
using ItemTotals = std::array<Single, RowSlots>;

// Where the amounts of rows without an item go: into the totals at the row
// that lists them, or, when there is no room for that row, into a sum of
// their own that only the total line counts.
struct NoItemSums {
    int row = 0; // 1..10, or 0 for no row
    Single beyondRows = 0;
};

// Adds the entries stored in rows 1 to rows (as it stands at the start) into
// totals, rows outer and days inner. The sums are single precision in exactly
// this order, which fixes how large totals round. rows grows to each item
// code past it, and to the no-item row for an amount without an item; the
// rows it grows to are not scanned by this call. A row without an item and
// without an amount is an empty row and counts nothing. A first day after the
// last day adds nothing.
void AccumulateRows(
    const Ledger& ledger, int firstDay, int lastDay, int month, ItemTotals& totals, int& rows, NoItemSums& noItem);
