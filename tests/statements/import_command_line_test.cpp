// The statement import with no window: a dry run lists what an import would
// do with every row and changes nothing; an import adds the rows to add,
// saves them with their record and a kept version, and a second import adds
// nothing. Every refusal leaves every file as it was, status 1.
#include "column_mappings.h"
#include "import_command_line.h"
#include "ledger_load.h"
#include "ledger_lock.h"
#include "ledger_on_disk.h"
#include "shown_day.h"
#include "side_members.h"
#include "table_rows.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// A card statement of May 2026: a continuation line that is no row, a refund,
// a store no rule knows whose name holds a comma, and a row of last year.
const std::string Card = "\xEF\xBB\xBF"
                         "利用日,利用店名・商品名,利用者,支払方法,利用金額,支払手数料,支払総額\r\n"
                         "2026/05/03,ＶＩＳＡ国内利用　VS もくれんスーパー,本人,1回払い,\"3,480\",0,\"3,480\"\r\n"
                         ",現地利用額　14.20 USD,,,,,\r\n"
                         "2026/5/9,さくら薬局,家族,1回払い,￥1200,0,1200\r\n"
                         "2026/05/12,もくれんスーパー,本人,1回払い,-480,0,-480\r\n"
                         "2026/05/13,\"本屋, 駅前\",本人,1回払い,900,0,900\r\n"
                         "2025/12/31,もくれんスーパー,本人,1回払い,100,0,100\r\n";

// Opened as binary so that CRLF line ends and the byte order mark are compared as they stand on
// disk.
std::string Bytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

void WriteBytes(const fs::path& file, const std::string& bytes)
{
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the next step reads it.
    std::ofstream(file, std::ios::binary) << bytes;
}

using Snapshot = std::map<std::string, std::string>;

// Every file below the folder with its bytes: what "nothing changed" compares.
Snapshot FilesBelow(const fs::path& folder)
{
    Snapshot files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // Names are relative to the folder, such as "帳簿/家計.ekb". A folder is entered with "/" in
        // place of bytes, so that a folder made or removed, like the one for kept versions, counts
        // as a change too.
        files[fs::relative(entry.path(), folder).string()] = entry.is_regular_file() ? Bytes(entry.path()) : "/";
    }
    return files;
}

// The names of the files made, removed or changed since before.
std::vector<std::string> ChangedSince(const Snapshot& before, const fs::path& folder)
{
    const Snapshot now = FilesBelow(folder);
    std::vector<std::string> changed;
    // The first pass finds new and altered files, but cannot see removed ones, as these are no
    // longer in the new snapshot. The second pass adds them.
    for (const auto& [name, bytes] : now) {
        if (const auto was = before.find(name); was == before.end() || was->second != bytes) {
            changed.push_back(name);
        }
    }
    for (const auto& [name, bytes] : before) {
        if (!now.contains(name)) {
            changed.push_back(name);
        }
    }
    return changed;
}

// The ledger that the tests here start from. Entries refer to its items by a number from 1, so 食費
// is 1, 日用品 is 2 and 光熱費 is 3. The two rules cover the supermarket and the pharmacy; none matches
// the bookshop, whose row therefore stays without an item.
Ledger StoredLedger()
{
    Ledger ledger;
    ShownDayModel shown;
    SetStartValues(ledger, shown);
    ledger.LedgerName = "家計";
    ledger.ItemList = { "食費", "日用品", "光熱費" };
    ledger.ClosingDay = 20;
    (void)RecordLedgerYear(ledger, 2026);
    (void)StoreSideMember(ledger, "statements",
        { { "rules",
            { { { "match", "contains" }, { "text", "スーパー" }, { "item", "食費" } },
                { { "match", "contains" }, { "text", "薬局" }, { "item", "日用品" } } } } });
    return ledger;
}

