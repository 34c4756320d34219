/*
 * Folds the stored amounts of one run of days into sums the caller owns, so that successive calls
 * can add up several months.
 */
#include "accumulate.h"

#include <algorithm>

void AccumulateRows(
    const Ledger& ledger, int firstDay, int lastDay, int month, ItemTotals& totals, int& rows, NoItemSums& noItem)
{
    const auto& items = ledger.EntryItem[month];
    const auto& amounts = ledger.EntryAmount[month];
    const int scanned = rows;
    for (int r = 1; r <= scanned; ++r) {
        for (int d = firstDay; d <= lastDay; ++d) {
            int code = items[d][r];
            const Single amount = amounts[d][r];
            if (code == 0) {
                if (amount == 0) {
                    continue;
                }
                if (noItem.row == 0) {
                    noItem.beyondRows = amount + noItem.beyondRows;
                    continue;
                }
                code = noItem.row;
            }
            // An item code of 7 met while rows is 5 raises rows to 7, but scanned stays 5 until
            // the next call.
            rows = std::max(rows, code);
            totals[code] = amount + totals[code];
        }
    }
}
