/*
 * Fills a ShownDayModel with text as typed into the day's boxes and checks the total and the date
 * read from it. Amounts stay text until they are added, so the table is about how text counts as a
 * number.
 */
#include "shown_day.h"
#include "table_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct TotalCase : NamedRow {
    int rowCount;
    std::vector<std::string> amounts; // rows 1.. as typed
    std::string total;
};

class DayTotalTest : public testing::TestWithParam<TotalCase> { };

TEST_P(DayTotalTest, AddsTheRowsShownAsTheLabelDid)
{
    const TotalCase& c = GetParam();
    ShownDayModel shown;
    shown.RowCount = static_cast<Byte>(c.rowCount);
    // Amounts start at rows[1], so amounts[0] is row 1 and rows[0] stays untouched. With a
    // RowCount of 5, a sixth amount lands in rows[6] and must not count.
    for (std::size_t i = 0; i < c.amounts.size(); ++i) {
        shown.rows[i + 1].amount = c.amounts[i];
    }
    EXPECT_EQ(DayTotalText(shown), c.total);
}

// The first case gives 500 + 0 + 12 = 512: text without a leading number counts as 0, and "12abc"
// as 12.
INSTANTIATE_TEST_SUITE_P(Table, DayTotalTest,
    testing::Values(TotalCase { "LeadingNumbersOnly", 5, { "500", "abc", "12abc", "", "" }, "512" },
        TotalCase { "AllEmptyIsZero", 5, {}, "0" }, TotalCase { "RefundsSubtract", 5, { "-200", "150" }, "-50" },
        TotalCase { "RowsPastTheShownOnesDoNotCount", 5, { "1", "1", "1", "1", "1", "100" }, "5" },
        TotalCase { "TenRows", 10, { "1", "2", "3", "4", "5", "6", "7", "8", "9", "10" }, "55" },
        // Each partial sum is cut to 15 digits before the next row is added:
        // two 0.4 after a 15-digit amount are each lost, not added up to 1.
        TotalCase { "PartialSumsRoundAsText", 5, { "123456789012345", "0.4", "0.4" }, "123456789012345" },
        TotalCase { "FractionsAddAsDecimals", 5, { "0.1", "0.2" }, "0.3" }),
    RowName());

TEST(ShownDayTest, DateBoxesReadAsWholeNumbers)
{
    ShownDayModel shown;
    // Empty boxes read as 0, not as an error.
    EXPECT_EQ(ShownMonthOf(shown), 0);
    shown.monthText = "5";
    shown.dayText = "12";
    EXPECT_EQ(ShownMonthOf(shown), 5);
    EXPECT_EQ(ShownDayOf(shown), 12);
}

} // namespace
