// What the commands that work on a ledger without a window share: reading
// the ledger named on the command line, the year argument, and the messages
// as a terminal shows them.
#pragma once

#include "file_error.h"
#include "ledger.h"

#include <expected>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Reads the ledger name of folder into ledger, from its start values; a name
// that would reach outside the folder is refused unread.
std::expected<void, FileError> ReadNamedLedger(
    Ledger& ledger, const std::filesystem::path& folder, const std::string& name);

// A year of four digits, as the usages say: "26" is no short form of 2026.
// Else the message that says so.
std::expected<int, std::string> YearArgument(std::string_view text);

// The message for an option given last without the value it takes.
std::string MissingValue(std::string_view option, std::string_view usage);
// The message for an argument that is no option of the command.
std::string UnknownArgument(std::string_view argument, std::string_view usage);

// How many arguments at index are Qt's own option, which the commands pass
// over; 0 when that is none of Qt's. An option whose value is missing is
// told as one.
std::expected<std::size_t, std::string> QtArguments(
    const std::vector<std::string>& args, std::size_t index, std::string_view usage);

// The messages end their lines as the message boxes do; a terminal wants LF.
std::string TerminalText(std::string text);
