// Files written on Windows by a writer that puts a quote inside a string as
// it stands: they read as they were written, and files of this program still
// read back exactly.
#include "day_file.h"
#include "file_fixture.h"
#include "ledger_load.h"
#include "ledger_save.h"
#include "startup_file.h"
#include "table_rows.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// In code page 932: 家 89 C6, 食費 90 48 94 EF, 交通費 8C F0 92 CA 94 EF,
// 映画 89 66 89 E6, 夏の空 89 C4 82 CC 8B F3.
const std::string WindowsSettings = "5,1,0,0,0,0,\"\x89\xC6\",20,\"\"\r\n"
                                    "0,0,0,0,0,0,0,0,0,0\r\n"
                                    "\"\x90\x48\x94\xEF\"\r\n"
                                    "\"TV 32\"\"\r\n"
                                    "\"\x8C\xF0\x92\xCA\x94\xEF\"\r\n";

const std::string EmptyDay = "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,\"\"\r\n";

std::string Year(const std::vector<std::pair<int, std::string>>& lines)
{
    std::vector<std::string> days(366, EmptyDay);
    for (const auto& [index, line] : lines) {
        days[index] = line;
    }
    std::string bytes;
    for (const auto& day : days) {
        bytes += day;
    }
    return bytes;
}

// 1月3日 with one entry and the memo 映画"夏の空" as a Windows writer leaves it.
const std::string WindowsMemoDay
    = "2,1800,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,\"\x89\x66\x89\xE6\"\x89\xC4\x82\xCC\x8B\xF3\"\"\r\n";

TEST(WindowsQuotesTest, ItemNameEndingInAQuoteStaysOneItem)
{
    TempFolder folder;
    PutFile(folder.path() / "x_L", WindowsSettings);
    Ledger ledger = StartedLedger();
    auto count = ReadLedgerSettings(ledger, folder.path(), "x");
    ASSERT_TRUE(count) << count.error().message;
    EXPECT_EQ(*count, 3);
    EXPECT_EQ(ledger.ItemList, (std::vector<std::string> { "食費", "TV 32\"", "交通費" }));
    EXPECT_EQ(ledger.LedgerName, "家");
    EXPECT_EQ(ledger.CurrencyText, "");
    // Saved again, the quote is doubled, and the file reads back the same.
    ASSERT_TRUE(SaveLedgerSettings(ledger, folder.path()));
    EXPECT_NE(FileBytes(folder.path() / "家_L").find("\r\n\"TV 32\"\"\"\r\n"), std::string::npos);
    Ledger again = StartedLedger();
    ASSERT_EQ(ReadLedgerSettings(again, folder.path(), "家").value(), 3);
    EXPECT_EQ(again.ItemList, ledger.ItemList);
}

TEST(WindowsQuotesTest, MemoWithBareQuotesLoadsWithTheDaysAfterIt)
{
    TempFolder folder;
    PutFile(folder.path() / "x.ekb",
        Year({ { 2, WindowsMemoDay }, { 3, "3,250,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,\"\"\r\n" } }));
    Ledger ledger = StartedLedger();
    auto read = ReadLedgerData(ledger, folder.path(), "x");
    ASSERT_TRUE(read) << read.error().message;
    EXPECT_EQ(ledger.DayMemo[1][3], "映画\"夏の空\"");
    EXPECT_EQ(ledger.EntryItem[1][3][1], 2);
    EXPECT_EQ(ledger.EntryAmount[1][3][1], 1800.0f);
    EXPECT_EQ(ledger.DayMemo[1][4], "");
    EXPECT_EQ(ledger.EntryItem[1][4][1], 3);
    EXPECT_EQ(ledger.EntryAmount[1][4][1], 250.0f);
    ledger.LedgerName = "x";
    // Saved again, the quotes are doubled and the memo reads back as it is.
    ASSERT_TRUE(SaveLedgerData(ledger, folder.path()));
    Ledger again = StartedLedger();
    ASSERT_TRUE(ReadLedgerData(again, folder.path(), ledger.LedgerName));
    EXPECT_EQ(again.DayMemo[1][3], "映画\"夏の空\"");
    EXPECT_EQ(again.EntryItem[1][4][1], 3);
}

// A memo that this program wrote with doubled quotes and that would read
// otherwise under the bare rule still reads as written: the doubled reading
// comes first and is whole.
TEST(WindowsQuotesTest, OwnFileWithQuotesBeforeCommasAndLineEndsReadsBackExactly)
{
    Ledger ledger = StartedLedger();
    ledger.DayMemo[1][3] = "a\",b";
    ledger.DayMemo[1][4] = "end\"";
    ledger.DayMemo[1][5] = "\"\r\n\"";
    ledger.DayMemo[12][31] = "\"\"";
    const std::string bytes = EncodeLedgerData(ledger, "x.ekb").value();
    Ledger loaded = StartedLedger();
    ASSERT_TRUE(DecodeLedgerData(loaded, bytes, "x.ekb"));
    EXPECT_EQ(loaded.DayMemo, ledger.DayMemo);
}

