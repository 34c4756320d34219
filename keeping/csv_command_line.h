// The CSV export for scripts: `mokuren --export-csv 名前 [--year YYYY]
// [--encoding utf-8|cp932] [--by-month [--budgets]] [-o FILE]` reads the ledger 名前 of
// the working folder and writes its CSV to FILE or to standard output, with
// no window; --budgets adds the budgets to the month table. Failures are told in Japanese on standard error.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

inline constexpr const char* CsvExportOption = "--export-csv";
inline constexpr const char* CsvExportUsage
    = "mokuren --export-csv 名前 [--year 西暦] [--encoding utf-8|cp932] [--by-month [--budgets]] [-o ファイル]";

// Runs the export with the arguments after the program's name; thisYear is
// the year the dates are of unless --year says otherwise. Returns the exit
// status: 0 when the whole file was written, 1 otherwise.
int RunCsvExport(const std::vector<std::string>& args, const std::filesystem::path& folder, int thisYear,
    std::ostream& out, std::ostream& err);
