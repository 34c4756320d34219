/*
 * Saves ledgers with SaveLedgerData, reads them back with ReadLedgerData, and checks both the
 * exact bytes on disk and the model in memory. The expected files are built as a list of 366
 * records, one per day with 29 February included, in which a test replaces single lines found
 * through DayIndex. RandomLedger fills a model from a fixed seed and ExpectSameDays compares two
 * models day by day. The failure tests share one rule: a refused read leaves the model as it was,
 * and a refused save leaves DataChanged set and whatever the folder held before.
 */
#include "file_fixture.h"
#include "ledger_load.h"
#include "ledger_save.h"
#include "table_rows.h"

#include <gtest/gtest.h>

#include <random>

#include <unistd.h>
#include <vector>

namespace {

// Ten pairs of item code and amount, then the quoted memo: 20 times two bytes, two quotes and the
// line end make 44 bytes.
const std::string EmptyDay = "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,\"\"\r\n";

int DayIndex(int m, int d)
{
    int index = d - 1;
    for (int month = 1; month < m; ++month) {
        index += DaysOfMonth[month];
    }
    return index;
}

std::string Join(const std::vector<std::string>& lines)
{
    std::string bytes;
    for (const auto& line : lines) {
        bytes += line;
    }
    return bytes;
}

// Compares real days only; slot 0 and days past a month's end are left to the tests that care.
// Amounts must match exactly, not nearly, so text that loses a bit of a float fails here. A failed
// ASSERT leaves just this function, and the calling test runs on.
void ExpectSameDays(const Ledger& a, const Ledger& b)
{
    for (int m = 1; m <= 12; ++m) {
        for (int d = 1; d <= DaysOfMonth[m]; ++d) {
            ASSERT_EQ(a.DayMemo[m][d], b.DayMemo[m][d]) << m << "/" << d;
            for (int r = 1; r <= 10; ++r) {
                ASSERT_EQ(a.EntryItem[m][d][r], b.EntryItem[m][d][r]) << m << "/" << d << " row " << r;
                ASSERT_EQ(a.EntryAmount[m][d][r], b.EntryAmount[m][d][r]) << m << "/" << d << " row " << r;
            }
        }
    }
}

// The same seed gives the same ledger within one build, so a failure can be repeated. Item codes
// cover 0 to 10, both ends included. The name is set here because the save takes its file name
// from the ledger.
Ledger RandomLedger(unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> code(0, 10);
    std::uniform_real_distribution<float> amount(-100000, 100000);
    // Besides plain text these hold what the quoting has to survive: commas, quotes at the start,
    // middle and end, line breaks inside a memo, and a memo that is nothing but one quote.
    const std::vector<std::string> memos { "", "スーパーで買い物", "a,b", "say \"hi\"", "1行目\r\n2行目\r\n", "\"",
        "～－￥①", "end\"\r\n\"", "ｶﾀｶﾅ, 半角",
        // Second bytes that look like ASCII in the file: \ | @ and the rest.
        "ソフト表示、能力十分", "ポ＝ー｜" };
    Ledger ledger = StartedLedger();
    ledger.LedgerName = "家計";
    for (int m = 1; m <= 12; ++m) {
        for (int d = 1; d <= DaysOfMonth[m]; ++d) {
            for (int r = 1; r <= 10; ++r) {
                ledger.EntryItem[m][d][r] = static_cast<Byte>(code(random));
                const float value = amount(random);
                // Rows 3, 6 and 9 get whole numbers and the others fractions, so both ways of
                // writing an amount occur on each day.
                ledger.EntryAmount[m][d][r] = r % 3 == 0 ? std::round(value) : value;
            }
            ledger.DayMemo[m][d] = memos[random() % memos.size()];
        }
    }
    return ledger;
}

TEST(DayFileTest, EmptyLedgerIs366LinesOf44Bytes)
{
    TempFolder folder;
    Ledger ledger = StartedLedger();
    ledger.LedgerName = "家計";
    // Set by hand so that the check after the save shows the save itself clearing it.
    ledger.DataChanged = true;
    ASSERT_TRUE(SaveLedgerData(ledger, folder.path()));
    EXPECT_FALSE(ledger.DataChanged);
    EXPECT_EQ(FileBytes(folder.path() / "家計.ekb"), Join(std::vector<std::string>(366, EmptyDay)));
    EXPECT_EQ(FolderNames(folder.path()), std::set<std::string> { "家計.ekb" });
}

// Pins the format in both directions against lines written out by hand, which a round trip alone
// could not do: a writer and a reader with the same mistake would still agree.
TEST(DayFileTest, WritesAndReadsTheHandWrittenFixture)
{
    Ledger ledger = StartedLedger();
    ledger.LedgerName = "家計";
    ledger.EntryItem[1][1][1] = 1;
    ledger.EntryAmount[1][1][1] = 120;
    // Row 10 is the last pair, so its values stand directly before the memo.
    ledger.EntryItem[1][1][10] = 10; // rows past the shown five are stored too
    ledger.EntryAmount[1][1][10] = -300;
    ledger.EntryItem[2][29][2] = 2; // 29 February stays although the year is no leap year
    ledger.EntryAmount[2][29][2] = 0.5f;
    ledger.DayMemo[2][29] = "食費";
    ledger.EntryAmount[12][31][1] = -0.125f;
    // The line break is stored as it is, so this one record spans two text lines, and each quote
    // in the memo is doubled: "c" becomes ""c"" inside the outer quotes.
    ledger.DayMemo[12][31] = "a,b\r\n\"c\"";
    ledger.EntryAmount[4][31][1] = 77; // past the end of April: never written
    ledger.DayMemo[3][0] = "digest"; // slot 0: never written

    std::vector<std::string> lines(366, EmptyDay);
    lines[DayIndex(1, 1)] = "1,120,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,10,-300,\"\"\r\n";
    // The memo's two characters are stored as code page 932, two bytes each, not as the UTF-8 of
    // the model.
    lines[DayIndex(2, 29)] = "0,0,2,0.5,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,\"\x90\x48\x94\xEF\"\r\n";
    lines[DayIndex(12, 31)] = "0,-0.125,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,\"a,b\r\n\"\"c\"\"\"\r\n";
    TempFolder folder;
    ASSERT_TRUE(SaveLedgerData(ledger, folder.path()));
    const std::string bytes = FileBytes(folder.path() / "家計.ekb");
    EXPECT_EQ(bytes, Join(lines));

    Ledger loaded = StartedLedger();
    // The file has an empty memo for this day, so the comparison below fails if reading leaves old
    // text standing.
    loaded.DayMemo[5][5] = "replaced";
    ASSERT_TRUE(ReadLedgerData(loaded, folder.path(), "家計"));
    ledger.EntryAmount[4][31][1] = 0;
    ExpectSameDays(ledger, loaded);
    EXPECT_EQ(loaded.EntryAmount[4][31][1], 0);
    EXPECT_EQ(loaded.DayMemo[3][0], "");
}

TEST(DayFileTest, FullRandomLedgerRoundTripsAndReadingKeepsDataChanged)
{
    TempFolder folder;
    Ledger ledger = RandomLedger(7);
    ASSERT_TRUE(SaveLedgerData(ledger, folder.path()));
    // Run with both values, since a reader that set or cleared the flag would pass with one of
    // them.
    for (bool changed : { true, false }) {
        Ledger loaded = StartedLedger();
        loaded.DataChanged = changed;
        ASSERT_TRUE(ReadLedgerData(loaded, folder.path(), "家計"));
        ExpectSameDays(ledger, loaded);
        EXPECT_EQ(loaded.DataChanged, changed);
    }
}

TEST(DayFileTest, ReadsTheFormsOfOtherWritersAndExtraRecords)
{
    std::vector<std::string> lines(366, EmptyDay);
    // Spaces before a number, a missing leading zero and exponents are accepted: -2.50E+02 reads
    // as -250. A quote inside the memo that is not doubled is kept as text, and does not end the
    // field.
    lines[0] = "  1,.5,2,1.5E-05,3,-2.50E+02,0,0,0,0,0,0,0,0,0,0,0,0,0,0,\"old \"bare\" quote\"\r\n";
    // Reading takes the 366 days and succeeds despite what follows them.
    lines.push_back("\"a stray record after the year\"\r\n");
    TempFolder folder;
    PutFile(folder.path() / "x.ekb", Join(lines));
    Ledger ledger = StartedLedger();
    ASSERT_TRUE(ReadLedgerData(ledger, folder.path(), "x"));
    EXPECT_EQ(ledger.EntryAmount[1][1][1], 0.5f);
    EXPECT_EQ(ledger.EntryAmount[1][1][2], 1.5e-5f);
    EXPECT_EQ(ledger.EntryAmount[1][1][3], -250.0f);
    EXPECT_EQ(ledger.DayMemo[1][1], "old \"bare\" quote");
}

struct BadDayFile : NamedRow {
    std::string bytes;
    // Only a part of the message; the test searches for it after checking the sentence that names
    // the file.
    const char* reason;
};

class DayFileReadFailureTest : public testing::TestWithParam<BadDayFile> { };

// The model is full of random values beforehand, so even one day taken over from the bad file
// would show. That matters most for the rows that fail at 31 December, after 365 good records.
TEST_P(DayFileReadFailureTest, LeavesTheModelAndNamesFileAndReason)
{
    TempFolder folder;
    PutFile(folder.path() / "x.ekb", GetParam().bytes);
    Ledger ledger = RandomLedger(3);
    const Ledger before = ledger;
    auto read = ReadLedgerData(ledger, folder.path(), "x");
    ASSERT_FALSE(read);
    EXPECT_NE(read.error().message.find("ファイル「x.ekb」を読み込めませんでした。\r\n"), std::string::npos)
        << read.error().message;
    EXPECT_NE(read.error().message.find(GetParam().reason), std::string::npos) << read.error().message;
    ExpectSameDays(before, ledger);
    EXPECT_EQ(FileBytes(folder.path() / "x.ekb"), GetParam().bytes);
}

// Makes a file of empty days with one record replaced. The index counts from zero and must be
// below count.
std::string WithLine(int index, const std::string& line, int count = 366)
{
    std::vector<std::string> lines(count, EmptyDay);
    lines[index] = line;
    return Join(lines);
}

// The day named is the one being read when the data gave out. 100 whole records reach 9 April (31
// + 29 + 31 = 91, plus 9), so the cut record belongs to 10 April. Codes 11 and -1 get the message
// about 0 to 10, but 40000 is refused earlier as a number out of range. In the memo with bad
// bytes, 83 5C is a proper character and 81 20 is not, as 20 cannot be a second byte.
INSTANTIATE_TEST_SUITE_P(Table, DayFileReadFailureTest,
    testing::Values(BadDayFile { "ends_after_365_days", Join(std::vector<std::string>(365, EmptyDay)),
                        "ファイルが途中で終わっています（12月31日のデータを読んでいるところ）。" },
        BadDayFile { "ends_inside_a_record", Join(std::vector<std::string>(100, EmptyDay)) + "0,0,0,",
            "ファイルが途中で終わっています（4月10日のデータを読んでいるところ）。" },
        BadDayFile { "not_a_number", WithLine(DayIndex(3, 5), "0,0,0,abc,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,\"\"\r\n"),
            "3月5日のデータ（65行目）に数値でない値「abc」があります。" },
        BadDayFile { "item_code_11", WithLine(1, "0,0,11,5,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,\"\"\r\n"),
            "1月2日のデータ（2行目）の項目番号 11 は 0 から 10 の範囲にありません。" },
        BadDayFile { "negative_item_code", WithLine(1, "-1,5,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,\"\"\r\n"),
            "項目番号 -1 は 0 から 10" },
        BadDayFile { "item_code_beyond_integer", WithLine(0, "40000,5,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,\"\"\r\n"),
            "の数値「40000」が範囲を超えています。" },
        BadDayFile { "memo_never_closed", WithLine(365, "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,\"open\r\n"),
            "ファイルが途中で終わっています（12月31日のデータを読んでいるところ）。" },
        BadDayFile { "memo_with_bytes_that_are_no_character",
            WithLine(DayIndex(2, 1), "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,\"\x83\x5C\x81\x20\"\r\n"),
            "2月1日のデータ（32行目）に Shift_JIS の文字として読めないデータがあります。" },
        BadDayFile { "empty_file", "", "ファイルが途中で終わっています（1月1日のデータを読んでいるところ）。" }),
    RowName());

TEST(DayFileTest, MissingFileFolderInItsPlaceAndBadNamesAreRefusedOnRead)
{
    TempFolder outer;
    const std::filesystem::path folder = outer.path() / "work";
    std::filesystem::create_directory(folder);
    std::filesystem::create_directory(folder / "dir.ekb");
    // A complete, readable ledger one level up: if the name were simply joined to the folder,
    // "../outside" would load it and the read would succeed.
    PutFile(outer.path() / "outside.ekb", Join(std::vector<std::string>(366, EmptyDay)));
    struct Case {
        std::string name;
        const char* reason;
    };
    for (const Case& c : { Case { "none", "ファイルが見つかりません。" },
             Case { "dir", "同じ名前のフォルダがあります。" }, Case { "../outside", "「/」を使えません" },
             Case { "", "帳簿の名前が空です。" }, Case { "..", "ファイル名に使えません" } }) {
        Ledger ledger = RandomLedger(5);
        const Ledger before = ledger;
        auto read = ReadLedgerData(ledger, folder, c.name);
        ASSERT_FALSE(read) << c.name;
        // The file is named even when the name itself is refused; for the empty name the message
        // says 「.ekb」.
        EXPECT_NE(
            read.error().message.find("ファイル「" + c.name + ".ekb」を読み込めませんでした。"), std::string::npos);
        EXPECT_NE(read.error().message.find(c.reason), std::string::npos) << read.error().message;
        ExpectSameDays(before, ledger);
    }
}

// A refusal has to come before the old file is touched: the bytes of the first save must still be
// there, with no second file beside them. The message is compared whole, because it tells the user
// the day, the character and what to do.
TEST(DayFileTest, CharacterTheFileCannotHoldRefusesTheSave)
{
    TempFolder folder;
    Ledger ledger = RandomLedger(11);
    ASSERT_TRUE(SaveLedgerData(ledger, folder.path()));
    const std::string before = FileBytes(folder.path() / "家計.ekb");
    ledger.DayMemo[3][5] = "ケーキ\xF0\x9F\x8E\x82おいしい";
    ledger.DataChanged = true;
    auto saved = SaveLedgerData(ledger, folder.path());
    ASSERT_FALSE(saved);
    EXPECT_EQ(saved.error().message,
        "ファイル「家計."
        "ekb」を保存できませんでした。\r\n3月5日のメモに、ファイルに保存できない文字「\xF0\x9F\x8E\x82」があり"
        "ます。\r\nこの文字を消すか、別の文字に置き換えてから保存してください。\r\n前に保存した内容はそのまま残っていま"
        "す。");
    EXPECT_TRUE(ledger.DataChanged);
    EXPECT_EQ(FileBytes(folder.path() / "家計.ekb"), before);
    EXPECT_EQ(FolderNames(folder.path()), std::set<std::string> { "家計.ekb" });

    // The memo is emptied first, so that the infinite amount is the sole reason left for a
    // refusal.
    ledger.DayMemo[3][5].clear();
    ledger.EntryAmount[6][2][4] = std::numeric_limits<Single>::infinity();
    saved = SaveLedgerData(ledger, folder.path());
    ASSERT_FALSE(saved);
    EXPECT_NE(saved.error().message.find("6月2日の4行目の金額が大きすぎて保存できません。"), std::string::npos);
    EXPECT_EQ(FileBytes(folder.path() / "家計.ekb"), before);
}

TEST(DayFileTest, NameThatWouldLeaveTheFolderIsRefusedOnSave)
{
    TempFolder outer;
    const std::filesystem::path folder = outer.path() / "work";
    std::filesystem::create_directory(folder);
    // The last name needs its explicit length; built from the literal alone it would end at the
    // zero byte and become the ordinary name "a".
    for (const std::string& name :
        std::vector<std::string> { "../escape", "sub/name", "", ".", "..", std::string("a\0b", 3) }) {
        Ledger ledger = StartedLedger();
        ledger.LedgerName = name;
        ledger.DataChanged = true;
        auto saved = SaveLedgerData(ledger, folder);
        ASSERT_FALSE(saved) << name;
        EXPECT_NE(saved.error().message.find("を保存できませんでした。"), std::string::npos);
        EXPECT_TRUE(ledger.DataChanged);
    }
    // Looks at the outer folder as well, where "../escape" would have put its file.
    EXPECT_EQ(FolderNames(outer.path()), std::set<std::string> { "work" });
    EXPECT_TRUE(FolderNames(folder).empty());
}

TEST(DayFileTest, FolderInPlaceOfTheFileFailsTheSaveAndLeavesNoTemporaryFile)
{
    TempFolder folder;
    std::filesystem::create_directory(folder.path() / "家計.ekb");
    Ledger ledger = StartedLedger();
    ledger.LedgerName = "家計";
    ledger.DataChanged = true;
    auto saved = SaveLedgerData(ledger, folder.path());
    ASSERT_FALSE(saved);
    EXPECT_NE(saved.error().message.find("同じ名前のフォルダがあります。"), std::string::npos) << saved.error().message;
    EXPECT_TRUE(ledger.DataChanged);
    EXPECT_EQ(FolderNames(folder.path()), std::set<std::string> { "家計.ekb" });
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "家計.ekb"));
}

TEST(DayFileTest, ReadOnlyFolderFailsTheSave)
{
    // Permission bits do not stop root, so the save would succeed there.
    if (geteuid() == 0) {
        GTEST_SKIP() << "the superuser writes into read-only folders; the failing-step tests cover this as root";
    }
    TempFolder folder;
    Ledger ledger = StartedLedger();
    ledger.LedgerName = "家計";
    ASSERT_TRUE(SaveLedgerData(ledger, folder.path()));
    const std::string before = FileBytes(folder.path() / "家計.ekb");
    // Read and execute stay, so the folder can still be entered and listed, but no entry can be
    // created or replaced in it.
    std::filesystem::permissions(
        folder.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    ledger.DayMemo[1][1] = "new";
    ledger.DataChanged = true;
    auto saved = SaveLedgerData(ledger, folder.path());
    // Restored before the checks, since a failing ASSERT returns at once and would leave the
    // folder read-only.
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_all);
    ASSERT_FALSE(saved);
    EXPECT_NE(saved.error().message.find("権限がありません。"), std::string::npos);
    EXPECT_TRUE(ledger.DataChanged);
    EXPECT_EQ(FileBytes(folder.path() / "家計.ekb"), before);
}

} // namespace
