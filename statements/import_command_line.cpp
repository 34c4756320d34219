/*
 * Carries out a statement import given as command-line arguments. ParseOrder makes an ImportOrder
 * of them, and Import works through it: Prepare reads the ledger, then the statement, and plans
 * each row, after which Run either lists the plans as CSV or has AddAndSave put the rows into the
 * ledger and save it. Errors travel up as finished messages in std::expected, and
 * RunStatementImport alone turns them into error output and exit status 1. AddAndSave relies on
 * the lock, ledger, year and plans that Prepare left in the members.
 */
#include "import_command_line.h"

#include "backups.h"
#include "column_mappings.h"
#include "csv_export.h"
#include "import_plan.h"
#include "import_record.h"
#include "ledger_lock.h"
#include "ledger_name.h"
#include "ledger_on_command_line.h"
#include "ledger_save.h"
#include "side_file.h"
#include "side_members.h"
#include "statement_layouts.h"
#include "statement_messages.h"
#include "whole_file.h"

#include <cstdio>
#include <expected>
#include <memory>
#include <optional>

namespace {

namespace fs = std::filesystem;

const std::string Usage = std::string("使い方: ") + StatementImportUsage;

// The arguments once parsed. An unset year leaves the choice to the ledger and the clock.
struct ImportOrder {
    fs::path file;
    std::string ledger;
    std::optional<int> year;
    bool dryRun = false;
};

// Reads the arguments in any order; an option given twice keeps its last value. Both the ledger
// and the file must be named, and without either the answer is the usage text.
std::expected<ImportOrder, std::string> ParseOrder(const std::vector<std::string>& args)
{
    ImportOrder order;
    bool named = false;
    bool filed = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool valued = arg == StatementImportOption || arg == "--ledger" || arg == "--year";
        // Checked before any branch reads args[++i], which would otherwise run past the end when
        // the option is the last argument.
        if (valued && i + 1 == args.size()) {
            return std::unexpected(MissingValue(arg, Usage));
        }
        if (arg == StatementImportOption) {
            order.file = args[++i];
            filed = true;
        } else if (arg == "--ledger") {
            order.ledger = args[++i];
            named = true;
        } else if (arg == "--year") {
            const auto year = YearArgument(args[++i]);
            if (!year) {
                return std::unexpected(year.error());
            }
            order.year = *year;
        } else if (arg == "--dry-run") {
            // The arguments left over are offered to QtArguments, whose count says how many it
            // took; 0 means the argument is unknown.
            order.dryRun = true;
        } else if (const auto taken = QtArguments(args, i, Usage); !taken) {
            return std::unexpected(taken.error());
        } else if (*taken > 0) {
            // The loop adds one itself. With two arguments taken at i = 3, i becomes 4 here and
            // the loop goes on at 5.
            i += *taken - 1;
        } else {
            return std::unexpected(UnknownArgument(arg, Usage));
        }
    }
    if (!named || !filed) {
        return std::unexpected(Usage);
    }
    return order;
}

// A file of no known layout is read by the column mapping the windows kept
// for its header line.
std::expected<Statement, std::string> ReadStatementFile(const fs::path& path, const Ledger& ledger)
{
    const auto file = ReadWholeFile(path);
    if (!file) {
        return std::unexpected(StatementFileFault(file.error(), path.filename().string()));
    }
    auto statement = ReadStatementOf(ledger, file->bytes);
    if (!statement) {
        return std::unexpected(StatementFault(statement.error()));
    }
    return std::move(*statement);
}

// A date such as 7 April 2025 becomes "2025-04-07", ten characters and the closing zero, which the
// 16 bytes hold.
std::string IsoDate(const std::chrono::year_month_day& date)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
        static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

