#include "budget_json.h"
#include "csv_export.h"
#include "csv_fixture.h"

#include <gtest/gtest.h>

namespace {

std::vector<CsvRow> TableOf(const Ledger& ledger)
{
    const auto bytes = ExportCsv(ledger, { 2025, CsvEncoding::Utf8WithMark, CsvTable::ByMonth }, "家計.csv");
    EXPECT_TRUE(bytes.has_value());
    // The first three bytes are the UTF-8 byte order mark, which would otherwise become part of
    // the first cell.
    return ReadCsv(bytes->substr(3));
}

CsvRow Row(const char* name, std::vector<std::string> months, const char* year)
{
    CsvRow row { name };
    // Months left out at the end become "0": Row("食費", { "1200" }, "1200") stands for 14 cells,
    // the name, 1200, eleven zeros and the year's sum.
    months.resize(12, "0");
    row.insert(row.end(), months.begin(), months.end());
    row.push_back(year);
    return row;
}

struct TableCase {
    const char* name;
    Byte leapYear;
    std::vector<CsvRow> rows; // after the header
};

class MonthTableCsvTest : public testing::TestWithParam<TableCase> { };

// One row per item and the totals row, one column per month and the year's:
// 29 February counts only with the leap-year setting, the 31st of April
// never, and row 7 as every other row; the amount of 3 March without an item
// in its own row. The totals row is written as the item cells are, seven
// digits at most.
TEST_P(MonthTableCsvTest, ReadsAsTheMonthTotals)
{
    Ledger ledger = FixtureLedger();
    ledger.LeapYear = GetParam().leapYear;
    const std::vector<CsvRow> rows = TableOf(ledger);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0],
        Row("項目", { "1月", "2月", "3月", "4月", "5月", "6月", "7月", "8月", "9月", "10月", "11月", "12月" }, "合計"));
    EXPECT_EQ(std::vector<CsvRow>(rows.begin() + 1, rows.end()), GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(LeapYear, MonthTableCsvTest,
    testing::Values(TableCase { "CommonYear", 0,
                        { Row("食費", { "1200" }, "1200"), Row("日用品", { "350.5" }, "350.5"),
                            Row("交通費", { "880", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "1.234568E+07" },
                                "1.234656E+07"),
                            Row("（項目なし）", { "0", "0", "42" }, "42"),
                            Row("合計", { "2430.5", "0", "42", "0", "0", "0", "0", "0", "0", "0", "0", "1.234568E+07" },
                                "1.234815E+07") } },
        TableCase { "LeapYear", 1,
            { Row("食費", { "1200", "500" }, "1700"), Row("日用品", { "350.5" }, "350.5"),
                Row("交通費", { "880", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "1.234568E+07" },
                    "1.234656E+07"),
                Row("（項目なし）", { "0", "0", "42" }, "42"),
                Row("合計", { "2430.5", "500", "42", "0", "0", "0", "0", "0", "0", "0", "0", "1.234568E+07" },
                    "1.234865E+07") } }),
    [](const auto& info) { return std::string(info.param.name); });

// An amount entered without an item gets the row "（項目なし）" before the
// totals row, which counts it; so the year's total is the sum of the daily
// table's amounts.
struct NoItemCase {
    const char* name;
    int items;
};

class NoItemMonthTableTest : public testing::TestWithParam<NoItemCase> { };

TEST_P(NoItemMonthTableTest, ListsAmountsWithoutAnItem)
{
    Ledger ledger = FixtureLedger();
    ledger.ItemList.resize(static_cast<std::size_t>(GetParam().items), "予備");
    ledger.EntryAmount[12][31][10] = 0; // no amount past seven digits: the totals are exact
    ledger.EntryAmount[6][14][2] = 1520;
    ledger.EntryAmount[6][15][9] = 80;
    const std::vector<CsvRow> rows = TableOf(ledger);
    ASSERT_GE(rows.size(), 3U);
    EXPECT_EQ(rows[rows.size() - 2], Row("（項目なし）", { "0", "0", "42", "0", "0", "1600" }, "1642"));
    const CsvRow& totals = rows.back();
    ASSERT_EQ(totals.size(), 14U);
    EXPECT_EQ(totals[6], "1600");

    const auto entries = ExportCsv(ledger, { 2025, CsvEncoding::Utf8WithMark, CsvTable::Entries }, "家計.csv");
    ASSERT_TRUE(entries.has_value());
    double daily = 0;
    for (const CsvRow& row : ReadCsv(entries->substr(3))) {
        daily += row[3] == "金額" || row[3].empty() ? 0 : std::stod(row[3]);
    }
    EXPECT_EQ(std::stod(totals[13]), daily);
}

INSTANTIATE_TEST_SUITE_P(Items, NoItemMonthTableTest,
    testing::Values(NoItemCase { "three_items", 3 }, NoItemCase { "ten_items", 10 }),
    [](const auto& info) { return std::string(info.param.name); });

// Without such amounts the table has no such row.
TEST(MonthTableCsv, NoRowWithoutAmountsWithoutAnItem)
{
    Ledger ledger = FixtureLedger();
    ledger.EntryAmount[3][3][2] = 0;
    for (const CsvRow& row : TableOf(ledger)) {
        EXPECT_NE(row[0], "（項目なし）");
    }
}

} // namespace

