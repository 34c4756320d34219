/*
 * Writes the ledger's settings as records and reads them back. Both directions take the fields in
 * the same fixed order: the settings record, the default item codes, then one record per item
 * name. Decoding runs three readers one after the other into a separate LedgerSettings, stops at
 * the first refusal, and hands the result to the ledger only when all three have passed.
 */
#include "settings_file.h"

#include "decode_file.h"

namespace {

// The refusal message spells out 2 and 28 in its text, so a change of these bounds must change it
// too. Day 28 exists in every month.
constexpr Byte FirstClosingDay = 2;
constexpr Byte LastClosingDay = 28;

std::expected<void, std::string> ReadSettingsRecord(RecordReader& reader, LedgerSettings& s)
{
    std::expected<void, ReadError> read;
    // Each read leaves its outcome in read and && stops at the first failure, so read.error()
    // belongs to the field that failed. The order must match the WriteRecord call in
    // EncodeLedgerSettings.
    if (!((read = ReadInto(reader.ReadByte(), s.StartRows)) && (read = ReadInto(reader.ReadByte(), s.TargetPeriod))
            && (read = ReadInto(reader.ReadByte(), s.TargetItem))
            && (read = ReadInto(reader.ReadSingle(), s.TargetAmount))
            && (read = ReadInto(reader.ReadByte(), s.LeapYear)) && (read = ReadInto(reader.ReadByte(), s.AutoLoad))
            && (read = ReadInto(reader.ReadString(), s.LedgerName))
            && (read = ReadInto(reader.ReadByte(), s.ClosingDay))
            && (read = ReadInto(reader.ReadString(), s.CurrencyText)))) {
        return std::unexpected(RecordReason("帳簿の設定", read.error()));
    }
    if (s.ClosingDay < FirstClosingDay || s.ClosingDay > LastClosingDay) {
        return std::unexpected("〆日 " + std::to_string(s.ClosingDay) + " は 2 から 28 の範囲にありません。");
    }
    return {};
}

// Default item codes are item codes: a code above 10 would later fill a row
// with an item the ledger cannot hold.
std::expected<void, std::string> ReadDefaultItems(RecordReader& reader, LedgerSettings& s)
{
    for (Byte& code : s.DefaultItem) {
        // Taken before the read, so that the message names the line the code stood on even if
        // reading moves the reader on.
        const int line = reader.Line();
        if (auto read = ReadInto(reader.ReadByte(), code); !read) {
            return std::unexpected(RecordReason("いつも使う項目の設定", read.error()));
        }
        // Code 0 passes; 11 is refused.
        if (code > MaxItems) {
            return std::unexpected("いつも使う項目の設定（" + std::to_string(line) + "行目）の項目番号 "
                + std::to_string(code) + " は 0 から 10 の範囲にありません。");
        }
    }
    return {};
}

// The names have no count before them, so they run to the end of the file. The limit is tested
// after the loop, which lets the message give the full number found.
std::expected<void, std::string> ReadItemNames(RecordReader& reader, LedgerSettings& s)
{
    while (!reader.AtEnd()) {
        auto name = reader.ReadString();
        if (!name) {
            return std::unexpected(RecordReason("項目名", name.error()));
        }
        s.ItemList.push_back(std::move(*name));
    }
    if (s.ItemList.empty()) {
        return std::unexpected(std::string("項目名が一つもありません。"));
    }
    if (s.ItemList.size() > MaxItems) {
        return std::unexpected("項目名が " + std::to_string(s.ItemList.size()) + " 個あります。項目は 10 個までです。");
    }
    return {};
}

// Names the field that could not be written by its place in the record, counted from 1. Bytes
// cannot fail, which leaves the amount at 4, the ledger name at 7 and the currency text at 9, the
// default case.
std::string SettingsPlace(int item)
{
    switch (item) {
    case 4:
        return "目標金額";
    case 7:
        return "帳簿の名前";
    default:
        return "通貨の単位";
    }
}

} // namespace

std::string SettingsFileName(const std::string& name)
{
    return name + "_L";
}

std::expected<std::string, FileError> EncodeLedgerSettings(const Ledger& ledger, std::string_view fileName)
{
    RecordWriter writer;
    if (auto written = writer.WriteRecord(ledger.StartRows, ledger.TargetPeriod, ledger.TargetItem, ledger.TargetAmount,
            ledger.LeapYear, ledger.AutoLoad, ledger.LedgerName, ledger.ClosingDay, ledger.CurrencyText);
        !written) {
        return std::unexpected(
            UnsavedFile(fileName, WriteReason(SettingsPlace(written.error().item), written.error())));
    }
    // All the codes share one record, so EndRecord comes after the loop. WriteByte reports no
    // failure, hence no check.
    for (Byte code : ledger.DefaultItem) {
        writer.WriteByte(code);
    }
    writer.EndRecord();
    for (std::size_t i = 0; i < ledger.ItemList.size(); ++i) {
        if (auto written = writer.WriteRecord(ledger.ItemList[i]); !written) {
            // The index counts from 0, the message from 1: the first name is item 1.
            const std::string place = std::to_string(i + 1) + "番目の項目「" + ledger.ItemList[i] + "」の名前";
            return std::unexpected(UnsavedFile(fileName, WriteReason(place, written.error())));
        }
    }
    return writer.Bytes();
}

std::expected<int, FileError> DecodeLedgerSettings(
    Ledger& ledger, std::string_view bytes, std::string_view fileName, FileCoding* coding)
{
    return DecodeLedgerFile<int>(
        bytes, fileName, coding, [&ledger](const FileText& text) -> std::expected<int, std::string> {
            // Its strings never hold a line break, so a quote written bare at
            // the end of a name reads as it was meant.
            RecordReader reader(text.Text(), QuoteRule::DoubledOrEndOfLine, text.Bytes());
            LedgerSettings settings;
            std::expected<void, std::string> read;
            if (!((read = ReadSettingsRecord(reader, settings)) && (read = ReadDefaultItems(reader, settings))
                    && (read = ReadItemNames(reader, settings)))) {
                return std::unexpected(std::move(read.error()));
            }
            // Counted before the move below, which takes the list out of settings.
            const int count = static_cast<int>(settings.ItemList.size());
            // Replaces only the settings part of the ledger; its other data stays as it was.
            static_cast<LedgerSettings&>(ledger) = std::move(settings);
            return count;
        });
}