// One line per row, in the file's order, fields as the CSV export writes them.
std::string DryRunText(const Statement& statement, const std::vector<RowPlan>& plans)
{
    std::vector<CsvRow> rows { { "日付", "店名", "金額", "項目", "状態" } };
    rows.reserve(statement.rows.size() + 1);
    // Rows and plans are matched by index, so there must be a plan for each row, as PlanImport
    // makes them.
    for (std::size_t i = 0; i < statement.rows.size(); ++i) {
        const StatementRow& row = statement.rows[i];
        rows.push_back({ IsoDate(row.date), row.store, std::to_string(row.amount), plans[i].item,
            std::string(StateWord(plans[i].state)) });
    }
    return CsvText(rows);
}

// The rules that reached the bound on their work gave no item; the user is
// told which to mend, and the import goes on without them.
std::string OverLimitNotes(const StoreRules& rules)
{
    std::string notes;
    // Rules are counted from 0 inside and from 1 in the message: index 2 is told as rule 3.
    for (const std::size_t index : rules.OverLimit()) {
        notes += "振り分けの決まり " + std::to_string(index + 1) + "（" + rules.Rules()[index].text
            + "）は複雑すぎるため、使いませんでした。\n";
    }
    return notes;
}

// The rows the preview checks at first, those with an item: what an import
// of the whole file adds.
std::vector<bool> RowsToAdd(const std::vector<RowPlan>& plans)
{
    std::vector<bool> add;
    add.reserve(plans.size());
    for (const RowPlan& plan : plans) {
        // CheckedAtFirst also accepts income rows, but PlanImport gives those no item, so the
        // second test leaves them out.
        add.push_back(CheckedAtFirst(plan.state) && !plan.item.empty());
    }
    return add;
}

// Joins the statement's line numbers, so that 3 and 8 read "3、8" in the message.
std::string RefusedText(const std::vector<int>& lines)
{
    std::string text;
    for (const int line : lines) {
        text += (text.empty() ? "" : "、") + std::to_string(line);
    }
    return "その日の行に空きがないため、明細の " + text + " 行目を取り込めません。何も取り込みませんでした。";
}

// One import, run once. It keeps references to the order, folder, clock and error stream, which
// must all outlive it.
class Import {
public:
    Import(const ImportOrder& order, const fs::path& folder, const Clock& clock, std::ostream& err)
        : order_(order)
        , folder_(folder)
        , clock_(clock)
        , err_(err)
    {
    }

    // The lines for standard output, or the message for standard error.
    std::expected<std::string, std::string> Run();

private:
    std::expected<void, std::string> Prepare();
    std::expected<std::string, std::string> AddAndSave();

    const ImportOrder& order_;
    const fs::path& folder_;
    const Clock& clock_;
    std::ostream& err_;
    // Empty in a dry run. Otherwise it is held as long as the Import lives, and so past the save.
    std::optional<LedgerLock> lock_;
    std::unique_ptr<Ledger> ledger_ = std::make_unique<Ledger>();
    Statement statement_;
    int year_ = 0;
    std::vector<RowPlan> plans_;
};

std::expected<std::string, std::string> Import::Run()
{
    if (auto prepared = Prepare(); !prepared) {
        return std::unexpected(prepared.error());
    }
    // Both ways use the plans, so a dry run shows the same row states an import would act on.
    return order_.dryRun ? DryRunText(statement_, plans_) : AddAndSave();
}

// A dry run only reads; an import holds the lock from before the ledger is
// read until it is saved, so that no window saves over it in between.
std::expected<void, std::string> Import::Prepare()
{
    if (!order_.dryRun) {
        if (auto name = CheckLedgerName(order_.ledger); !name) {
            return std::unexpected(name.error().message);
        }
        auto taken = LedgerLock::Take(QDir(QString::fromStdString(folder_.string())), order_.ledger);
        if (!taken) {
            return std::unexpected(taken.error()
                                       .Text(QString::fromStdString("帳簿「" + order_.ledger
                                           + "」は別のウィンドウで開かれているため、取り込みませんでした。"))
                                       .toStdString());
        }
        // Moved into the member because the local ends with this block, before the ledger is even
        // read.
        lock_ = std::move(*taken);
    }
    if (auto read = ReadNamedLedger(*ledger_, folder_, order_.ledger); !read) {
        return std::unexpected(read.error().message);
    }
    // The files are saved under the name they were read by, whatever name
    // the settings file was written with.
    ledger_->LedgerName = order_.ledger;
    // The ledger has to be read first, since its kept column mappings may be needed to read the
    // statement. With the / operator, an absolute file path replaces the folder.
    auto statement = ReadStatementFile(folder_ / order_.file, *ledger_);
    if (!statement) {
        return std::unexpected(statement.error());
    }
    statement_ = std::move(*statement);
    // The year from --year wins over the one YearOfLedger finds. It decides the plans: rows dated
    // in another year are marked so and are not added.
    year_ = order_.year.value_or(YearOfLedger(*ledger_, clock_.Year()));
    StoreRules rules(StoreRulesOf(*ledger_));
    plans_ = PlanImport(statement_, *ledger_, year_, rules, ImportRecordOf(*ledger_));
    // Asked only after PlanImport, which is where the rules are matched against the stores.
    err_ << OverLimitNotes(rules);
    return {};
}

