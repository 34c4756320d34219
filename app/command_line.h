// The program's command line: --help and --version answer and end, with
// --export-csv the program writes a ledger's CSV and ends, with --import-csv
// it imports a statement into a ledger and ends; Qt's own options
// are Qt's; anything else is refused with the usage. Only a command line
// with none of these starts the window.
#pragma once

#include "clock.h"

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// The answer to the arguments after the program's name: the exit status when
// the program ends without a window, nothing when the window is to start.
// The CSV export and the statement import work in folder, in the clock's
// year unless told another.
std::optional<int> AnswerCommandLine(const std::vector<std::string>& args, const std::filesystem::path& folder,
    const Clock& clock, std::ostream& out, std::ostream& err);
