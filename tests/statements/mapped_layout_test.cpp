/*
 * Reads statements whose layout is described by a ColumnMapping instead of being recognised from
 * the file. Each test fills a mapping, passes it with the raw bytes to ReadMappedStatement, and
 * checks the rows or the error that comes back. Amounts come either from one signed column or from
 * a spending and income pair, and a column of -1 means it is not used. MappingFault judges the
 * mapping by itself, and MappingHeader picks out the header line from the skipped ones.
 */
#include "statement_layouts.h"
#include "table_rows.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::chrono;

// A credit union's file: two lines of account data, a header, rows with
// the date as 2026年5月3日, tab-separated.
constexpr const char* UnionFile = "口座\t1234\r\n"
                                  "期間\t2026年5月\r\n"
                                  "取引日\t摘要\t出金\t入金\r\n"
                                  "2026年5月3日\tもくれん商店\t1,200\t\r\n"
                                  "\r\n"
                                  "2026年5月25日\t給与\t\t250,000\r\n";

// Columns count from 0. The three skipped lines are the two of account data and the header, and
// the single amount column is switched off because the spending and income pair takes its place.
ColumnMapping UnionMapping()
{
    ColumnMapping mapping;
    mapping.separator = '\t';
    mapping.skipLines = 3;
    mapping.dateColumn = 0;
    mapping.dateForm = DateForm::Japanese;
    mapping.storeColumn = 1;
    mapping.amountColumn = -1;
    mapping.spendingColumn = 2;
    mapping.incomeColumn = 3;
    return mapping;
}

TEST(MappedLayoutTest, ReadsTheChosenColumns)
{
    const auto statement = ReadMappedStatement(UnionFile, UnionMapping());
    ASSERT_TRUE(statement.has_value()) << statement.error().line << ": " << statement.error().reason;
    EXPECT_EQ(statement->layout, Layout::Mapped);
    ASSERT_EQ(statement->rows.size(), 2u);
    EXPECT_EQ(statement->rows[0].line, 4);
    EXPECT_EQ(statement->rows[0].date, year { 2026 } / 5 / 3);
    EXPECT_EQ(statement->rows[0].store, "もくれん商店");
    // The comma in 1,200 groups digits here, since the tab is the separator.
    EXPECT_EQ(statement->rows[0].amount, 1200);
    EXPECT_FALSE(statement->rows[0].income);
    EXPECT_EQ(statement->rows[1].line, 6);
    EXPECT_EQ(statement->rows[1].amount, 250000);
    EXPECT_TRUE(statement->rows[1].income);
    // The header is the last of the skipped lines, here the third.
    EXPECT_EQ(MappingHeader(UnionFile, UnionMapping()).value(), "取引日\t摘要\t出金\t入金");
}

TEST(MappedLayoutTest, OneAmountColumnIsACardsWithRefundsNegative)
{
    // The columns, separator and encoding stay at their defaults, which fit a comma-separated file
    // of date, store and amount in that order.
    ColumnMapping mapping;
    mapping.skipLines = 1;
    mapping.dateForm = DateForm::Dashed;
    const auto statement = ReadMappedStatement("日,店,額\n2026-05-03,店A,500\n2026-05-04,店A,-500\n", mapping);
    ASSERT_TRUE(statement.has_value()) << statement.error().reason;
    ASSERT_EQ(statement->rows.size(), 2u);
    EXPECT_EQ(statement->rows[1].amount, -500);
    // The minus sign marks a refund on the card, and only an income column makes a row income.
    EXPECT_FALSE(statement->rows[1].income);
    EXPECT_EQ(MappingHeader("日,店,額\n", mapping).value(), "日,店,額");
    // With nothing skipped there is no header line, which gives an empty text and not an error.
    mapping.skipLines = 0;
    EXPECT_EQ(MappingHeader("日,店,額\n", mapping).value(), "");
}

TEST(MappedLayoutTest, TheChosenEncodingIsUsed)
{
    ColumnMapping mapping;
    mapping.encoding = StatementEncoding::Cp932;
    // "2026/5/3,阿,100" in code page 932
    const auto statement = ReadMappedStatement("2026/5/3,\x88\xA2,100\r\n", mapping);
    ASSERT_TRUE(statement.has_value()) << statement.error().reason;
    EXPECT_EQ(statement->rows[0].store, "阿");
    mapping.encoding = StatementEncoding::Utf8;
    // The same bytes fail as UTF-8, where \x88 cannot begin a character, so the chosen encoding is
    // not replaced by a guess.
    EXPECT_EQ(ReadMappedStatement("2026/5/3,\x88\xA2,100\r\n", mapping).error().kind, StatementError::Kind::Encoding);
}

struct FaultCase : NamedRow {
    int date;
    int store;
    int amount;
    int spending;
    int income;
    int skip;
    char separator;
};

class MappingFaultTest : public testing::TestWithParam<FaultCase> { };

TEST_P(MappingFaultTest, IsRefusedBeforeReading)
{
    const FaultCase& c = GetParam();
    ColumnMapping mapping;
    mapping.dateColumn = c.date;
    mapping.storeColumn = c.store;
    mapping.amountColumn = c.amount;
    mapping.spendingColumn = c.spending;
    mapping.incomeColumn = c.income;
    mapping.skipLines = c.skip;
    mapping.separator = c.separator;
    EXPECT_TRUE(MappingFault(mapping).has_value());
    // The sample line suits columns 0, 1 and 2 with a comma, so a case such as negative_skip is
    // refused for its mapping and not for the data.
    EXPECT_FALSE(ReadMappedStatement("2026/5/3,a,1\n", mapping).has_value());
}

// Each case breaks one rule: a pair needs both its columns, they must differ, and a column number
// has an upper limit that 500 exceeds.
INSTANTIATE_TEST_SUITE_P(Table, MappingFaultTest,
    testing::Values(FaultCase { "no_date_column", -1, 1, 2, -1, -1, 0, ',' },
        FaultCase { "no_amount_column", 0, 1, -1, -1, -1, 0, ',' },
        FaultCase { "half_a_pair", 0, 1, -1, 2, -1, 0, ',' },
        FaultCase { "pair_on_one_column", 0, 1, -1, 2, 2, 0, ',' },
        FaultCase { "column_far_out", 0, 1, 500, -1, -1, 0, ',' },
        FaultCase { "negative_skip", 0, 1, 2, -1, -1, -1, ',' },
        FaultCase { "quote_as_separator", 0, 1, 2, -1, -1, 0, '"' }),
    RowName());

TEST(MappedLayoutTest, ARowThatIsNoRowNamesItsLine)
{
    ColumnMapping mapping;
    mapping.skipLines = 1;
    const auto statement = ReadMappedStatement("日,店,額\n2026/5/3,a,1\n合計,,1\n", mapping);
    ASSERT_FALSE(statement.has_value());
    EXPECT_EQ(statement.error().line, 3);
}

} // namespace
