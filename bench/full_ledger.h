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

// Runs the event loop of a picture program for the seconds given first on
// its command line (10 unless given), then ends it; returns its exit code.
int RunForSeconds(int argc, char** argv);