// The working folder lies inside a folder of its own, beside a ledger that
// a name reaching out of the working folder would find.
class ImportCommandLineTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        outside = dir.path().toStdString();
        folder = outside / "帳簿";
        fs::create_directory(folder);
        ASSERT_TRUE(WriteLedgerFiles(folder, StoredLedger()));
        // The third argument names the files, so this ledger lies as 外 beside the working folder,
        // exactly where "../外" leads. The refusal of that name is then about the path and not
        // about a ledger that does not exist.
        ASSERT_TRUE(WriteLedgerFiles(outside, StoredLedger(), "外"));
        WriteBytes(folder / "明細.csv", Card);
    }
    // Runs the import as the command line would and returns its exit status. Both streams are
    // emptied first, so each run is judged by its own output. The clock stands at 2026-06-01
    // 21:05:00, which fixes the time stamp in the name of a kept version.
    int Run(std::vector<std::string> args)
    {
        out.str({});
        err.str({});
        return RunStatementImport(args, folder, FixedClock(LocalTime { 2026, 6, 1, 21, 5, 0 }), out, err);
    }
    // Reads the ledger anew from disk, so the checks see what was saved. It returns a value, which
    // rules out ASSERT_TRUE here; a failed read is reported and the test goes on.
    Ledger Stored() const
    {
        Ledger ledger;
        EXPECT_TRUE(ReadLedger(ledger, folder, "家計"));
        return ledger;
    }

    // The folder and everything in it are deleted when the test object is destroyed.
    QTemporaryDir dir;
    fs::path outside;
    fs::path folder;
    std::ostringstream out;
    std::ostringstream err;
};

// Arguments added to the common ones of a dry run, and the complete text expected on standard
// output.
struct DryRunCase : NamedRow {
    std::vector<std::string> args;
    std::string listed;
};

class ImportDryRunTest : public ImportCommandLineTest, public testing::WithParamInterface<DryRunCase> { };

TEST_P(ImportDryRunTest, ListsEveryRowInFileOrderAndChangesNothing)
{
    // Taken from the outer folder, so a change to the neighbouring ledger would be noticed as
    // well.
    const Snapshot before = FilesBelow(outside);
    std::vector<std::string> args { "--import-csv", "明細.csv", "--ledger", "家計", "--dry-run" };
    args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
    EXPECT_EQ(Run(args), 0) << err.str();
    EXPECT_EQ(out.str(), GetParam().listed);
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(ChangedSince(before, outside), std::vector<std::string> {});
}

// Amounts and dates are listed in one form: "3,480" as 3480, ￥1200 as 1200, 2026/5/9 as
// 2026-05-09. The continuation line gives no row, and a store name with a comma is quoted again.
// Another year outranks a missing item: with --year 2025 the bookshop's row reads 別の年, not 項目なし. A
// row of another year still shows the item its rule gives.
INSTANTIATE_TEST_SUITE_P(Table, ImportDryRunTest,
    testing::Values(DryRunCase { { "the_ledgers_year" }, {},
                        "日付,店名,金額,項目,状態\r\n"
                        "2026-05-03,ＶＩＳＡ国内利用　VS もくれんスーパー,3480,食費,追加\r\n"
                        "2026-05-09,さくら薬局,1200,日用品,追加\r\n"
                        "2026-05-12,もくれんスーパー,-480,食費,追加\r\n"
                        "2026-05-13,\"本屋, 駅前\",900,,項目なし\r\n"
                        "2025-12-31,もくれんスーパー,100,食費,別の年\r\n" },
        DryRunCase { { "another_year_given" }, { "--year", "2025" },
            "日付,店名,金額,項目,状態\r\n"
            "2026-05-03,ＶＩＳＡ国内利用　VS もくれんスーパー,3480,食費,別の年\r\n"
            "2026-05-09,さくら薬局,1200,日用品,別の年\r\n"
            "2026-05-12,もくれんスーパー,-480,食費,別の年\r\n"
            "2026-05-13,\"本屋, 駅前\",900,,別の年\r\n"
            "2025-12-31,もくれんスーパー,100,食費,追加\r\n" },
        DryRunCase { { "qt_options_passed_over" }, { "-platform", "offscreen" },
            "日付,店名,金額,項目,状態\r\n"
            "2026-05-03,ＶＩＳＡ国内利用　VS もくれんスーパー,3480,食費,追加\r\n"
            "2026-05-09,さくら薬局,1200,日用品,追加\r\n"
            "2026-05-12,もくれんスーパー,-480,食費,追加\r\n"
            "2026-05-13,\"本屋, 駅前\",900,,項目なし\r\n"
            "2025-12-31,もくれんスーパー,100,食費,別の年\r\n" }),
    RowName());