// With the budgets, each month's column is followed by its budget and what is
// left, the year's by the year's; rows without a budget leave them empty.
TEST(MonthTableBudgetsCsvTest, EachMonthIsFollowedByItsBudgetAndWhatIsLeft)
{
    Ledger ledger = FixtureLedger();
    Budgets budgets;
    budgets.items.push_back({ "食費", { 1000, false, {} } });
    budgets.allMoney.byMonth = true;
    budgets.allMoney.months[0] = 3000;
    ASSERT_TRUE(StoreBudgets(ledger, budgets));
    const auto bytes = ExportCsv(ledger, { 2025, CsvEncoding::Utf8WithMark, CsvTable::ByMonth, true }, "家計.csv");
    ASSERT_TRUE(bytes.has_value());
    const std::vector<CsvRow> rows = ReadCsv(bytes->substr(3));
    ASSERT_EQ(rows.size(), 6u);
    const CsvRow& header = rows[0];
    ASSERT_EQ(header.size(), 1u + 12 * 3 + 3);
    EXPECT_EQ((CsvRow(header.begin(), header.begin() + 7)),
        (CsvRow { "項目", "1月", "1月予算", "1月残り", "2月", "2月予算", "2月残り" }));
    EXPECT_EQ((CsvRow(header.end() - 3, header.end())), (CsvRow { "合計", "予算", "残り" }));

    const CsvRow& food = rows[1];
    EXPECT_EQ(
        (CsvRow(food.begin(), food.begin() + 7)), (CsvRow { "食費", "1200", "1000", "-200", "0", "1000", "1000" }));
    EXPECT_EQ((CsvRow(food.end() - 3, food.end())), (CsvRow { "1200", "12000", "10800" }));
    const CsvRow& daily = rows[2];
    EXPECT_EQ((CsvRow(daily.begin(), daily.begin() + 4)), (CsvRow { "日用品", "350.5", "", "" }));
    EXPECT_EQ(daily.back(), "");
    const CsvRow& total = rows[5];
    EXPECT_EQ((CsvRow(total.begin(), total.begin() + 7)), (CsvRow { "合計", "2430.5", "3000", "569.5", "0", "", "" }));
    EXPECT_EQ((CsvRow(total.end() - 2, total.end())), (CsvRow { "3000", "569.5" }));

    // Without the option the table stays as it was.
    const auto plain = ExportCsv(ledger, { 2025, CsvEncoding::Utf8WithMark, CsvTable::ByMonth }, "家計.csv");
    ASSERT_TRUE(plain.has_value());
    EXPECT_EQ(ReadCsv(plain->substr(3))[0].size(), 14u);
}
