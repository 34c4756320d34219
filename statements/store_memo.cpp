/*
 * Each imported row's memo line is first encoded on trial, and only a line the code page can hold
 * joins its day's memo; the others are reported by file line.
 */
#include "store_memo.h"

#include "cp932.h"
#include "look_alikes.h"

std::string StoreMemoLine(const StatementRow& row)
{
    return MapLookAlikes(row.store) + " " + std::to_string(row.amount);
}

std::vector<int> NoteStoresInMemos(Ledger& ledger, const Statement& statement, const ImportOutcome& outcome)
{
    Cp932Encoder encoder;
    std::vector<int> refused;
    std::string encoded;
    for (std::size_t index : outcome.rows) {
        const StatementRow& row = statement.rows[index];
        const std::string line = StoreMemoLine(row);
        encoded.clear();
        if (!encoder.Append(line, encoded)) {
            refused.push_back(row.line);
            continue;
        }
        const unsigned m { row.date.month() };
        const unsigned d { row.date.day() };
        std::string& memo = ledger.DayMemo[m][d];
        // A memo that does not end in a line break gets one first; the new line itself ends
        // without one.
        if (!memo.empty() && !memo.ends_with("\r\n"))
            memo += "\r\n";
        memo += line;
    }
    return refused;
}
