/*
 * Checks how CSV text is split into records, each with its fields and the number of the line it
 * starts on. Every table case is read twice, first as a whole and then record by record into one
 * reused record, and both ways must give the same fields. Separate tests cover a quote that is
 * never closed and the lookup of fields a record does not have.
 */
#include "csv_records.h"
#include "table_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Fields = std::vector<std::string>;

struct RecordCase : NamedRow {
    const char* text;
    char separator;
    std::vector<Fields> records;
    std::vector<int> lines;
};

class CsvRecordsTest : public testing::TestWithParam<RecordCase> { };

TEST_P(CsvRecordsTest, SplitsFieldsAndLines)
{
    const RecordCase& c = GetParam();
    const auto records = ReadCsvRecords(c.text, c.separator);
    ASSERT_TRUE(records.has_value()) << records.error().reason;
    std::vector<Fields> fields;
    std::vector<int> lines;
    for (const CsvRecord& r : *records) {
        fields.push_back(r.fields);
        lines.push_back(r.line);
    }
    EXPECT_EQ(fields, c.records);
    EXPECT_EQ(lines, c.lines);

    // Read one at a time into one record, whose fields keep their storage
    // from record to record, the records are the same.
    CsvRecordReader reader { c.text, c.separator };
    std::vector<Fields> reread;
    // The record is declared in the loop's head so that it lives through all rounds. The loop ends
    // at the end of the text and at an error alike; an early stop shows as missing records in the
    // comparison.
    for (CsvRecord record; reader.Next(record).value_or(false);) {
        reread.push_back(record.fields);
    }
    EXPECT_EQ(reread, c.records);
}

// A quote opens a quoted field only at the field's start: a"b keeps its quote, while "a"b reads as
// ab. A CRLF inside quotes becomes a plain line feed. A blank line is a record with one empty
// field, whereas empty text has no record at all.
INSTANTIATE_TEST_SUITE_P(Table, CsvRecordsTest,
    testing::Values(RecordCase { "plain", "a,b\r\nc,d\r\n", ',', { { "a", "b" }, { "c", "d" } }, { 1, 2 } },
        RecordCase { "lf_and_no_last_line_end", "a,b\nc", ',', { { "a", "b" }, { "c" } }, { 1, 2 } },
        RecordCase { "quoted_separator", "\"1,234\",x\r\n", ',', { { "1,234", "x" } }, { 1 } },
        RecordCase { "doubled_quote", "\"say \"\"hi\"\"\",x", ',', { { "say \"hi\"", "x" } }, { 1 } },
        RecordCase { "empty_fields", ",,\r\n", ',', { { "", "", "" } }, { 1 } },
        RecordCase { "empty_quoted_field", "\"\",a", ',', { { "", "a" } }, { 1 } },
        RecordCase { "line_break_in_quotes", "\"a\r\nb\",c\r\nd\r\n", ',', { { "a\nb", "c" }, { "d" } }, { 1, 3 } },
        RecordCase { "blank_line", "a\r\n\r\nb", ',', { { "a" }, { "" }, { "b" } }, { 1, 2, 3 } },
        RecordCase { "text_after_closing_quote", "\"a\"b,c", ',', { { "ab", "c" } }, { 1 } },
        RecordCase { "quote_inside_a_field", "a\"b,c", ',', { { "a\"b", "c" } }, { 1 } },
        RecordCase { "tab_separator", "a\tb,c\r\n", '\t', { { "a", "b,c" } }, { 1 } },
        RecordCase { "lone_cr_is_kept", "a\rb,c", ',', { { "a\rb", "c" } }, { 1 } },
        RecordCase { "fewer_fields_after_quoted_ones", "\"a\",\"b\",c\r\n\"d\"\r\n,\"\"\r\n", ',',
            { { "a", "b", "c" }, { "d" }, { "", "" } }, { 1, 2, 3 } },
        // Fields that do not stand in the text as they read are copied, several
        // in one record, more in the next than in the one before.
        RecordCase { "several_copied_fields", "\"a\"\"b\",\"c\r\nd\",e\r\n\"f\"\"\",\"g\"h,\"i\"\"\",j\r\n", ',',
            { { "a\"b", "c\nd", "e" }, { "f\"", "gh", "i\"", "j" } }, { 1, 3 } },
        RecordCase { "empty_text", "", ',', {}, {} }),
    RowName());

TEST(CsvRecordTest, AQuoteLeftOpenNamesItsLine)
{
    const auto records = ReadCsvRecords("a,b\r\nc,\"d\r\ne\r\n");
    ASSERT_FALSE(records.has_value());
    EXPECT_EQ(records.error().kind, StatementError::Kind::Malformed);
    EXPECT_EQ(records.error().line, 2);
}

TEST(CsvRecordTest, FieldPastTheEndIsEmpty)
{
    const CsvRecord record { 1, { "a", "" } };
    EXPECT_EQ(record.Field(0), "a");
    // An index past the last field gives an empty field, so short records need no length check
    // before a lookup.
    EXPECT_EQ(record.Field(5), "");
    EXPECT_FALSE(record.IsBlank());
    EXPECT_TRUE((CsvRecord { 1, { "", "" } }).IsBlank());
}

} // namespace
