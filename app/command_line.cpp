/*
 * Decides from the arguments whether the program answers in the terminal or goes on to its window.
 * The checks run in a fixed order, help, version, export, import, and the first option found
 * settles the answer, wherever it stands in the list. Without these four, every argument must
 * belong to Qt before the empty result lets the window start.
 */
#include "command_line.h"

#include "csv_command_line.h"
#include "import_command_line.h"
#include "qt_options.h"

#include <algorithm>

namespace {

const std::string Help = std::string("使い方:\n"
                                     "  mokuren\n"
                                     "      今いるフォルダーで家計簿のウィンドウを開きます。\n"
                                     "  ")
    + CsvExportUsage
    + "\n"
      "      帳簿「名前」を CSV に書き出します（ウィンドウは開きません）。\n"
      "      --year は日付の西暦（4けた）、-o がなければ標準出力に書きます。\n"
      "  "
    + StatementImportUsage
    + "\n"
      "      カードや銀行の明細（CSV）を帳簿「名前」に取り込み、保存します（ウィンドウは開きません）。\n"
      "      --year は帳簿の西暦（4けた）、--dry-run では何も変えず、各行をどうするかを CSV で表示します。\n"
      "  mokuren --help\n"
      "      この説明を表示します。\n"
      "  mokuren --version\n"
      "      版を表示します。\n"
      "Qt の指定（-platform offscreen など）はどこにあってもかまいません。\n";

bool Has(const std::vector<std::string>& args, const std::string& option)
{
    return std::ranges::find(args, option) != args.end();
}

} // namespace

std::optional<int> AnswerCommandLine(const std::vector<std::string>& args, const std::filesystem::path& folder,
    const Clock& clock, std::ostream& out, std::ostream& err)
{
    if (Has(args, "--help")) {
        out << Help;
        return 0;
    }
    if (Has(args, "--version")) {
        out << "もくれん帳 " MOKUREN_VERSION "\n";
        return 0;
    }
    if (Has(args, CsvExportOption)) {
        return RunCsvExport(args, folder, clock.Year(), out, err);
    }
    if (Has(args, StatementImportOption)) {
        return RunStatementImport(args, folder, clock, out, err);
    }
    // Steps over a Qt option together with its value: with a length of 2 for "-platform
    // offscreen", i goes from 0 to 2 and "offscreen" is not judged on its own. An empty list skips
    // the loop.
    for (std::size_t i = 0; i < args.size(); i += std::max<std::size_t>(QtOptionLength(args, i), 1)) {
        if (QtOptionLength(args, i) == 0) {
            err << "「" << args[i] << "」は使えない指定です。\n" << Help;
            return 1;
        }
    }
    return std::nullopt;
}