// A file of no known layout is read by the columns the window kept for its
// header line; with none kept it is refused.
TEST_F(ImportCommandLineTest, AnotherLayoutIsReadByTheKeptMapping)
{
    // Semicolons and an unknown header: without a kept mapping the run has to fail, which shows
    // that the second run succeeds because of the mapping.
    WriteBytes(folder / "組合.csv", "日付;摘要;出金\r\n20260503;もくれんスーパー;1,200\r\n");
    EXPECT_EQ(Run({ "--import-csv", "組合.csv", "--ledger", "家計", "--dry-run" }), 1);
    EXPECT_EQ(out.str(), "");

    Ledger ledger = StoredLedger();
    // The date, store and amount columns keep their defaults, which fit the three columns of this
    // file in order. The compact form reads 20260503 as 2026-05-03, and the one line skipped is
    // the header.
    ColumnMapping mapping;
    mapping.separator = ';';
    mapping.skipLines = 1;
    mapping.dateForm = DateForm::Compact;
    ASSERT_TRUE(RememberColumnMapping(ledger, "日付;摘要;出金", mapping));
    // The import reads the ledger from disk, so the mapping has to be saved before the next run.
    ASSERT_TRUE(WriteLedgerFiles(folder, ledger));
    EXPECT_EQ(Run({ "--import-csv", "組合.csv", "--ledger", "家計", "--dry-run" }), 0) << err.str();
    EXPECT_EQ(out.str(), "日付,店名,金額,項目,状態\r\n2026-05-03,もくれんスーパー,1200,食費,追加\r\n");
}

// The entries go into their days, the record and the kept version beside
// them; afterwards the same file is listed as imported and adds nothing.
TEST_F(ImportCommandLineTest, ImportsTheRowsToAddOnceAndKeepsTheVersionBefore)
{
    // The day file as it is before the import; the kept version must equal it byte for byte.
    const std::string dayBefore = Bytes(folder / "家計.ekb");
    ASSERT_EQ(Run({ "--import-csv", "明細.csv", "--ledger", "家計" }), 0) << err.str();
    // Three of the five rows: the bookshop has no item and the last row is of 2025.
    EXPECT_EQ(out.str(), "3件を取り込みました。\n");
    EXPECT_EQ(err.str(), "");
    const Ledger stored = Stored();
    // Indexed by month, day and row within the day. The days were empty, so each entry lands in
    // row 1; items 1 and 2 are 食費 and 日用品.
    EXPECT_EQ(stored.EntryItem[5][3][1], 1);
    EXPECT_EQ(stored.EntryAmount[5][3][1], 3480);
    EXPECT_EQ(stored.EntryItem[5][9][1], 2);
    EXPECT_EQ(stored.EntryAmount[5][9][1], 1200);
    EXPECT_EQ(stored.EntryItem[5][12][1], 1);
    EXPECT_EQ(stored.EntryAmount[5][12][1], -480);
    EXPECT_EQ(stored.EntryAmount[5][13][1], 0) << "a row without an item is no entry";
    EXPECT_EQ(stored.EntryAmount[12][31][1], 0) << "a row of another year is no entry";
    // One record for each entry written. The rules live in the same side member, so storing the
    // records must leave both rules in place.
    EXPECT_EQ(SideMember(stored.Side, "statements")["imported"].size(), 3u);
    EXPECT_EQ(SideMember(stored.Side, "statements")["rules"].size(), 2u);
    // The stamp is the fixed clock's time, 2026-06-01 21:05:00.
    EXPECT_EQ(Bytes(folder / "バックアップ" / "家計_20260601-210500.ekb"), dayBefore);
    EXPECT_FALSE(fs::exists(folder / ".家計.lock")) << "the lock is given back";

    // Taken after the first import, so neither the dry run nor the second import may add anything,
    // not even another kept version.
    const Snapshot imported = FilesBelow(outside);
    ASSERT_EQ(Run({ "--import-csv", "明細.csv", "--ledger", "家計", "--dry-run" }), 0);
    EXPECT_NE(out.str().find("2026-05-09,さくら薬局,1200,日用品,取り込み済み\r\n"), std::string::npos) << out.str();
    ASSERT_EQ(Run({ "--import-csv", "明細.csv", "--ledger", "家計" }), 0) << err.str();
    EXPECT_EQ(out.str(), "0件を取り込みました。\n");
    EXPECT_EQ(ChangedSince(imported, outside), std::vector<std::string> {}) << "an import of nothing saves nothing";
}

