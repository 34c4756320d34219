/*
 * Turns a list of renames and removals into a small text record, puts it on the disk, and replays
 * it after an interrupted save. WriteIntent stores what EncodeIntent makes; FinishInterruptedSave
 * reads it back through DecodeIntent, which gives every step or none, and touches the ledger's
 * files only once every name is known to be the ledger's own. Size and CRC-32 tie each temporary
 * to its step.
 */
#include "save_intent.h"

#include "atomic_write.h"
#include "disk_name.h"
#include "whole_file.h"

#include <algorithm>
#include <array>
#include <charconv>

#include <sys/stat.h>

namespace {

constexpr std::string_view Header = "mokuren save 1\n";
constexpr std::string_view Footer = "end\n";
constexpr std::string_view RenameWord = "rename";
constexpr std::string_view RemoveWord = "remove";
// Nothing escapes a tab or line feed, so a file name in a step must hold neither: StepOf tells the
// steps apart by their number of fields.
constexpr char Field = '\t';

// Eight tables, so that the CRC of a ledger takes eight bytes a step: the
// first is the plain byte-wise table, each next one that table applied once
// more to the one before.
using CrcTables = std::array<std::array<std::uint32_t, 256>, 8>;

// Table 0 gives the CRC change for one byte, lowest bit first. For n = 128, seven shifts bring the
// bit down to 1 and the eighth round turns it into 0xEDB88320.
CrcTables MakeCrcTables()
{
    CrcTables tables {};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) {
            c = (c & 1) != 0 ? 0xEDB88320U ^ (c >> 1) : c >> 1;
        }
        tables[0][n] = c;
    }
    for (std::size_t t = 1; t < tables.size(); ++t) {
        for (std::uint32_t n = 0; n < 256; ++n) {
            // Entry n of table t is the effect of byte n once t zero bytes have followed it, which
            // lets Crc32 combine eight lookups by XOR.
            const std::uint32_t previous = tables[t - 1][n];
            tables[t][n] = tables[0][previous & 0xFF] ^ (previous >> 8);
        }
    }
    return tables;
}

// Assembled by shifts, so the CRC does not depend on the machine's byte order or on the alignment
// of the data.
std::uint32_t LittleEndianWord(const unsigned char* bytes)
{
    return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8
        | static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

// Gives at least one field, and keeps empty ones: two tabs in a row enclose an empty field. The
// fields are views into the line, whose bytes must outlive them.
std::vector<std::string_view> Split(std::string_view line)
{
    std::vector<std::string_view> fields;
    for (std::size_t at; (at = line.find(Field)) != std::string_view::npos; line.remove_prefix(at + 1)) {
        fields.push_back(line.substr(0, at));
    }
    fields.push_back(line);
    return fields;
}

// The whole text must be the number: "12x" stops from_chars at the x and is refused, as is a value
// too large for T.
template <typename T> bool NumberOf(std::string_view text, T& value, int base)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

std::optional<IntentStep> StepOf(std::string_view line)
{
    const std::vector<std::string_view> fields = Split(line);
    IntentStep step;
    if (fields.size() == 2 && fields[0] == RemoveWord && !fields[1].empty()) {
        step.kind = IntentStep::Kind::Remove;
        step.fileName = fields[1];
        return step;
    }
    // NumberOf fills step directly, but a line refused halfway returns nothing, so no caller sees
    // a partly filled step.
    if (fields.size() == 5 && fields[0] == RenameWord && NumberOf(fields[1], step.size, 10)
        && NumberOf(fields[2], step.crc, 16) && !fields[3].empty() && !fields[4].empty()) {
        step.temporary = fields[3];
        step.fileName = fields[4];
        return step;
    }
    return std::nullopt;
}

// lstat does not follow a symbolic link, so only a regular file passes. The size is compared
// first, which spares reading and summing a file that cannot match.
bool Whole(const std::filesystem::path& temporary, const IntentStep& step)
{
    struct stat status { };
    if (lstat(temporary.c_str(), &status) != 0 || !S_ISREG(status.st_mode)
        || static_cast<std::uint64_t>(status.st_size) != step.size) {
        return false;
    }
    auto read = ReadWholeFile(temporary);
    return read && read->bytes.size() == step.size && Crc32(read->bytes) == step.crc;
}

// A rename of the intent done once more: the temporary must be one of the
// file's own, beside the file the ledger's name finally stands for. Gives
// that file, whose folder holds the rename, whether it was done now or by
// the save.
std::optional<std::filesystem::path> CompleteRename(
    FileOps& ops, const std::filesystem::path& folder, const IntentStep& step, bool& renamed)
{
    auto target = FinalTarget(folder / DiskFileName(folder, step.fileName));
    if (!target || TemporaryTarget(step.temporary) != target->filename().string()) {
        return std::nullopt;
    }
    const std::filesystem::path temporary = target->parent_path() / step.temporary;
    // A missing or damaged temporary is no error: after a finished save it is simply gone. The
    // flag is only ever set, so it tells whether any step of the record was renamed now.
    if (Whole(temporary, step) && ops.Rename(temporary, *target)) {
        renamed = true;
    }
    return *target;
}

} // namespace

