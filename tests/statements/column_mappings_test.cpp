// Column mappings kept in the side file by the file's header line: read back
// as they were kept, found for another download of the same bank, carried to
// next year's ledger.
#include "column_mappings.h"
#include "side_members.h"
#include "table_rows.h"

#include <gtest/gtest.h>

namespace {

// Two lines of account data, the header, then the rows, as a credit union
// might write them.
const std::string Download = "口座番号,1234567\r\n"
                             "期間,2026/05/01-2026/05/31\r\n"
                             "日付;摘要;出金;入金\r\n"
                             "2026/05/03;もくれん商店;1,200;\r\n"
                             "2026/05/25;給与;;250,000\r\n";

// Fits the Download text above: semicolons between the fields, and separate columns for money out
// (2) and money in (3). The date and store columns keep their defaults, which must stay the first
// and second column for Download to be read.
ColumnMapping PairMapping()
{
    ColumnMapping mapping;
    mapping.encoding = StatementEncoding::Utf8;
    mapping.separator = ';';
    mapping.skipLines = 3;
    // -1 stands for no single amount column; the spending and income columns take its place.
    mapping.amountColumn = -1;
    mapping.spendingColumn = 2;
    mapping.incomeColumn = 3;
    return mapping;
}

struct KeptCase : NamedRow {
    ColumnMapping mapping;
};

class ColumnMappingKeptTest : public testing::TestWithParam<KeptCase> { };

TEST_P(ColumnMappingKeptTest, ReadsBackAsKept)
{
    const ColumnMapping& kept = GetParam().mapping;
    Ledger ledger;
    // The header line is the key under which the mapping is kept and found again.
    ASSERT_TRUE(RememberColumnMapping(ledger, "日付;摘要;出金;入金", kept));
    // Keeping a mapping marks the side data as changed.
    EXPECT_TRUE(ledger.SideChanged);
    const auto mappings = ColumnMappingsOf(ledger);
    ASSERT_EQ(mappings.size(), 1u);
    const ColumnMapping& read = mappings.at("日付;摘要;出金;入金");
    // Compared field by field, so a failure names the member that was lost on the way through the
    // side data.
    EXPECT_EQ(read.encoding, kept.encoding);
    EXPECT_EQ(read.separator, kept.separator);
    EXPECT_EQ(read.skipLines, kept.skipLines);
    EXPECT_EQ(read.dateColumn, kept.dateColumn);
    EXPECT_EQ(read.dateForm, kept.dateForm);
    EXPECT_EQ(read.storeColumn, kept.storeColumn);
    EXPECT_EQ(read.amountColumn, kept.amountColumn);
    EXPECT_EQ(read.spendingColumn, kept.spendingColumn);
    EXPECT_EQ(read.incomeColumn, kept.incomeColumn);
}

ColumnMapping TabCompactCp932()
{
    ColumnMapping mapping;
    mapping.encoding = StatementEncoding::Cp932;
    mapping.separator = '\t';
    mapping.skipLines = 1;
    mapping.dateColumn = 4;
    mapping.dateForm = DateForm::Compact;
    mapping.storeColumn = 0;
    mapping.amountColumn = 7;
    return mapping;
}

ColumnMapping FoundEncodingJapaneseDates()
{
    ColumnMapping mapping = PairMapping();
    // No encoding set has to come back as not set, and not as some encoding filled in on reading.
    mapping.encoding.reset();
    mapping.dateForm = DateForm::Japanese;
    return mapping;
}

INSTANTIATE_TEST_SUITE_P(Mappings, ColumnMappingKeptTest,
    testing::Values(KeptCase { { "SpendingAndIncome" }, PairMapping() },
        KeptCase { { "TabCompactCp932" }, TabCompactCp932() },
        KeptCase { { "FoundEncodingJapaneseDates" }, FoundEncodingJapaneseDates() }),
    RowName());

TEST(ColumnMappingTest, ANextDownloadIsReadByItsHeaderThisYearAndNext)
{
    Ledger ledger;
    // With nothing kept, this header belongs to no known layout, so the later success is owed to
    // the kept mapping alone.
    EXPECT_EQ(ReadStatementOf(ledger, Download).error().kind, StatementError::Kind::UnknownLayout);
    ASSERT_TRUE(RememberColumnMapping(ledger, MappingHeader(Download, PairMapping()).value(), PairMapping()));

    const auto read = ReadStatementOf(ledger, Download);
    ASSERT_TRUE(read.has_value()) << read.error().reason;
    ASSERT_EQ(read->rows.size(), 2u);
    EXPECT_EQ(read->rows[0].store, "もくれん商店");
    // The comma in 1,200 groups digits and does not split the field, since the separator is a
    // semicolon.
    EXPECT_EQ(read->rows[0].amount, 1200);
    EXPECT_TRUE(read->rows[1].income);

    Ledger next;
    // Only the side data goes over to the new ledger, so the mapping must be part of what is
    // carried.
    next.Side = SideState(CarriedToNextYear(ledger.Side.Data(), 2027));
    EXPECT_TRUE(ColumnMappingFor(next, Download).has_value());
    // The first three column names agree, but the whole line has to match.
    EXPECT_FALSE(ColumnMappingFor(next, "日付;摘要;出金\r\n2026/05/03;店;1\r\n").has_value())
        << "another header is another bank's file";
}

TEST(ColumnMappingTest, AMappingWithoutHeaderOrWithAFaultIsNotKept)
{
    Ledger ledger;
    EXPECT_FALSE(RememberColumnMapping(ledger, "", PairMapping()));
    ColumnMapping faulty = PairMapping();
    // Spending and income both point to column 2, which makes the mapping faulty.
    faulty.incomeColumn = faulty.spendingColumn;
    EXPECT_FALSE(RememberColumnMapping(ledger, "日付;摘要;出金;入金", faulty));
    // A refusal leaves no trace: no mapping is kept and the side data does not count as changed.
    EXPECT_FALSE(ledger.SideChanged);
    EXPECT_TRUE(ColumnMappingsOf(ledger).empty());
}

} // namespace
