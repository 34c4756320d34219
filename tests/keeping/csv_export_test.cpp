/*
 * Checks the CSV writer from single fields up to whole files in both encodings. Exported bytes are
 * stripped of their mark or converted to UTF-8, parsed by the fixture's separate reader, and
 * compared with rows built from the fixture's tables. A second set of rows is written out by hand,
 * and the last tests cover line ends and text that code page 932 cannot hold.
 */
#include "csv_export.h"
#include "csv_fixture.h"

#include <gtest/gtest.h>

namespace {

// The UTF-8 byte order mark.
const std::string Mark = "\xEF\xBB\xBF";

struct FieldCase {
    const char* name;
    std::string text;
    std::string field;
};

class CsvFieldTest : public testing::TestWithParam<FieldCase> { };

TEST_P(CsvFieldTest, QuotesOnlyWhatNeedsIt)
{
    EXPECT_EQ(CsvField(GetParam().text), GetParam().field);
}

// A field with a comma, a quote, CR or LF is wrapped in quotes, and each quote inside is doubled.
// A field of one quote thus becomes four: two around it and two for the quote itself.
INSTANTIATE_TEST_SUITE_P(Fields, CsvFieldTest,
    testing::Values(FieldCase { "Plain", "食費", "食費" }, FieldCase { "Empty", "", "" },
        FieldCase { "Comma", "a,b", "\"a,b\"" }, FieldCase { "Quote", "6\" 定規", "\"6\"\" 定規\"" },
        FieldCase { "LineBreak", "1行目\r\n2行目", "\"1行目\r\n2行目\"" },
        FieldCase { "BareLineFeed", "a\nb", "\"a\nb\"" }, FieldCase { "BareReturn", "a\rb", "\"a\rb\"" },
        FieldCase { "OnlyQuote", "\"", "\"\"\"\"" }),
    [](const auto& info) { return std::string(info.param.name); });

struct ReadBackCase {
    const char* name;
    CsvEncoding encoding;
    int year;
};

class EntriesReadBackTest : public testing::TestWithParam<ReadBackCase> { };

// Every row a spreadsheet reads back is the fixture's day, item, amount and
// memo, in date and row order, with the chosen year's calendar.
TEST_P(EntriesReadBackTest, EveryRowIsTheLedgers)
{
    // Leap and common years are both run in each encoding, since the entry on 29 February appears
    // only in the former.
    const ReadBackCase& c = GetParam();
    // The first check must stop the test on failure, as bytes is dereferenced right after it.
    const auto bytes = ExportCsv(FixtureLedger(), { c.year, c.encoding, CsvTable::Entries }, "家計.csv");
    ASSERT_TRUE(bytes.has_value()) << bytes.error().message;
    std::string text;
    if (c.encoding == CsvEncoding::Utf8WithMark) {
        ASSERT_EQ(bytes->substr(0, 3), Mark);
        // The reader knows nothing of the mark and would take it as part of the first header
        // field, so it is cut off.
        text = bytes->substr(3);
    } else {
        // Code page 932 output starts straight with the header.
        EXPECT_NE(bytes->substr(0, 3), Mark);
        text = Cp932ToUtf8(*bytes);
    }
    EXPECT_EQ(ReadCsv(text), ExpectedEntryRows(c.year));
}

INSTANTIATE_TEST_SUITE_P(Encodings, EntriesReadBackTest,
    testing::Values(ReadBackCase { "Utf8LeapYear", CsvEncoding::Utf8WithMark, 2024 },
        ReadBackCase { "Utf8CommonYear", CsvEncoding::Utf8WithMark, 2025 },
        ReadBackCase { "Cp932LeapYear", CsvEncoding::Cp932, 2028 },
        ReadBackCase { "Cp932CommonYear", CsvEncoding::Cp932, 2026 }),
    [](const auto& info) { return std::string(info.param.name); });

struct RowCase {
    const char* name;
    int year;
    std::size_t row; // index among the read rows, header 0
    CsvRow expected;
};

class EntryRowTest : public testing::TestWithParam<RowCase> { };

// A few rows spelt out, so that the calendar, the amount text and the memo
// placement are checked against more than the fixture's own reckoning.
TEST_P(EntryRowTest, ReadsAsWritten)
{
    const RowCase& c = GetParam();
    // Goes through the text form without an encoding, so there is no mark to remove.
    const std::vector<CsvRow> rows = ReadCsv(CsvText(EntryRows(FixtureLedger(), c.year)));
    // Guards the index; a writer that drops rows fails here instead of reading past the end.
    ASSERT_GT(rows.size(), c.row);
    EXPECT_EQ(rows[c.row], c.expected);
}

// Row numbers depend on the year: row 4 is 29 February in 2024, but 3 March in 2025, where that
// day is left out. The slot for 31 April gives no row in 2025, so 31 December follows 5 March
// directly. The amount 12345678 is written with seven significant digits, as 1.234568E+07.
INSTANTIATE_TEST_SUITE_P(Rows, EntryRowTest,
    testing::Values(RowCase { "Header", 2025, 0, { "日付", "曜日", "項目", "金額", "メモ" } },
        RowCase { "MemoOnTheFirstRow", 2025, 1, { "2025-01-01", "水", "食費", "1200", "初売り, \"福袋\"\r\n2行目も" } },
        RowCase { "SecondRowWithoutMemo", 2025, 2, { "2025-01-01", "水", "日用品", "350.5", "" } },
        RowCase { "RowSeven", 2025, 3, { "2025-01-15", "水", "交通費", "880", "外食" } },
        RowCase { "LeapDay", 2024, 4, { "2024-02-29", "木", "食費", "500", "" } },
        RowCase { "NoLeapDayInACommonYear", 2025, 4, { "2025-03-03", "月", "日用品", "0", "" } },
        RowCase { "AmountWithoutItem", 2025, 5, { "2025-03-03", "月", "", "42", "" } },
        RowCase { "MemoWithoutEntries", 2025, 6, { "2025-03-05", "水", "", "", "入学式\r\n\"写真\" を撮る, 家族で" } },
        RowCase { "NoThirtyFirstOfApril", 2025, 7, { "2025-12-31", "水", "交通費", "1.234568E+07", "大みそか" } }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CsvExportTest, LinesEndWithReturnAndLineFeed)
{
    const std::string text = CsvText(EntryRows(FixtureLedger(), 2025));
    // Visits every line feed, also those inside quoted memos. The fixture's memos break lines with
    // CR LF, so the rule holds there too.
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1)) {
        // Without this, a line feed at byte 0 would make at - 1 wrap around.
        ASSERT_GT(at, 0U);
        EXPECT_EQ(text[at - 1], '\r') << "at byte " << at;
    }
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
}

TEST(CsvExportTest, CodePage932RefusesWhatItCannotHoldAndNamesIt)
{
    Ledger ledger = FixtureLedger();
    // The fixture has nothing on 1 June, so this memo is the only change to the ledger. Code page
    // 932 has no code for the emoji.
    ledger.DayMemo[6][1] = "寿司🍣";
    const auto refused = ExportCsv(ledger, { 2025, CsvEncoding::Cp932, CsvTable::Entries }, "家計.csv");
    // The export is refused as a whole, without a substitute character, and the message has to
    // name both the file and the character.
    ASSERT_FALSE(refused.has_value());
    EXPECT_NE(refused.error().message.find("家計.csv"), std::string::npos) << refused.error().message;
    EXPECT_NE(refused.error().message.find("🍣"), std::string::npos) << refused.error().message;
    // The same ledger passes as UTF-8, which shows that the encoding alone caused the refusal.
    const auto utf8 = ExportCsv(ledger, { 2025, CsvEncoding::Utf8WithMark, CsvTable::Entries }, "家計.csv");
    ASSERT_TRUE(utf8.has_value());
    EXPECT_NE(utf8->find("寿司🍣"), std::string::npos);
}

} // namespace
