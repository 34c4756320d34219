// The calendar year a ledger is for. Its two files hold no year, yet
// weekdays, holidays, statements and next year's ledger need one.
#pragma once

#include <optional>
#include <string>

// The year recorded for the ledger when there is one; else the four-digit
// year its name ends in, full-width digits counted as digits (家計２０２６ is
// 2026); else currentYear, the clock's.
int LedgerYear(const std::string& ledgerName, std::optional<int> recordedYear, int currentYear);

// The four-digit year a ledger name ends in, if it ends in one: its last run
// of digits, half- or full-width, is exactly four digits long and not 0000.
std::optional<int> YearInName(const std::string& ledgerName);
