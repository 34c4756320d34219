#include "accumulate.h"

void AccumulateDays(
    const Ledger& ledger, int firstDay, int lastDay, int month, ItemTotals& totals, const std::function<void()>& addRow)
{
    const auto& items = ledger.EntryItem[month];
    const auto& amounts = ledger.EntryAmount[month];
    const int rows = ledger.RowCount;
    for (int r = 1; r <= rows; ++r) {
        for (int d = firstDay; d <= lastDay; ++d) {
            const int code = items[d][r];
            if (code == 0) {
                continue;
            }
            const int missing = code - ledger.RowCount;
            for (int i = 0; i < missing; ++i) {
                addRow();
            }
            totals[code] = amounts[d][r] + totals[code];
        }
    }
}
