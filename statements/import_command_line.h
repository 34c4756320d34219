// The statement import for scripts: `mokuren --import-csv ファイル --ledger
// 名前 [--year 西暦] [--dry-run]` reads a card or bank statement into the
// ledger 名前 of the working folder, with no window. With --dry-run it only
// lists what an import would do with each row, as CSV on standard output;
// without, it imports the rows the preview would check, under the ledger's
// lock, and saves as the window's save does. Failures are told in Japanese
// on standard error and change nothing.
#pragma once

#include "clock.h"

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

inline constexpr const char* StatementImportOption = "--import-csv";
inline constexpr const char* StatementImportUsage
    = "mokuren --import-csv ファイル --ledger 名前 [--year 西暦] [--dry-run]";

// Runs the import with the arguments after the program's name. A relative
// statement file is named from folder; the clock's year is the ledger's when
// neither --year nor its side file says another, and its time stamps the
// version kept before the save. Returns the exit status: 0 when the rows
// were listed, or imported and saved; 1 otherwise.
int RunStatementImport(const std::vector<std::string>& args, const std::filesystem::path& folder, const Clock& clock,
    std::ostream& out, std::ostream& err);
