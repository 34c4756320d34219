// Where an amount that the user confirmed for a day, rather than typed into
// a row, is written: only into the rows the day view shows after a load, so
// that the day view shows it and the totals count it, and never over an
// amount the user typed.
#pragma once

#include "ledger.h"

#include <optional>
#include <string_view>

// The item code of a name in the ledger's item list.
std::optional<Byte> ItemCode(const Ledger& ledger, std::string_view name);

// Rows 1..EntryRows are the rows a day shows after a load: five, or more when
// the ledger starts with more.
int EntryRows(const Ledger& ledger);

struct EntryPlace {
    int row = 0;
    bool addsToAmount = false; // the row already holds an amount of the item
};

// The first row without item and amount, or with this item and no amount;
// when none is, the first row of this item, whose amount grows; nothing when
// the rows hold other items only.
std::optional<EntryPlace> PlaceForEntry(const Ledger& ledger, int month, int day, Byte item);

// Writes the amount where PlaceForEntry says; returns the row, or nothing
// when the day has no room, leaving the day as it was.
std::optional<int> WriteEntry(Ledger& ledger, int month, int day, Byte item, Single amount);
