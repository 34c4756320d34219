#include "day_file.h"

#include "decode_file.h"
#include "ledger_name.h"

#include <vector>

namespace {

constexpr int Rows = 10;
constexpr Integer HighestItemCode = MaxItems;
constexpr std::size_t EmptyDayBytes = 44;

struct DayRecord {
    std::array<Byte, Rows + 1> item {};
    std::array<Single, Rows + 1> amount {};
    std::string memo;
};

std::string DayName(int m, int d)
{
    return std::to_string(m) + "月" + std::to_string(d) + "日";
}

// Items 2, 4, .. 20 are the amounts of rows 1 to 10; item 21 is the memo.
std::string ItemPlace(int m, int d, int item)
{
    if (item == 2 * Rows + 1) {
        return DayName(m, d) + "のメモ";
    }
    return DayName(m, d) + "の" + std::to_string((item + 1) / 2) + "行目の金額";
}

std::expected<void, WriteFault> WriteDay(RecordWriter& writer, const Ledger& ledger, int m, int d)
{
    for (int r = 1; r <= Rows; ++r) {
        writer.WriteInteger(ledger.EntryItem[m][d][r]);
        if (auto written = writer.WriteSingle(ledger.EntryAmount[m][d][r]); !written) {
            return written;
        }
    }
    if (auto written = writer.WriteString(ledger.DayMemo[m][d]); !written) {
        return written;
    }
    writer.EndRecord();
    return {};
}

std::string DayPlace(int m, int d)
{
    return DayName(m, d) + "のデータ";
}

std::expected<DayRecord, std::string> ReadDay(RecordReader& reader, int m, int d)
{
    DayRecord day;
    for (int r = 1; r <= Rows; ++r) {
        const int line = reader.Line();
        auto code = reader.ReadInteger();
        if (!code) {
            return std::unexpected(RecordReason(DayPlace(m, d), code.error()));
        }
        if (*code < 0 || *code > HighestItemCode) {
            return std::unexpected(DayPlace(m, d) + "（" + std::to_string(line) + "行目）の項目番号 "
                + std::to_string(*code) + " は 0 から 10 の範囲にありません。");
        }
        auto amount = reader.ReadSingle();
        if (!amount) {
            return std::unexpected(RecordReason(DayPlace(m, d), amount.error()));
        }
        day.item[r] = static_cast<Byte>(*code);
        day.amount[r] = *amount;
    }
    const int memoLine = reader.Line();
    auto memo = reader.ReadString();
    if (!memo) {
        return std::unexpected(RecordReason(DayPlace(m, d), memo.error()));
    }
    // The memo is the last item of a day: anything after it on its line
    // means the record is not what it seems.
    if (!reader.EndedLine()) {
        return std::unexpected(
            DayPlace(m, d) + "（" + std::to_string(memoLine) + "行目）のメモのあとに余分なデータがあります。");
    }
    day.memo = std::move(*memo);
    return day;
}

// Where a reading of the year stopped: the day counted from 0, and why.
struct YearFault {
    int day = 0;
    std::string reason;
};

std::expected<void, YearFault> ReadYear(const FileText& text, QuoteRule rule, std::vector<DayRecord>& days)
{
    RecordReader reader(text.Text(), rule, text.Bytes());
    days.clear();
    days.reserve(DaysInYearFile);
    for (int m = 1; m <= 12; ++m) {
        for (int d = 1; d <= DaysOfMonth[m]; ++d) {
            auto day = ReadDay(reader, m, d);
            if (!day) {
                return std::unexpected(YearFault { static_cast<int>(days.size()), std::move(day.error()) });
            }
            days.push_back(std::move(*day));
        }
    }
    return {};
}

// Files of this program double a quote inside a memo and always read under
// that rule. A file written on Windows holds it bare, and a memo ending in a
// quote then reads as a doubled quote that runs on into the next days; such
// a file reads under the bare rule instead, taken only when it gives the
// whole year. When neither does, the reading that got further names the
// day: the wrong reading goes astray at the quote, before the real fault.
std::expected<std::vector<DayRecord>, std::string> ReadDays(const FileText& text)
{
    std::vector<DayRecord> days;
    auto doubled = ReadYear(text, QuoteRule::Doubled, days);
    if (doubled) {
        return days;
    }
    auto bare = ReadYear(text, QuoteRule::Bare, days);
    if (bare) {
        return days;
    }
    return std::unexpected(bare.error().day > doubled.error().day ? bare.error().reason : doubled.error().reason);
}

void StoreDay(Ledger& ledger, int m, int d, DayRecord& day)
{
    for (int r = 1; r <= Rows; ++r) {
        ledger.EntryItem[m][d][r] = day.item[r];
        ledger.EntryAmount[m][d][r] = day.amount[r];
    }
    ledger.DayMemo[m][d] = std::move(day.memo);
}

} // namespace

std::string DataFileName(const std::string& name)
{
    return name + std::string(DataFileExtension);
}

std::expected<std::string, FileError> EncodeLedgerData(const Ledger& ledger, std::string_view fileName)
{
    RecordWriter writer;
    writer.Reserve(DaysInYearFile * 2 * EmptyDayBytes);
    for (int m = 1; m <= 12; ++m) {
        for (int d = 1; d <= DaysOfMonth[m]; ++d) {
            if (auto written = WriteDay(writer, ledger, m, d); !written) {
                return std::unexpected(
                    UnsavedFile(fileName, WriteReason(ItemPlace(m, d, written.error().item), written.error())));
            }
        }
    }
    return writer.TakeBytes();
}

std::expected<void, FileError> DecodeLedgerData(
    Ledger& ledger, std::string_view bytes, std::string_view fileName, FileCoding* coding)
{
    return DecodeLedgerFile<void>(
        bytes, fileName, coding, [&ledger](const FileText& text) -> std::expected<void, std::string> {
            auto days = ReadDays(text);
            if (!days) {
                return std::unexpected(std::move(days.error()));
            }
            auto next = days->begin();
            for (int m = 1; m <= 12; ++m) {
                for (int d = 1; d <= DaysOfMonth[m]; ++d) {
                    StoreDay(ledger, m, d, *next++);
                }
            }
            return {};
        });
}
