// Sample ledgers for the benchmarks and the screenshot tool, left as loading
// a ledger file leaves the window: items listed, totals commands enabled.
#pragma once

#include "form1.h"

// Ten items, closing day 20, currency 円.
void LoadSampleSettings(Form1& form);

// Every row of every day of the year holds an item and an amount: the most
// work the totals can be given. Row 1 holds item 10, so totals started from
// fewer rows add the missing ones at the first entry.
void FillEveryRow(Ledger& ledger);