struct Refusal : NamedRow {
    std::string bytes;
    const char* reason;
};

class WindowsQuotesRefusalTest : public testing::TestWithParam<Refusal> { };

// A file that reads under neither rule names the day where it is damaged,
// not a day the wrong reading happened to reach.
TEST_P(WindowsQuotesRefusalTest, NamesTheDayWhereTheReadingWentWrong)
{
    Ledger ledger = StartedLedger();
    auto read = DecodeLedgerData(ledger, GetParam().bytes, "x.ekb");
    ASSERT_FALSE(read);
    EXPECT_NE(read.error().message.find(GetParam().reason), std::string::npos) << read.error().message;
}

INSTANTIATE_TEST_SUITE_P(Table, WindowsQuotesRefusalTest,
    testing::Values(Refusal { "bare_memo_before_a_damaged_day",
                        Year({ { 2, WindowsMemoDay }, { 64, "0,0,0,abc,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,\"\"\r\n" } }),
                        "3月5日のデータ（65行目）に数値でない値「abc」があります。" },
        Refusal { "bare_memo_in_a_file_cut_short", Year({ { 2, WindowsMemoDay } }).substr(0, 300 * EmptyDay.size()),
            "ファイルが途中で終わっています（10月26日のデータを読んでいるところ）。" },
        Refusal { "extra_item_after_a_memo", Year({ { 40, "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,\"\",\"x\"\r\n" } }),
            "2月10日のデータ（41行目）のメモのあとに余分なデータがあります。" }),
    RowName());

struct QuoteCase : NamedRow {
    QuoteRule rule;
    const char* bytes;
    std::vector<std::string> strings;
};

class QuoteRuleTest : public testing::TestWithParam<QuoteCase> { };

TEST_P(QuoteRuleTest, ReadsEachStringAsTheRuleSays)
{
    RecordReader reader(GetParam().bytes, GetParam().rule);
    for (const std::string& expected : GetParam().strings) {
        auto text = reader.ReadString();
        ASSERT_TRUE(text);
        EXPECT_EQ(*text, expected);
    }
    EXPECT_TRUE(reader.AtEnd());
}

INSTANTIATE_TEST_SUITE_P(Table, QuoteRuleTest,
    testing::Values(
        QuoteCase { "doubled_pair_is_one_quote", QuoteRule::Doubled, "\"a\"\"b\",\"c\"\r\n", { "a\"b", "c" } },
        QuoteCase { "doubled_pair_at_line_end_runs_on", QuoteRule::Doubled, "\"a\"\"\r\n\"b\"\r\n", { "a\"\r\n\"b" } },
        QuoteCase {
            "end_of_line_pair_keeps_its_quote", QuoteRule::DoubledOrEndOfLine, "\"a\"\"\r\n\"b\"\r\n", { "a\"", "b" } },
        QuoteCase { "end_of_line_pair_at_the_end_of_the_file", QuoteRule::DoubledOrEndOfLine, "\"a\"\"", { "a\"" } },
        QuoteCase { "end_of_line_rule_still_undoes_pairs", QuoteRule::DoubledOrEndOfLine,
            "\"say \"\"hi\"\"\"\r\n\"\"\r\n\"\"\"\"\r\n", { "say \"hi\"", "", "\"" } },
        QuoteCase { "end_of_line_rule_leaves_pairs_before_commas", QuoteRule::DoubledOrEndOfLine, "\"a\"\",b\"\r\n",
            { "a\",b" } },
        QuoteCase { "bare_quote_before_a_delimiter_closes", QuoteRule::Bare, "\"a\"\"\r\n\"x\"y\",\"\"\r\n",
            { "a\"", "x\"y", "" } },
        QuoteCase { "bare_rule_keeps_pairs_as_they_stand", QuoteRule::Bare, "\"a\"\"b\"\r\n", { "a\"\"b" } }),
    RowName());

TEST(WindowsQuotesTest, StartupNameWithQuotesReadsBack)
{
    TempFolder folder;
    ASSERT_TRUE(WriteStartupFile(folder.path(), 1, "TV \"32\"", 5520, 3270));
    auto record = ReadStartupFile(folder.path());
    ASSERT_TRUE(record);
    EXPECT_EQ(record->LoadName, "TV \"32\"");
}

} // namespace
