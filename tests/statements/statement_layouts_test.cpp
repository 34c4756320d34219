/*
 * Runs ReadStatement over whole files and checks what comes out: the layout it recognised with the
 * rows it read, or an error with a kind and a line. Fixture files cover seven card and bank
 * layouts, and short strings built in place cover malformed input. Two further tests show how far
 * down a header is looked for and which extra columns and lines are passed over. The line of a row
 * counts from 1 in the file as it stands, skipped lines included.
 */
#include "statement_layouts.h"
#include "table_rows.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using namespace std::chrono;

// Reads in binary, so that the encoding and line ends reach ReadStatement untouched. A file that
// cannot be opened gives an empty string, which the caller has to check.
std::string Fixture(const char* name)
{
    std::ifstream in(std::string(STATEMENT_FIXTURES) + "/" + name, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

// What a row says, as one comparable value.
struct Row {
    int line;
    year_month_day date;
    std::string store;
    long long amount;
    // A refund on a card keeps this false and has a negative amount; money coming into a bank
    // account sets it and keeps the amount positive.
    bool income = false;
    std::string kind = {};
    std::string rowId = {};

    // Compares the line number along with the other members, so a row counted from the wrong line
    // fails even when its text is right.
    bool operator==(const Row&) const = default;
    friend void PrintTo(const Row& r, std::ostream* os)
    {
        *os << "line " << r.line << " " << static_cast<int>(r.date.year()) << "/" << unsigned { r.date.month() } << "/"
            << unsigned { r.date.day() } << " " << r.store << " " << r.amount << (r.income ? " income" : "") << " "
            << r.kind << " " << r.rowId;
    }
};

constexpr year_month_day May(unsigned d)
{
    return year { 2026 } / 5 / d;
}

struct LayoutCase : NamedRow {
    const char* fixture;
    Layout layout;
    std::vector<Row> rows;
};

class StatementLayoutTest : public testing::TestWithParam<LayoutCase> { };

TEST_P(StatementLayoutTest, ReadsTheFixtureToItsRows)
{
    const LayoutCase& c = GetParam();
    const std::string bytes = Fixture(c.fixture);
    // Without this stop, a fixture that could not be read would show up as an unknown layout.
    ASSERT_FALSE(bytes.empty());
    const auto statement = ReadStatement(bytes);
    ASSERT_TRUE(statement.has_value()) << statement.error().line << ": " << statement.error().reason;
    EXPECT_EQ(statement->layout, c.layout);
    std::vector<Row> rows;
    for (const StatementRow& r : statement->rows)
        rows.push_back({ r.line, r.date, r.store, r.amount, r.income, r.kind, r.rowId });
    EXPECT_EQ(rows, c.rows);
}

INSTANTIATE_TEST_SUITE_P(Table, StatementLayoutTest,
    testing::Values(LayoutCase { "rakuten_card_skips_continuation", "rakuten.csv", Layout::RakutenCard,
                        { { 2, May(3), "ＶＩＳＡ国内利用　VS もくれんスーパー", 3480 },
                            { 3, May(4), "ＶＩＳＡ海外利用　VS NORTHWIND BOOKS", 2150 },
                            { 5, May(9), "さくら薬局　駅前店", 1200 }, { 6, May(12), "もくれんスーパー", -480 } } },
        LayoutCase { "smbc_card_skips_holder_and_total", "smbc.csv", Layout::SmbcCard,
            { { 2, May(2), "コンビニエンス もくれん", 540 }, { 3, May(15), "もくれん電力", 8912 },
                { 4, May(18), "喫茶①番館", 1000 }, { 5, May(20), "ほしぞら書店", -1100 } } },
        LayoutCase { "view_card_subtracts_refunds", "view.csv", Layout::ViewCard,
            { { 6, May(1), "もくれん鉄道　定期券", 12340 }, { 7, May(8), "えきなか弁当", 780 },
                { 8, May(10), "えきなか弁当", -780 } } },
        LayoutCase { "paypay_card_half_width_stores", "paypay.csv", Layout::PayPayCard,
            { { 2, May(6), "ﾓｸﾚﾝﾄﾞﾗｯｸﾞ", 1628 }, { 3, May(21), "ｶﾌｪ ﾎｼｿﾞﾗ", -450 } } },
        LayoutCase { "mufg_bank_store_and_kind", "mufg.csv", Layout::MufgBank,
            { { 2, May(1), "ﾓｸﾚﾝﾃﾞﾝｷ", 6480, false, "口座振替" },
                { 3, May(25), "ｷﾕｳﾖ ﾓｸﾚﾝｼﾖｳｼﾞ", 250000, true, "振込" },
                { 4, May(27), "ﾓｸﾚﾝ ｽｰﾊﾟｰ", 3210, false, "カード" } } },
        LayoutCase { "sbi_net_bank", "sbi.csv", Layout::SbiNetBank,
            { { 2, May(7), "デビット　もくれんストア", 2980 },
                { 3, May(25), "振込＊モクレンシヨウジ", 250000, true } } },
        LayoutCase { "japan_post_bank_after_account_lines", "yucho.csv", Layout::JapanPostBank,
            { { 9, May(2), "ＡＴＭ　もくれん", 5000, false, "カード", "1001" },
                { 10, May(10), "ヤマダ　タロウ", 12000, true, "振込", "1002" },
                { 11, May(10), "ＡＴＭ　もくれん", 5000, false, "カード", "1003" } } }),
    RowName());

// Small files that show one way a statement is malformed.
struct MalformedCase : NamedRow {
    const char* bytes;
    StatementError::Kind kind;
    // 0 when no single line is at fault, as with an unknown header; otherwise the line, counted
    // from 1.
    int line;
};

class MalformedStatementTest : public testing::TestWithParam<MalformedCase> { };

TEST_P(MalformedStatementTest, IsRefusedNamingTheLine)
{
    const auto statement = ReadStatement(GetParam().bytes);
    ASSERT_FALSE(statement.has_value());
    EXPECT_EQ(statement.error().kind, GetParam().kind);
    EXPECT_EQ(statement.error().line, GetParam().line);
    EXPECT_FALSE(statement.error().reason.empty());
}

// Both headers end in CRLF. The test of further columns relies on that when it inserts text two
// characters before the end.
constexpr const char* Rakuten = "利用日,利用店名・商品名,利用者,支払方法,利用金額,支払手数料,支払総額\r\n";
constexpr const char* Sbi = "日付,内容,出金金額(円),入金金額(円),残高(円),メモ\r\n";

INSTANTIATE_TEST_SUITE_P(Table, MalformedStatementTest,
    testing::Values(MalformedCase { "unknown_header", "日付,金額,店\r\n2026/5/1,100,店\r\n",
                        StatementError::Kind::UnknownLayout, 0 },
        MalformedCase { "header_in_another_order",
            "利用店名・商品名,利用日,利用者,支払方法,利用金額,支払手数料,支払総額\r\n",
            StatementError::Kind::UnknownLayout, 0 },
        MalformedCase { "empty_file", "", StatementError::Kind::UnknownLayout, 0 },
        MalformedCase { "bad_date",
            "利用日,利用店名・商品名,利用者,支払方法,利用金額,支払手数料,支払総額\r\n"
            "2026/5/1,店,本人,1回,100,0,100\r\n2026/15/1,店,本人,1回,100,0,100\r\n",
            StatementError::Kind::Malformed, 3 },
        MalformedCase { "bad_amount",
            "利用日,利用店名・商品名,利用者,支払方法,利用金額,支払手数料,支払総額\r\n"
            "2026/5/1,店,本人,1回,百円,0,100\r\n",
            StatementError::Kind::Malformed, 2 },
        MalformedCase { "too_few_fields",
            "利用日,利用店名・商品名,利用者,支払方法,利用金額,支払手数料,支払総額\r\n"
            "2026/5/1,店,本人\r\n",
            StatementError::Kind::Malformed, 2 },
        MalformedCase { "card_row_without_amount",
            "利用日,利用店名・商品名,利用者,支払方法,利用金額,支払手数料,支払総額\r\n2026/5/1,店,本人,1回,,0,0\r\n",
            StatementError::Kind::Malformed, 2 },
        MalformedCase { "bank_row_with_both_amounts",
            "日付,内容,出金金額(円),入金金額(円),残高(円),メモ\r\n2026/05/07,店,100,200,0,\r\n",
            StatementError::Kind::Malformed, 2 },
        MalformedCase { "bank_row_without_amount",
            "日付,内容,出金金額(円),入金金額(円),残高(円),メモ\r\n2026/05/07,店,,,0,\r\n",
            StatementError::Kind::Malformed, 2 },
        MalformedCase { "bank_row_without_date", "日付,内容,出金金額(円),入金金額(円),残高(円),メモ\r\n,店,100,,0,\r\n",
            StatementError::Kind::Malformed, 2 },
        MalformedCase { "quote_left_open",
            "日付,内容,出金金額(円),入金金額(円),残高(円),メモ\r\n2026/05/07,\"店,100\r\n",
            StatementError::Kind::Malformed, 2 },
        MalformedCase { "a_bad_row_above_a_quote_left_open",
            "日付,内容,出金金額(円),入金金額(円),残高(円),メモ\r\n2026/05/07,店,百,,0,\r\n2026/05/08,店,100,,0,\r\n"
            "2026/05/09,\"店,100\r\n",
            StatementError::Kind::Malformed, 4 },
        MalformedCase { "unknown_header_above_a_quote_left_open", "日付,金額,店\r\n2026/5/1,\"100,店\r\n",
            StatementError::Kind::Malformed, 2 },
        MalformedCase { "stray_byte",
            "日付,内容,出金金額(円),入金金額(円),残高(円),メモ\r\n2026/05/07,\x80,100,,0,\r\n",
            StatementError::Kind::Encoding, 2 }),
    RowName());

TEST(StatementLayoutRecognitionTest, AHeaderBelowTheSearchedLinesIsNotFound)
{
    std::string bytes;
    for (int i = 0; i < 20; ++i)
        bytes += "口座,1\r\n";
    bytes += Sbi;
    EXPECT_EQ(ReadStatement(bytes).error().kind, StatementError::Kind::UnknownLayout);
    EXPECT_EQ(ReadStatement(std::string("口座,1\r\n") + Sbi)->layout, Layout::SbiNetBank);
}

TEST(StatementLayoutRecognitionTest, FurtherColumnsAndBlankLinesAreIgnored)
{
    const auto statement = ReadStatement(std::string(Rakuten).insert(std::string(Rakuten).size() - 2, ",余分")
        + "\r\n2026/5/1,店,本人,1回,100,0,100,x\r\n,,,\r\n");
    ASSERT_TRUE(statement.has_value()) << statement.error().reason;
    ASSERT_EQ(statement->rows.size(), 1u);
    EXPECT_EQ(statement->rows[0].line, 3);
    EXPECT_EQ(statement->rows[0].amount, 100);
}

} // namespace
