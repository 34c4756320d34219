#include "csv_command_line.h"

#include "backup_rule.h"
#include "clock.h"
#include "csv_export.h"
#include "file_ops.h"
#include "ledger_load.h"
#include "ledger_name.h"
#include "shown_day.h"
#include "stored_file.h"
#include "write_guard.h"

#include <algorithm>
#include <array>
#include <expected>
#include <iostream>
#include <optional>
#include <string_view>

namespace {

const std::string Usage
    = "使い方: mokuren --export-csv 名前 [--year 西暦] [--encoding utf-8|cp932] [--by-month] [-o ファイル]";

struct CsvOrder {
    std::string name;
    CsvChoice choice;
    std::optional<std::filesystem::path> output;
};

// Qt's own options, which a desktop or a script may hand any Qt program
// (mokuren -platform offscreen --export-csv 家計): the export takes no
// window and leaves them be. Qt reads them with one dash or two, and the
// valued ones also as -option=value. The answer is how many arguments the
// option at i takes up, 0 for one that is not Qt's.
std::size_t QtOptionLength(const std::vector<std::string>& args, std::size_t i)
{
    static constexpr std::array<std::string_view, 14> valued { "platform", "platformpluginpath", "platformtheme",
        "plugin", "qwindowgeometry", "qwindowicon", "qwindowtitle", "session", "style", "stylesheet", "display",
        "geometry", "title", "name" };
    static constexpr std::array<std::string_view, 6> flags { "reverse", "widgetcount", "nograb", "dograb", "sync",
        "testability" };
    std::string_view option = args[i];
    if (!option.starts_with('-')) {
        return 0;
    }
    option.remove_prefix(option.starts_with("--") ? 2 : 1);
    if (std::ranges::find(flags, option) != flags.end()) {
        return 1;
    }
    const std::string_view key = option.substr(0, option.find('='));
    if (std::ranges::find(valued, key) == valued.end()) {
        return 0;
    }
    return key.size() < option.size() ? 1 : 2;
}

std::optional<int> YearOf(std::string_view text)
{
    if (text.empty() || text.size() > 4 || text.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    const int year = std::stoi(std::string(text));
    return year >= 1 ? std::optional<int>(year) : std::nullopt;
}

std::expected<CsvOrder, std::string> ParseOrder(const std::vector<std::string>& args, int thisYear)
{
    CsvOrder order;
    order.choice.year = thisYear;
    bool named = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool valued = arg == CsvExportOption || arg == "--year" || arg == "--encoding" || arg == "-o";
        if (valued && i + 1 == args.size()) {
            return std::unexpected("「" + arg + "」のあとに値がありません。\n" + Usage);
        }
        if (arg == CsvExportOption) {
            order.name = args[++i];
            named = true;
        } else if (arg == "--year") {
            const std::optional<int> year = YearOf(args[++i]);
            if (!year) {
                return std::unexpected("年「" + args[i] + "」は読めません。西暦の数字で指定してください（例: 2025）。");
            }
            order.choice.year = *year;
        } else if (arg == "--encoding") {
            const std::string& encoding = args[++i];
            if (encoding != "utf-8" && encoding != "cp932") {
                return std::unexpected(
                    "文字コード「" + encoding + "」は使えません。utf-8 か cp932 を指定してください。");
            }
            order.choice.encoding = encoding == "utf-8" ? CsvEncoding::Utf8WithMark : CsvEncoding::Cp932;
        } else if (arg == "--by-month") {
            order.choice.table = CsvTable::ByMonth;
        } else if (arg == "-o") {
            order.output = args[++i];
        } else if (const std::size_t taken = QtOptionLength(args, i); taken > 0) {
            if (i + taken > args.size()) {
                return std::unexpected("「" + arg + "」のあとに値がありません。\n" + Usage);
            }
            i += taken - 1;
        } else {
            return std::unexpected("「" + arg + "」は使えない指定です。\n" + Usage);
        }
    }
    if (!named) {
        return std::unexpected(Usage);
    }
    return order;
}

std::expected<void, FileError> ReadNamedLedger(
    Ledger& ledger, const std::filesystem::path& folder, const std::string& name)
{
    if (auto checked = CheckLedgerName(name); !checked) {
        return checked;
    }
    ShownDayModel shown;
    SetStartValues(ledger, shown);
    return ReadLedger(ledger, folder, name);
}

std::expected<void, FileError> WriteOut(
    const CsvOrder& order, const std::string& bytes, const std::filesystem::path& folder, std::ostream& out)
{
    if (!order.output) {
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            return std::unexpected(FileError { "標準出力に書き出せませんでした。" });
        }
        return {};
    }
    // A script may replace its own output, never a file a ledger lives on.
    auto target = CheckWriteTarget(folder, *order.output);
    if (!target) {
        return std::unexpected(target.error());
    }
    return WriteTargetFile(SystemFileOps(), *target, bytes);
}

// The messages end their lines as the message boxes do; a terminal wants LF.
std::string TerminalText(std::string text)
{
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at)) {
        text.erase(at, 1);
    }
    return text + "\n";
}

} // namespace

bool AsksForCsvExport(int argc, const char* const* argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == CsvExportOption) {
            return true;
        }
    }
    return false;
}

int RunCsvExport(const std::vector<std::string>& args, const std::filesystem::path& folder, int thisYear,
    std::ostream& out, std::ostream& err)
{
    const auto order = ParseOrder(args, thisYear);
    if (!order) {
        err << TerminalText(order.error());
        return 1;
    }
    Ledger ledger;
    if (auto read = ReadNamedLedger(ledger, folder, order->name); !read) {
        err << TerminalText(read.error().message);
        return 1;
    }
    const std::string fileName = order->output ? order->output->filename().string() : order->name + ".csv";
    const auto bytes = ExportCsv(ledger, order->choice, fileName);
    if (!bytes) {
        err << TerminalText(bytes.error().message);
        return 1;
    }
    if (auto written = WriteOut(*order, *bytes, folder, out); !written) {
        err << TerminalText(written.error().message);
        return 1;
    }
    return 0;
}

int ExportCsvFromCommandLine(int argc, const char* const* argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::current_path(error);
    return RunCsvExport(args, folder, SystemClock().Year(), std::cout, std::cerr);
}