std::string IntentFileName(const std::string& ledgerName)
{
    return "." + ledgerName + ".saving";
}

std::uint32_t Crc32(std::string_view bytes)
{
    // Built at the first call and shared by all later ones.
    static const CrcTables tables = MakeCrcTables();
    const auto* at = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t left = bytes.size();
    std::uint32_t c = 0xFFFFFFFFU;
    for (; left >= 8; left -= 8, at += 8) {
        // The running CRC is four bytes wide, so it mixes into the first four only. The first byte
        // has seven behind it and uses table 7, the last has none and uses table 0.
        const std::uint32_t low = c ^ LittleEndianWord(at);
        const std::uint32_t high = LittleEndianWord(at + 4);
        c = tables[7][low & 0xFF] ^ tables[6][(low >> 8) & 0xFF] ^ tables[5][(low >> 16) & 0xFF] ^ tables[4][low >> 24]
            ^ tables[3][high & 0xFF] ^ tables[2][(high >> 8) & 0xFF] ^ tables[1][(high >> 16) & 0xFF]
            ^ tables[0][high >> 24];
    }
    // The last 0 to 7 bytes go singly: 11 bytes take one step of eight and three of one.
    for (; left > 0; --left, ++at) {
        c = tables[0][(c ^ *at) & 0xFF] ^ (c >> 8);
    }
    return c ^ 0xFFFFFFFFU;
}

std::string EncodeIntent(const std::vector<IntentStep>& steps)
{
    std::string bytes(Header);
    for (const IntentStep& step : steps) {
        if (step.kind == IntentStep::Kind::Remove) {
            bytes += std::string(RemoveWord) + Field + step.fileName + "\n";
            continue;
        }
        // A 32-bit value needs at most eight hex digits. to_chars adds no terminator, so the text
        // ends at written.ptr.
        char crc[9];
        const auto written = std::to_chars(crc, crc + sizeof crc - 1, step.crc, 16);
        bytes += std::string(RenameWord) + Field + std::to_string(step.size) + Field + std::string(crc, written.ptr)
            + Field + step.temporary + Field + step.fileName + "\n";
    }
    return bytes + std::string(Footer);
}

std::optional<std::vector<IntentStep>> DecodeIntent(std::string_view bytes)
{
    // The size test keeps the length computed below from wrapping under zero.
    if (!bytes.starts_with(Header) || !bytes.ends_with(Footer) || bytes.size() < Header.size() + Footer.size()) {
        return std::nullopt;
    }
    std::string_view body = bytes.substr(Header.size(), bytes.size() - Header.size() - Footer.size());
    std::vector<IntentStep> steps;
    // A header directly followed by the footer is valid and gives an empty list, which is not the
    // same as nothing.
    while (!body.empty()) {
        const std::size_t end = body.find('\n');
        if (end == std::string_view::npos) {
            return std::nullopt;
        }
        auto step = StepOf(body.substr(0, end));
        if (!step) {
            return std::nullopt;
        }
        steps.push_back(std::move(*step));
        body.remove_prefix(end + 1);
    }
    return steps;
}

