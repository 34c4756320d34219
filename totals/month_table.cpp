/*
 * Adds the year's entries into month and year totals in a single pass.
 */
#include "month_table.h"

MonthTable YearMonthTable(const Ledger& ledger)
{
    MonthTable table;
    for (int m = 1; m <= 12; ++m) {
        const int last = MonthLength(ledger, m);
        // Single-precision sums depend on the order of addition, so swapping these loops could
        // change the last digits.
        for (int r = 1; r < RowSlots; ++r) {
            for (int d = 1; d <= last; ++d) {
                const int code = ledger.EntryItem[m][d][r];
                if (code == 0 || code >= RowSlots) {
                    continue;
                }
                const Single amount = ledger.EntryAmount[m][d][r];
                table.month[m][code] = amount + table.month[m][code];
                table.year[code] = amount + table.year[code];
            }
        }
    }
    return table;
}