std::expected<std::string, std::string> Import::AddAndSave()
{
    Ledger& ledger = *ledger_;
    // The entries and their record go together, or neither does.
    if (auto writable = SideFileWritable(ledger); !writable) {
        return std::unexpected(writable.error());
    }
    // Writes into the ledger in memory only. Rows before or after a refused one may already be in
    // it, so the return below must come before the save for the import to be all or nothing.
    const ImportOutcome outcome = ImportRows(ledger, year_, statement_, plans_, RowsToAdd(plans_));
    if (!outcome.refusedLines.empty()) {
        return std::unexpected(RefusedText(outcome.refusedLines));
    }
    // Having nothing to add is a success: the count is 0, and neither a save nor a backup takes
    // place.
    if (outcome.imported.empty()) {
        return std::string("0件を取り込みました。\n");
    }
    // The keys recorded here let a later import of the same file plan these rows as already
    // imported. They must be in the ledger before it is saved.
    if (auto stored = AddToImportRecord(ledger, outcome.imported); !stored) {
        return std::unexpected(stored.error());
    }
    // The year is recorded only where it differs from what the ledger would give by itself, as
    // when --year 2025 is given for a ledger of 2024.
    if (year_ != YearOfLedger(ledger, clock_.Year())) {
        (void)RecordLedgerYear(ledger, year_);
    }
    ledger.DataChanged = true;
    // Read once, so that the kept version and the saved files are given the same time.
    const LocalTime now = clock_.Now();
    std::optional<FileError> keepFailure;
    const auto saved = SaveKeepingVersion(
        folder_, ledger.LedgerName, now, SystemFileOps(),
        [&](KeptPlaces* keep) {
            return SaveLedgerFiles(ledger, ledger, folder_, DataFile, SystemFileOps(), now, keep);
        },
        keepFailure);
    // A failed backup is only reported. Whether the import succeeded is decided by the result of
    // the save below.
    if (keepFailure) {
        err_ << TerminalText(keepFailure->message + "\r\nバックアップは作れませんでしたが、帳簿は保存します。");
    }
    if (!saved) {
        return std::unexpected(saved.error().message);
    }
    return std::to_string(outcome.imported.size()) + "件を取り込みました。\n";
}

} // namespace

int RunStatementImport(const std::vector<std::string>& args, const std::filesystem::path& folder, const Clock& clock,
    std::ostream& out, std::ostream& err)
{
    const auto order = ParseOrder(args);
    if (!order) {
        err << TerminalText(order.error());
        return 1;
    }
    // The Import is a temporary that ends with this statement, so the lock is given up before the
    // answer is written out.
    const auto answer = Import(*order, folder, clock, err).Run();
    if (!answer) {
        err << TerminalText(answer.error());
        return 1;
    }
    out.write(answer->data(), static_cast<std::streamsize>(answer->size()));
    // Flushing brings a failed write, such as to a full disk, into the stream's state before it is
    // tested.
    out.flush();
    if (!out) {
        err << "標準出力に書き出せませんでした。\n";
        // An import that was saved is done, whether or not its count was seen.
        return order->dryRun ? 1 : 0;
    }
    return 0;
}
