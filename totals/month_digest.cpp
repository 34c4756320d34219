/*
 * Joins a month's non-empty memos in day order.
 */
#include "month_digest.h"

std::string MonthDigest(const Ledger& ledger, int month)
{
    std::string digest;
    // Starting at 1 keeps out slot 0, where menu2_Click stores the digest itself.
    for (int d = 1; d <= ledger.MonthDays[month]; ++d) {
        const std::string& memo = ledger.DayMemo[month][d];
        if (!memo.empty()) {
            digest += std::to_string(d) + "日\r\n" + memo + "\r\n";
        }
    }
    return digest;
}
