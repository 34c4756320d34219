#include "accumulate.h"

#include <algorithm>

void AccumulateDays(
    const Ledger& ledger, int firstDay, int lastDay, int month, ItemTotals& totals, const std::function<void()>& addRow)
{
    int rows = ledger.RowCount;
    AccumulateRows(ledger, firstDay, lastDay, month, totals, rows);
    // Added rows are blank and not scanned by this call, so adding them once
    // the sums are done shows the same window.
    const int missing = rows - ledger.RowCount;
    for (int i = 0; i < missing; ++i) {
        addRow();
    }
}

void AccumulateRows(const Ledger& ledger, int firstDay, int lastDay, int month, ItemTotals& totals, int& rows)
{
    const auto& items = ledger.EntryItem[month];
    const auto& amounts = ledger.EntryAmount[month];
    const int scanned = rows;
    for (int r = 1; r <= scanned; ++r) {
        for (int d = firstDay; d <= lastDay; ++d) {
            const int code = items[d][r];
            if (code == 0) {
                continue;
            }
            rows = std::max(rows, code);
            totals[code] = amounts[d][r] + totals[code];
        }
    }
}
