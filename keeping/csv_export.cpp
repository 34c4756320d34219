/*
 * Turns a ledger into the bytes of a CSV file in three steps: a table of plain text cells, one
 * UTF-8 text with quoting and line ends, then the chosen encoding. The entry list and the month
 * table share the CsvRow form, so quoting and encoding are written once for both. Budget columns
 * are added between the first two steps and only to the month table. ExportCsv returns either the
 * complete bytes or an error, which can come from reading the budgets or from code page 932.
 */
#include "csv_export.h"

#include "budget_json.h"
#include "cp932.h"
#include "csv_budgets.h"
#include "next_year.h"
#include "numbers.h"
#include "period_sums.h"

#include <algorithm>
#include <array>
#include <chrono>

namespace {

const std::string ByteOrderMark = "\xEF\xBB\xBF";
// Sunday comes first because c_encoding() counts weekdays from Sunday as 0.
const std::array<const char*, 7> WeekdayNames { "日", "月", "火", "水", "木", "金", "土" };

std::string TwoDigits(int n)
{
    return (n < 10 ? "0" : "") + std::to_string(n);
}

std::string DateText(int year, int month, int day)
{
    std::string y = std::to_string(year);
    // Pads to four digits, so year 33 becomes 0033. The size is compared first because the
    // subtraction is unsigned and would wrap for a year of five digits.
    y.insert(0, y.size() < 4 ? 4 - y.size() : 0, '0');
    return y + "-" + TwoDigits(month) + "-" + TwoDigits(day);
}

// Needs a real date of the year; EntryRows sees to that by stopping at DaysOf.
std::string WeekdayText(int year, int month, int day)
{
    const std::chrono::year_month_day date { std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
        std::chrono::day(static_cast<unsigned>(day)) };
    return WeekdayNames[std::chrono::weekday(std::chrono::sys_days(date)).c_encoding()];
}

// The leap year test is on the chosen calendar year and not on the ledger: for 2023 February ends
// at 28, even if the ledger holds something under the 29th.
int DaysOf(int year, int month)
{
    return month == 2 && !IsLeapYear(year) ? 28 : DaysOfMonth[static_cast<std::size_t>(month)];
}

void AddDayRows(const Ledger& ledger, int year, int m, int d, std::vector<CsvRow>& rows)
{
    const std::string date = DateText(year, m, d);
    const std::string weekday = WeekdayText(year, m, d);
    std::string memo = ledger.DayMemo[m][d];
    for (int r = 1; r < RowSlots; ++r) {
        const int code = ledger.EntryItem[m][d][r];
        const Single amount = ledger.EntryAmount[m][d][r];
        // Only a slot with neither item nor amount is skipped. An item with amount 0 is written,
        // and so is an amount without an item.
        if (code == 0 && amount == 0) {
            continue;
        }
        rows.push_back({ date, weekday, ItemNameOf(ledger, code), AmountText(amount), std::move(memo) });
        // A moved-from string has no defined content, so it is emptied explicitly. Later rows of
        // the day then get an empty memo, and the test after the loop sees that the memo has been
        // placed.
        memo.clear();
    }
    if (!memo.empty()) {
        rows.push_back({ date, weekday, {}, {}, std::move(memo) });
    }
}

// Every stored row counts, whatever number of rows the window shows.
constexpr int AllRows = RowSlots - 1;

// The twelve months' totals, then the year's, as the totals views show them;
// the table has no goal marks.
std::vector<PeriodSums> MonthColumns(const Ledger& ledger)
{
    std::vector<PeriodSums> columns;
    for (int m = 1; m <= 12; ++m) {
        columns.push_back(SumRanges(ledger, PeriodDays(ledger, m, PeriodKind::Month), AllRows));
    }
    columns.push_back(SumRanges(ledger, YearDays(ledger), AllRows));
    return columns;
}

// Tells two failures apart, since the user can mend only one of them: a system without a
// conversion table, and a character the code page lacks, which the message names.
std::expected<std::string, FileError> EncodeCp932(std::string_view utf8, std::string_view fileName)
{
    Cp932Encoder encoder;
    std::string bytes;
    if (auto done = encoder.Append(utf8, bytes); !done) {
        if (done.error().noConverter) {
            return std::unexpected(UnsavedFile(fileName, "この環境にはシフトJIS (CP932) の変換表がありません。"));
        }
        return std::unexpected(UnsavedFile(fileName,
            "文字「" + done.error().character
                + "」はシフトJIS (CP932) で書けません。UTF-8 を選ぶか、その文字を直してください。"));
    }
    return bytes;
}

} // namespace