SystemResult WriteIntent(FileOps& ops, const std::filesystem::path& folder, const std::string& ledgerName,
    const std::vector<IntentStep>& steps)
{
    const std::filesystem::path path = folder / IntentFileName(ledgerName);
    auto file = ops.Overwrite(path);
    const bool made = !file;
    // When no earlier record can be written over, whatever holds the name is removed and a new
    // file made.
    if (made) {
        ops.Remove(path);
        file = ops.Create(path, std::nullopt);
        if (!file) {
            return std::unexpected(file.error());
        }
    }
    SystemResult result = ops.Write(*file, EncodeIntent(steps));
    if (result) {
        // A file written over may still hold the end of a longer, older record behind the new
        // footer, so it needs a different call from a new one.
        result = made ? ops.Flush(*file) : ops.EndHere(*file);
    }
    if (result) {
        result = ops.SyncData(*file);
    }
    // Closed on failure too, but an earlier error is the one reported.
    const SystemResult closed = ops.Close(*file);
    if (result && !closed) {
        result = closed;
    }
    if (!result) {
        ops.Remove(path);
        return result;
    }
    if (made) {
        ops.SyncFolder(folder);
    }
    return {};
}

void RemoveIntent(FileOps& ops, const std::filesystem::path& folder, const std::string& ledgerName)
{
    ops.Remove(folder / IntentFileName(ledgerName));
}

void FinishInterruptedSave(FileOps& ops, const std::filesystem::path& folder, const std::string& ledgerName,
    const std::vector<std::string>& fileNames)
{
    const std::filesystem::path path = folder / IntentFileName(ledgerName);
    struct stat status { };
    // No record means there is nothing to finish.
    if (lstat(path.c_str(), &status) != 0) {
        return;
    }
    auto read = S_ISREG(status.st_mode) ? ReadWholeFile(path) : std::unexpected(WholeFileError {});
    const auto steps = read ? DecodeIntent(read->bytes) : std::nullopt;
    const auto own
        = [&](const IntentStep& step) { return std::ranges::find(fileNames, step.fileName) != fileNames.end(); };
    // Checked for all steps before the first is done, so one foreign name stops the whole record.
    if (steps && std::ranges::all_of(*steps, own)) {
        // The removals come first in a save: they are done again only where
        // a rename shows the save was cut short.
        bool renamed = false;
        // The ledger's folder is synced in any case. A target may lie elsewhere, and its folder is
        // added once.
        std::vector<std::filesystem::path> folders { folder };
        for (const IntentStep& step : *steps) {
            if (step.kind != IntentStep::Kind::Rename) {
                continue;
            }
            if (auto target = CompleteRename(ops, folder, step, renamed);
                target && std::ranges::find(folders, target->parent_path()) == folders.end()) {
                folders.push_back(target->parent_path());
            }
        }
        // A second pass, since renamed is settled only when every rename has been tried, wherever
        // the removals stand in the list.
        for (const IntentStep& step : *steps) {
            if (renamed && step.kind == IntentStep::Kind::Remove) {
                ops.Remove(folder / DiskFileName(folder, step.fileName));
            }
        }
        // A finished save leaves its record in place and does not wait for
        // its renames to reach the disk: they last once these folders are
        // synced, and only then may the record go.
        for (const std::filesystem::path& synced : folders) {
            ops.SyncFolder(synced);
        }
    }
    // A regular record goes even when it was garbled or refused, so later loads do not meet it
    // again; anything else under that name stays.
    if (S_ISREG(status.st_mode)) {
        ops.Remove(path);
    }
}
