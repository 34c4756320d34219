/*
 * Runs an export without a window in four stages: the arguments become a CsvOrder, the named
 * ledger is read, the whole CSV is built in memory, and the bytes go to a file or a stream. Each
 * stage hands its failure back as a value, and RunCsvExport alone prints it and returns 1. Output
 * starts after the conversion has succeeded, so a character that cannot be encoded leaves no
 * partial CSV behind.
 */
#include "csv_command_line.h"

#include "backup_rule.h"
#include "clock.h"
#include "csv_export.h"
#include "file_ops.h"
#include "ledger_on_command_line.h"
#include "stored_file.h"
#include "write_guard.h"

#include <expected>
#include <iostream>
#include <optional>
#include <string_view>

namespace {

const std::string Usage = std::string("使い方: ") + CsvExportUsage;

// What the arguments ask for. An empty output means standard output.
struct CsvOrder {
    std::string name;
    CsvChoice choice;
    std::optional<std::filesystem::path> output;
};

// Reads the arguments from left to right, so a repeated option takes its last value. The year
// starts as thisYear and the other choices keep the defaults of CsvChoice.
std::expected<CsvOrder, std::string> ParseOrder(const std::vector<std::string>& args, int thisYear)
{
    CsvOrder order;
    order.choice.year = thisYear;
    bool named = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Options that need a value are tested here once, so each ++i below can read the next
        // argument without a bounds check. An option added with a value has to be listed here too.
        const bool valued = arg == CsvExportOption || arg == "--year" || arg == "--encoding" || arg == "-o";
        if (valued && i + 1 == args.size()) {
            return std::unexpected(MissingValue(arg, Usage));
        }
        if (arg == CsvExportOption) {
            order.name = args[++i];
            named = true;
        } else if (arg == "--year") {
            const auto year = YearArgument(args[++i]);
            if (!year) {
                return std::unexpected(year.error());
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
        } else if (arg == "--budgets") {
            order.choice.budgets = true;
        } else if (arg == "-o") {
            order.output = args[++i];
        } else if (const auto taken = QtArguments(args, i, Usage); !taken) {
            return std::unexpected(taken.error());
        } else if (*taken > 0) {
            // QtArguments tells how many arguments it took, and the loop's own ++i accounts for
            // one of them. If 2 are taken at i = 3, i becomes 4 here and the loop goes on at 5.
            i += *taken - 1;
        } else {
            return std::unexpected(UnknownArgument(arg, Usage));
        }
    }
    if (!named) {
        return std::unexpected(Usage);
    }
    // Tested after the loop, so that --budgets may stand before --by-month as well as after it.
    if (order.choice.budgets && order.choice.table != CsvTable::ByMonth) {
        return std::unexpected("「--budgets」は「--by-month」といっしょに指定してください。\n" + Usage);
    }
    return order;
}

std::expected<void, FileError> WriteOut(
    const CsvOrder& order, const std::string& bytes, const std::filesystem::path& folder, std::ostream& out)
{
    if (!order.output) {
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Flushed before the state is tested: a failure on buffered bytes would otherwise show up
        // only after success had been reported.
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

} // namespace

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
    // This name appears only in the error messages of ExportCsv. Standard output has no file name,
    // so the ledger's name with .csv stands in for it.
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
