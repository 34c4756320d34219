// Next year's ledger, made from the loaded one: the same settings and item
// list, the leap-year setting of that year, and every day empty.
#pragma once

#include "file_error.h"
#include "ledger.h"

#include <expected>
#include <filesystem>
#include <string>

// The name offered for next year's ledger: the name with its last run of
// digits increased by one (家計2026 → 家計2027, keeping leading zeros, and
// full-width digits full-width: 家計２０２６ → 家計２０２７), or the name
// followed by nextYear when it holds no digit.
std::string NextYearName(const std::string& name, int nextYear);

// The year after the one from is for, by the ledger's year rule (the year
// its side file records, else the year its name ends in, else currentYear,
// the clock's).
int NextLedgerYear(const Ledger& from, int currentYear);

bool IsLeapYear(int year);

// The settings of from under the new name, with the leap-year setting of
// year, load-at-start off, and no entry or memo on any day.
Ledger NextYearLedger(const Ledger& from, const std::string& name, int year);

// Saves NextYearLedger as a new ledger in folder. A name that is no new
// ledger's name, or one whose files exist already, is refused with a message
// and no file is written.
std::expected<void, FileError> CreateNextYearLedger(
    const Ledger& from, const std::filesystem::path& folder, const std::string& name, int year);
