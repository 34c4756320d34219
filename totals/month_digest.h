// The month digest: every memo of a month under its day number, the text the
// memo window shows while the month's totals are up.
#pragma once

#include "ledger.h"

#include <string>

// Days 1 to MonthDays(m), so February's 29th is looked at in every year.
// Each memo follows a heading line such as "3日"; lines end with CR LF.
std::string MonthDigest(const Ledger& ledger, int month);
