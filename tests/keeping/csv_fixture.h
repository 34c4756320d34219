// A small ledger for the CSV tests, described as tables, and a CSV reader
// written apart from the writer: it knows only RFC 4180.
#pragma once

#include "csv_export.h"
#include "ledger.h"

#include <string>
#include <string_view>
#include <vector>

struct FixtureEntry {
    int month, day, row, code;
    Single amount;
};

struct FixtureMemo {
    int month, day;
    std::string memo;
};

// Entries include an item without amount, an amount without item, row 7,
// 29 February and the 31st of April (a slot that is no date).
const std::vector<FixtureEntry>& FixtureEntries();
// Memos with commas, quotes and line breaks; one on a day without entries.
const std::vector<FixtureMemo>& FixtureMemos();
Ledger FixtureLedger();

// The rows a reader of the CSV must find for year, built from the tables:
// dates and weekdays from the calendar, the memo on the day's first row.
std::vector<CsvRow> ExpectedEntryRows(int year);

// Parses CSV text (UTF-8, CR LF) into rows; fails the test on a line that
// breaks the format.
std::vector<CsvRow> ReadCsv(std::string_view text);

// Code page 932 bytes as UTF-8, by the C library's own table.
std::string Cp932ToUtf8(const std::string& bytes);
