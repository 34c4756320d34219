/*
 * Runs MonthDigest over a table of memos and compares the whole text, in which a day with a memo
 * gives a heading line such as 3日 and then the memo, both ended by CRLF.
 */
#include "month_digest.h"
#include "shown_day.h"
#include "table_rows.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {

struct DigestCase : NamedRow {
    int month;
    std::map<int, std::string> memos;
    std::string digest;
};

class MonthDigestTest : public testing::TestWithParam<DigestCase> { };

TEST_P(MonthDigestTest, JoinsTheMemosInDayOrder)
{
    const DigestCase& c = GetParam();
    Ledger ledger;
    ShownDayModel shown;
    SetStartValues(ledger, shown);
    for (const auto& [day, memo] : c.memos) {
        ledger.DayMemo[c.month][day] = memo;
    }
    // A memo in the month before must stay out: for month 5 it sits on 4/1, and the row without
    // memos still expects an empty digest.
    ledger.DayMemo[c.month - 1][1] = "前の月";
    EXPECT_EQ(MonthDigest(ledger, c.month), c.digest);
}

INSTANTIATE_TEST_SUITE_P(Table, MonthDigestTest,
    testing::Values(DigestCase { "no_memos", 5, {}, "" },
        DigestCase { "days_in_order", 5, { { 12, "歯医者" }, { 3, "給料日" } }, "3日\r\n給料日\r\n12日\r\n歯医者\r\n" },
        DigestCase { "two_line_memo", 5, { { 7, "朝市\r\n卵が安い" }, { 31, "月末" } },
            "7日\r\n朝市\r\n卵が安い\r\n31日\r\n月末\r\n" },
        // The 29th of February is looked at whatever the leap-year setting says.
        DigestCase { "february_29", 2, { { 29, "閏日" } }, "29日\r\n閏日\r\n" }),
    RowName());

} // namespace
