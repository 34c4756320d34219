/*
 * Supplies the CSV tests with a small ledger, the rows its export should have, and the means to
 * read an export back. The two fixed tables of entries and memos feed both FixtureLedger and
 * ExpectedEntryRows, so a change to them reaches the ledger and the expectation together. ReadCsv
 * splits a text strictly and reports malformed input as a test failure; Cp932ToUtf8 first turns an
 * export in the other encoding into text that can be compared.
 */
#include "csv_fixture.h"

#include "numbers.h"
#include "shown_day.h"

#include <algorithm>
#include <ctime>
#include <gtest/gtest.h>
#include <iconv.h>
#include <map>

const std::vector<FixtureEntry>& FixtureEntries()
{
    // Each row is there for an edge: 29 February exists only in leap years and 31 April in none, 3
    // March has an item with amount 0 and an amount with item code 0, and 12345678 is still exact
    // in a float, being below 2 to the 24th.
    static const std::vector<FixtureEntry> entries {
        { 1, 1, 1, 1, 1200 },
        { 1, 1, 2, 2, 350.5F },
        { 1, 15, 7, 3, 880 },
        { 2, 29, 1, 1, 500 },
        { 3, 3, 1, 2, 0 },
        { 3, 3, 2, 0, 42 },
        { 4, 31, 1, 1, 999 },
        { 12, 31, 10, 3, 12345678 },
    };
    return entries;
}

const std::vector<FixtureMemo>& FixtureMemos()
{
    // The memos of 1 January and 5 March hold commas, quotes and line breaks, which force quoting.
    // 5 March has no entries, so its memo needs a row of its own.
    static const std::vector<FixtureMemo> memos {
        { 1, 1, "初売り, \"福袋\"\r\n2行目も" },
        { 1, 15, "外食" },
        { 3, 5, "入学式\r\n\"写真\" を撮る, 家族で" },
        { 12, 31, "大みそか" },
    };
    return memos;
}

Ledger FixtureLedger()
{
    Ledger ledger;
    ShownDayModel shown;
    // Comes first, so that the fixture's own values are laid over the start values.
    SetStartValues(ledger, shown);
    ledger.LedgerName = "家計";
    ledger.ItemList = { "食費", "日用品", "交通費" };
    ledger.ClosingDay = 20;
    for (const FixtureEntry& e : FixtureEntries()) {
        ledger.EntryItem[e.month][e.day][e.row] = static_cast<Byte>(e.code);
        ledger.EntryAmount[e.month][e.day][e.row] = e.amount;
    }
    for (const FixtureMemo& m : FixtureMemos()) {
        ledger.DayMemo[m.month][m.day] = m.memo;
    }
    return ledger;
}

namespace {

// mktime moves an impossible date on to a real one: 31 April becomes 1 May, the day no longer
// matches, and the answer is false. Noon keeps a clock change from shifting the day.
bool IsDate(int year, int month, int day)
{
    std::tm t {};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = 12;
    std::tm normal = t;
    std::mktime(&normal);
    return normal.tm_mday == day && normal.tm_mon == month - 1;
}

std::string Weekday(int year, int month, int day)
{
    static const char* names[] { "日", "月", "火", "水", "木", "金", "土" };
    std::tm t {};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = 12;
    // Called for its side effect of filling in tm_wday, where 0 is Sunday as in names. 1 January
    // 2024 gives 1, Monday.
    std::mktime(&t);
    return names[t.tm_wday];
}

std::string Date(int year, int month, int day)
{
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    return text;
}

} // namespace

std::vector<CsvRow> ExpectedEntryRows(int year)
{
    const Ledger ledger = FixtureLedger();
    std::map<std::pair<int, int>, std::vector<FixtureEntry>> days;
    for (const FixtureEntry& e : FixtureEntries()) {
        days[{ e.month, e.day }].push_back(e);
    }
    for (const FixtureMemo& m : FixtureMemos()) {
        // The bare index adds the day with an empty list if it has no entries; without it a day
        // with only a memo would be missing.
        days[{ m.month, m.day }];
    }
    std::vector<CsvRow> rows { { "日付", "曜日", "項目", "金額", "メモ" } };
    for (auto& [date, entries] : days) {
        const auto [month, day] = date;
        if (!IsDate(year, month, day)) {
            continue;
        }
        std::sort(entries.begin(), entries.end(), [](auto& a, auto& b) { return a.row < b.row; });
        std::string memo = ledger.DayMemo[month][day];
        for (const FixtureEntry& e : entries) {
            // Item codes count from 1, and 0 means no item, which leaves the field empty.
            const std::string item = e.code == 0 ? "" : ledger.ItemList[static_cast<std::size_t>(e.code - 1)];
            rows.push_back({ Date(year, month, day), Weekday(year, month, day), item, AmountText(e.amount), memo });
            // The memo stands on the first row of its day alone: in 2024, 1 January gives 1200
            // with the memo and then 350.5 without it.
            memo.clear();
        }
        if (entries.empty()) {
            rows.push_back({ Date(year, month, day), Weekday(year, month, day), "", "", memo });
        }
    }
    return rows;
}

std::vector<CsvRow> ReadCsv(std::string_view text)
{
    std::vector<CsvRow> rows;
    CsvRow row;
    std::string field;
    bool quoted = false;
    bool wasQuoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // Inside quotes a doubled quote stands for one, so the second is skipped; a single one
            // closes the field. Commas and line breaks in between are plain text.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            EXPECT_TRUE(field.empty() && !wasQuoted) << "a quote inside an unquoted field at byte " << i;
            quoted = wasQuoted = true;
        } else if (c == ',') {
            row.push_back(field);
            field.clear();
            wasQuoted = false;
        } else if (c == '\r') {
            EXPECT_TRUE(i + 1 < text.size() && text[i + 1] == '\n') << "a CR without LF at byte " << i;
            row.push_back(field);
            rows.push_back(row);
            row.clear();
            field.clear();
            wasQuoted = false;
            ++i;
        } else {
            EXPECT_NE(c, '\n') << "a bare LF ends a line at byte " << i;
            field += c;
        }
    }
    EXPECT_FALSE(quoted) << "the text ends inside a quoted field";
    // A row is stored only at its CR LF, so anything left over here is a last line without its
    // end.
    EXPECT_TRUE(row.empty() && field.empty()) << "the last line has no CR LF";
    return rows;
}

std::string Cp932ToUtf8(const std::string& bytes)
{
    iconv_t cd = iconv_open("UTF-8", "CP932");
    EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1));
    // No CP932 byte grows to more than three in UTF-8, a half-width kana being the widest case, so
    // the buffer always suffices. The extra byte keeps it from being empty.
    std::string out(bytes.size() * 3 + 1, '\0');
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    char* to = out.data();
    std::size_t outLeft = out.size();
    EXPECT_NE(iconv(cd, &in, &inLeft, &to, &outLeft), static_cast<std::size_t>(-1));
    iconv_close(cd);
    // iconv lowers outLeft by what it writes. Two kanji are 4 bytes in, the buffer is 13, 7 stay
    // unused and 6 are kept.
    out.resize(out.size() - outLeft);
    return out;
}
