/*
 * Finds the row of a day that takes a confirmed amount, and writes it there. WriteEntry relies on
 * PlaceForEntry, which searches only the rows EntryRows allows.
 */
#include "entry_row.h"

#include <algorithm>

std::optional<Byte> ItemCode(const Ledger& ledger, std::string_view name)
{
    const auto found = std::ranges::find(ledger.ItemList, name);
    if (found == ledger.ItemList.end() || found - ledger.ItemList.begin() >= MaxItems)
        return std::nullopt;
    // Codes start at 1 because 0 in a row means no item.
    return static_cast<Byte>(found - ledger.ItemList.begin() + 1);
}

int EntryRows(const Ledger& ledger)
{
    // Rows count from 1, so the last usable index is RowSlots - 1.
    return std::clamp(static_cast<int>(ledger.StartRows), 5, RowSlots - 1);
}

std::optional<EntryPlace> PlaceForEntry(const Ledger& ledger, int month, int day, Byte item)
{
    const auto& items = ledger.EntryItem[month][day];
    const auto& amounts = ledger.EntryAmount[month][day];
    const int rows = EntryRows(ledger);
    for (int r = 1; r <= rows; ++r) {
        // With item 3 at 500 in row 1 and row 2 empty, row 2 is taken, leaving the 500 alone.
        if (amounts[r] == 0 && (items[r] == 0 || items[r] == item))
            return EntryPlace { r, false };
    }
    for (int r = 1; r <= rows; ++r) {
        if (items[r] == item)
            return EntryPlace { r, true };
    }
    return std::nullopt;
}

std::optional<int> WriteEntry(Ledger& ledger, int month, int day, Byte item, Single amount)
{
    const std::optional<EntryPlace> place = PlaceForEntry(ledger, month, day, item);
    if (!place)
        return std::nullopt;
    ledger.EntryItem[month][day][place->row] = item;
    ledger.EntryAmount[month][day][place->row] += amount;
    return place->row;
}
