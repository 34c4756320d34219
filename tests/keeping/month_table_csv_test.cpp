#include "csv_export.h"
#include "csv_fixture.h"

#include <gtest/gtest.h>

namespace {

std::vector<CsvRow> TableOf(const Ledger& ledger)
{
    const auto bytes = ExportCsv(ledger, { 2025, CsvEncoding::Utf8WithMark, CsvTable::ByMonth }, "家計.csv");
    EXPECT_TRUE(bytes.has_value());
    return ReadCsv(bytes->substr(3));
}

CsvRow Row(const char* name, std::vector<std::string> months, const char* year)
{
    CsvRow row { name };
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
// never, and row 7 as every other row. The totals row is written as the item
// cells are, seven digits at most.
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
                            Row("合計", { "2430.5", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "1.234568E+07" },
                                "1.234811E+07") } },
        TableCase { "LeapYear", 1,
            { Row("食費", { "1200", "500" }, "1700"), Row("日用品", { "350.5" }, "350.5"),
                Row("交通費", { "880", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "1.234568E+07" },
                    "1.234656E+07"),
                Row("合計", { "2430.5", "500", "0", "0", "0", "0", "0", "0", "0", "0", "0", "1.234568E+07" },
                    "1.234861E+07") } }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
