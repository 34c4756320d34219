/*
 * Helpers for commands that run without a window: one loads a named ledger, the others turn
 * argument text into a value or a message. Failures go back to the caller as values, so nothing
 * here prints or exits.
 */
#include "ledger_on_command_line.h"

#include "ledger_load.h"
#include "ledger_name.h"
#include "qt_options.h"
#include "shown_day.h"

std::expected<void, FileError> ReadNamedLedger(
    Ledger& ledger, const std::filesystem::path& folder, const std::string& name)
{
    if (auto checked = CheckLedgerName(name); !checked) {
        return checked;
    }
    // SetStartValues fills a shown day too; it is not needed here and ends with the call.
    ShownDayModel shown;
    SetStartValues(ledger, shown);
    return ReadLedger(ledger, folder, name);
}

std::expected<int, std::string> YearArgument(std::string_view text)
{
    // Checking the digits first keeps signs, spaces and letters from stoi; "0000" passes here and
    // is refused by year >= 1.
    if (text.size() == 4 && text.find_first_not_of("0123456789") == std::string_view::npos) {
        if (const int year = std::stoi(std::string(text)); year >= 1) {
            return year;
        }
    }
    return std::unexpected(
        "年「" + std::string(text) + "」は読めません。西暦の4けたの数字で指定してください（例: 2025）。");
}

std::string MissingValue(std::string_view option, std::string_view usage)
{
    return "「" + std::string(option) + "」のあとに値がありません。\n" + std::string(usage);
}

std::string UnknownArgument(std::string_view argument, std::string_view usage)
{
    return "「" + std::string(argument) + "」は使えない指定です。\n" + std::string(usage);
}

std::expected<std::size_t, std::string> QtArguments(
    const std::vector<std::string>& args, std::size_t index, std::string_view usage)
{
    const std::size_t taken = QtOptionLength(args, index);
    // A valued option counts 2 even when given last: at index 3 of 4 arguments, 3 + 2 > 4 means
    // its value is missing.
    if (index + taken > args.size()) {
        return std::unexpected(MissingValue(args[index], usage));
    }
    return taken;
}

std::string TerminalText(std::string text)
{
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at)) {
        text.erase(at, 1);
    }
    return text + "\n";
}