// An entry of the day that no import put there makes the row a suspected
// duplicate, which an import passes over.
TEST_F(ImportCommandLineTest, PassesOverASuspectedDuplicate)
{
    // The typed entry stands in row 2 and row 1 is left empty. There is room for the pharmacy's
    // row, so if row 1 is still 0 afterwards, the row was passed over because of the suspicion and
    // not because the day was full.
    Ledger typed = StoredLedger();
    typed.EntryItem[5][9][2] = 2;
    typed.EntryAmount[5][9][2] = 1200;
    ASSERT_TRUE(WriteLedgerFiles(folder, typed));
    ASSERT_EQ(Run({ "--import-csv", "明細.csv", "--ledger", "家計", "--dry-run" }), 0);
    EXPECT_NE(out.str().find("2026-05-09,さくら薬局,1200,日用品,重複の疑い\r\n"), std::string::npos) << out.str();
    ASSERT_EQ(Run({ "--import-csv", "明細.csv", "--ledger", "家計" }), 0) << err.str();
    // The supermarket's purchase and its refund remain; the pharmacy's 1200 is the suspected
    // duplicate.
    EXPECT_EQ(out.str(), "2件を取り込みました。\n");
    const Ledger stored = Stored();
    EXPECT_EQ(stored.EntryAmount[5][9][1], 0);
    EXPECT_EQ(stored.EntryAmount[5][9][2], 1200);
}

// The state the folder is put into before the refused run.
enum class Before { Nothing, LedgerLocked, DayFull, NewerSideFile };

struct RefusalCase : NamedRow {
    std::vector<std::string> args;
    Before before;
    const char* message; // a part of standard error
};

class ImportRefusalTest : public ImportCommandLineTest, public testing::WithParamInterface<RefusalCase> {
protected:
    // Must run before the snapshot is taken, or its own writes would count as changes made by the
    // import.
    void Prepare(Before before)
    {
        Ledger ledger = StoredLedger();
        switch (before) {
        case Before::Nothing:
            break;
        case Before::LedgerLocked:
            // Kept in a member, because a local lock would be given back at the end of this
            // function and the import would find the ledger free.
            lock = LedgerLock::Take(QDir(QString::fromStdString(folder.string())), "家計").value();
            break;
        case Before::DayFull:
            for (int row = 1; row <= 5; ++row) {
                ledger.EntryItem[5][12][row] = 3;
                ledger.EntryAmount[5][12][row] = 100;
            }
            ASSERT_TRUE(WriteLedgerFiles(folder, ledger));
            break;
        case Before::NewerSideFile:
            // A format number of 99 makes the side file count as one of a newer version, which the
            // import must leave as it is.
            WriteBytes(folder / "家計_M.json", "{\"format\": 99}\n");
            break;
        }
    }
    // Empty except in the case of the locked ledger; it then holds the lock until the test ends.
    std::optional<LedgerLock> lock;
};

