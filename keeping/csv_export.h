// The ledger as a CSV file for spreadsheets: either one row per entry row of
// every day of a chosen year, or the year's per-item month table. Fields are
// quoted where they hold a comma, a quote or a line break, quotes doubled,
// every line ended with CR LF; the file is UTF-8 with a byte-order mark (so a
// spreadsheet reads the Japanese text right) or code page 932.
#pragma once

#include "file_error.h"
#include "ledger.h"

#include <expected>
#include <string>
#include <string_view>
#include <vector>

enum class CsvEncoding { Utf8WithMark, Cp932 };
enum class CsvTable { Entries, ByMonth };

struct CsvChoice {
    int year = 0; // the calendar the entries' dates are of; the ledger holds no year
    CsvEncoding encoding = CsvEncoding::Utf8WithMark;
    CsvTable table = CsvTable::Entries;
    bool budgets = false; // the month table with each month's budget and what is left of it
};

using CsvRow = std::vector<std::string>;

// 日付,曜日,項目,金額,メモ, then a row for each entry row with an item or an
// amount, in date and row order, the day's memo on its first row; a day with
// a memo and no entry gets a row of its own. Slots that are no date of year
// (29 February outside a leap year) are left out.
std::vector<CsvRow> EntryRows(const Ledger& ledger, int year);

// One row per item with its twelve month totals and the year's, a row
// "（項目なし）" for amounts that name no item when there are any, then the
// totals row, as the month totals show them.
std::vector<CsvRow> MonthTableRows(const Ledger& ledger);

// One field as the file holds it.
std::string CsvField(std::string_view text);
// The rows as UTF-8 text, CR LF after every row.
std::string CsvText(const std::vector<CsvRow>& rows);

// The file's bytes. A character that code page 932 has no place for is
// refused with a message naming it; fileName names the file in it.
std::expected<std::string, FileError> ExportCsv(
    const Ledger& ledger, const CsvChoice& choice, std::string_view fileName);
