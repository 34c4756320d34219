/*
 * Converts the startup record, a flag, a ledger name and two window edges, to and from its text,
 * and loads or stores that text in a given folder. ReadStartupFile loads the bytes and hands them
 * to DecodeStartupRecord; WriteStartupFile encodes first and calls StoreFile only if that worked.
 * Edges too large for an Integer do not fail a read, while an item that cannot be read does.
 */
#include "startup_file.h"

#include "file_text.h"
#include "stored_file.h"

#include <cmath>
#include <optional>

namespace {

// The edges are written as Singles and read back into 16-bit Integers,
// rounded halves to even; a window closed far out on a large second screen
// may not fit.
std::optional<Integer> AsEdge(Single twips)
{
    // Rounding comes before the range check: 32767.5 goes to the even 32768 and is refused, while
    // -32768.5 goes to -32768 and fits.
    const double whole = std::nearbyint(static_cast<double>(twips));
    if (!(whole >= -32768 && whole <= 32767)) {
        return std::nullopt;
    }
    return static_cast<Integer>(whole);
}

} // namespace

std::expected<StartupRecord, FileError> DecodeStartupRecord(std::string_view bytes)
{
    auto text = FileText::Of(bytes);
    if (!text) {
        return std::unexpected(ReadFailure(StartupFileName, text.error()));
    }
    // Its name never holds a line break, so a quote written bare at the end
    // of it reads as it was meant.
    RecordReader reader(text->Text(), QuoteRule::DoubledOrEndOfLine, text->Bytes());
    StartupRecord record;
    Single left = 0;
    Single top = 0;
    std::expected<void, ReadError> read;
    // The edges are read as Singles, not with ReadInteger, which would refuse an edge of 40000 and
    // lose the flag and the name with it.
    if (!((read = ReadInto(reader.ReadByte(), record.AutoLoad))
            && (read = ReadInto(reader.ReadString(), record.LoadName)) && (read = ReadInto(reader.ReadSingle(), left))
            && (read = ReadInto(reader.ReadSingle(), top)))) {
        return std::unexpected(ReadFailure(StartupFileName, RecordReason("起動時の設定", read.error())));
    }
    const auto savedLeft = AsEdge(left);
    const auto savedTop = AsEdge(top);
    // Both edges count or neither does: with left 40000 and top 300, SavedLeft and SavedTop both
    // stay 0.
    record.HasPosition = savedLeft && savedTop;
    if (record.HasPosition) {
        record.SavedLeft = *savedLeft;
        record.SavedTop = *savedTop;
    }
    return record;
}

std::expected<std::string, FileError> EncodeStartupRecord(Byte flag, const std::string& name, double left, double top)
{
    RecordWriter writer;
    if (auto written = writer.WriteRecord(flag, name, static_cast<Single>(left), static_cast<Single>(top)); !written) {
        // Item 2 is the name. The flag, item 1, cannot fail, so any other number is an edge that
        // is not finite.
        const std::string place = written.error().item == 2 ? "起動時に開く帳簿の名前" : "ウィンドウの位置";
        return std::unexpected(SaveFailure(StartupFileName, WriteReason(place, written.error())));
    }
    return writer.Bytes();
}

std::expected<StartupRecord, FileError> ReadStartupFile(const std::filesystem::path& folder)
{
    auto bytes = LoadFile(folder, StartupFileName);
    if (!bytes) {
        return std::unexpected(bytes.error());
    }
    return DecodeStartupRecord(*bytes);
}

std::expected<void, FileError> WriteStartupFile(
    const std::filesystem::path& folder, Byte flag, const std::string& name, double left, double top, FileOps& ops)
{
    auto bytes = EncodeStartupRecord(flag, name, left, top);
    if (!bytes) {
        return std::unexpected(bytes.error());
    }
    return StoreFile(ops, folder, StartupFileName, *bytes);
}

std::expected<void, FileError> WriteStartupFile(
    const std::filesystem::path& folder, Byte flag, const std::string& name, double left, double top)
{
    return WriteStartupFile(folder, flag, name, left, top, SystemFileOps());
}