std::vector<CsvRow> EntryRows(const Ledger& ledger, int year)
{
    std::vector<CsvRow> rows { { "日付", "曜日", "項目", "金額", "メモ" } };
    for (int m = 1; m <= 12; ++m) {
        const int days = DaysOf(year, m);
        for (int d = 1; d <= days; ++d) {
            AddDayRows(ledger, year, m, d, rows);
        }
    }
    return rows;
}

// The order of rows and cells is relied on by WithBudgetColumns, which finds items by row number
// and the year's total in cell 13. A row or column added here shifts both.
std::vector<CsvRow> MonthTableRows(const Ledger& ledger)
{
    const std::vector<PeriodSums> columns = MonthColumns(ledger);
    CsvRow header { "項目" };
    for (int m = 1; m <= 12; ++m) {
        header.push_back(std::to_string(m) + "月");
    }
    header.push_back("合計");
    std::vector<CsvRow> rows { header };
    const int items = static_cast<int>(std::min<std::size_t>(ledger.ItemList.size(), MaxItems));
    for (int k = 1; k <= items; ++k) {
        CsvRow row { ItemNameOf(ledger, k) };
        for (const PeriodSums& column : columns) {
            row.push_back(AmountText(column.totals[k]));
        }
        rows.push_back(std::move(row));
    }
    // What names no item gets its row as in the totals views, with ten items
    // as well: the totals row counts it either way.
    CsvRow noItem { NoItemWord };
    bool anyNoItem = false;
    for (const PeriodSums& column : columns) {
        const Single total = NoItemTotal(ledger, column);
        // The row appears if one column is not zero, even when the year is: 500 in March and -500
        // in April give a year of 0 but still need their row.
        anyNoItem = anyNoItem || total != 0;
        noItem.push_back(AmountText(total));
    }
    if (anyNoItem) {
        rows.push_back(std::move(noItem));
    }
    // The total line in the amount text of the item cells: a sum of amounts
    // each written to seven digits is no more exact than they are.
    CsvRow totals { "合計" };
    for (const PeriodSums& column : columns) {
        totals.push_back(AmountText(static_cast<Single>(column.grandTotal)));
    }
    rows.push_back(std::move(totals));
    return rows;
}

// Quotes only where the text requires it. The text a"b becomes "a""b", while a field without
// comma, quote or line break is returned unchanged.
std::string CsvField(std::string_view text)
{
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        return std::string(text);
    }
    std::string field = "\"";
    for (const char c : text) {
        field += c;
        if (c == '"') {
            field += '"';
        }
    }
    return field + "\"";
}

std::string CsvText(const std::vector<CsvRow>& rows)
{
    std::string text;
    for (const CsvRow& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            text += (i == 0 ? "" : ",") + CsvField(row[i]);
        }
        text += "\r\n";
    }
    return text;
}

std::expected<std::string, FileError> ExportCsv(
    const Ledger& ledger, const CsvChoice& choice, std::string_view fileName)
{
    std::vector<CsvRow> rows
        = choice.table == CsvTable::Entries ? EntryRows(ledger, choice.year) : MonthTableRows(ledger);
    // With the entry list the budgets flag has no effect, and the budgets are not read at all.
    if (choice.table == CsvTable::ByMonth && choice.budgets) {
        const auto budgets = BudgetsOf(ledger);
        if (!budgets) {
            return std::unexpected(UnsavedFile(fileName, budgets.error()));
        }
        rows = WithBudgetColumns(rows, ledger, *budgets);
    }
    const std::string text = CsvText(rows);
    if (choice.encoding == CsvEncoding::Cp932) {
        return EncodeCp932(text, fileName);
    }
    // Only the UTF-8 form gets the mark; the code page 932 bytes are returned above without one.
    return ByteOrderMark + text;
}