// Each case gets the same extra statement files and names the one it needs, if any.
TEST_P(ImportRefusalTest, SaysWhyOnStandardErrorAndChangesNothing)
{
    const RefusalCase& c = GetParam();
    Prepare(c.before);
    WriteBytes(folder / "形式不明.csv", "a,b,c\r\n1,2,3\r\n");
    WriteBytes(folder / "金額不明.csv",
        "利用日,利用店名・商品名,利用者,支払方法,利用金額,支払手数料,支払総額\r\n"
        "2026/05/03,もくれんスーパー,本人,1回払い,3480,0,3480\r\n"
        "2026/05/04,もくれんスーパー,本人,1回払い,abc,0,0\r\n");
    // A folder with the name of a statement: it exists, but cannot be read as a file.
    fs::create_directory(folder / "フォルダ.csv");
    // Taken after all preparation. In the locked case this includes whatever the lock has put into
    // the folder, which the refused run must not remove.
    const Snapshot before = FilesBelow(outside);
    EXPECT_EQ(Run(c.args), 1);
    // Nothing may appear on standard output, not even rows that were read before the fault.
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
    EXPECT_EQ(ChangedSince(before, outside), std::vector<std::string> {});
}

// The message parts are chosen to tell the reasons apart, since the exit status is 1 throughout. A
// ledger outside the folder is refused in a dry run as well, although that would write nothing.
INSTANTIATE_TEST_SUITE_P(Table, ImportRefusalTest,
    testing::Values(RefusalCase { { "ledger_outside_the_folder" }, { "--import-csv", "明細.csv", "--ledger", "../外" },
                        Before::Nothing, "「../外」" },
        RefusalCase { { "ledger_outside_the_folder_in_a_dry_run" },
            { "--import-csv", "明細.csv", "--ledger", "../外", "--dry-run" }, Before::Nothing, "「../外」" },
        RefusalCase { { "missing_ledger" }, { "--import-csv", "明細.csv", "--ledger", "無い帳簿" }, Before::Nothing,
            "無い帳簿.ekb" },
        RefusalCase { { "ledger_open_in_a_window" }, { "--import-csv", "明細.csv", "--ledger", "家計" },
            Before::LedgerLocked, "帳簿「家計」は別のウィンドウで開かれているため、取り込みませんでした。" },
        RefusalCase { { "missing_statement" }, { "--import-csv", "無い.csv", "--ledger", "家計" }, Before::Nothing,
            "明細のファイル「無い.csv」を読み込めませんでした。\nファイルが見つかりません。" },
        RefusalCase { { "statement_is_a_folder" }, { "--import-csv", "フォルダ.csv", "--ledger", "家計" },
            Before::Nothing, "明細のファイル「フォルダ.csv」を読み込めませんでした。" },
        RefusalCase { { "unknown_layout" }, { "--import-csv", "形式不明.csv", "--ledger", "家計", "--dry-run" },
            Before::Nothing, "明細の形式が分かりません。" },
        RefusalCase { { "malformed_line" }, { "--import-csv", "金額不明.csv", "--ledger", "家計" }, Before::Nothing,
            "明細の 3 行目を読めません。" },
        RefusalCase { { "a_day_without_room" }, { "--import-csv", "明細.csv", "--ledger", "家計" }, Before::DayFull,
            "明細の 5 行目を取り込めません。何も取り込みませんでした。" },
        RefusalCase { { "side_file_of_a_newer_version" }, { "--import-csv", "明細.csv", "--ledger", "家計" },
            Before::NewerSideFile, "家計_M.json" },
        RefusalCase { { "no_ledger_named" }, { "--import-csv", "明細.csv" }, Before::Nothing, "使い方:" },
        RefusalCase { { "no_value_after_ledger" }, { "--import-csv", "明細.csv", "--ledger" }, Before::Nothing,
            "「--ledger」のあとに値がありません。" },
        RefusalCase { { "year_of_two_digits" }, { "--import-csv", "明細.csv", "--ledger", "家計", "--year", "26" },
            Before::Nothing, "年「26」は読めません。" },
        RefusalCase { { "unknown_option" }, { "--import-csv", "明細.csv", "--ledger", "家計", "--force" },
            Before::Nothing, "「--force」は使えない指定です。" }),
    RowName());

} // namespace
