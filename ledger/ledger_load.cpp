/*
 * Turns each row of the file table into model data: the row names the file, the disk gives its
 * bytes and stamp, and the row's decoder fills the scratch model. The single-row read does the
 * work, and the whole-ledger and one-file reads call it. An interrupted save is finished before
 * each read, and stamp and held bytes are stored together, because a later save compares both to
 * decide whether a file can stay as it is.
 */
#include "ledger_load.h"

#include "day_file.h"
#include "disk_name.h"
#include "ledger_name.h"
#include "save_intent.h"
#include "settings_file.h"
#include "stored_file.h"

#include <algorithm>

namespace {

const LedgerFileRow& RowNamedBy(std::string (*fileName)(const std::string&))
{
    // The result is dereferenced unchecked, so fileName must be the very function a row of the
    // table holds.
    return *std::ranges::find(LedgerFileTable(), fileName, &LedgerFileRow::fileName);
}

} // namespace

void PutAwaySaveRecord(const std::filesystem::path& folder, const std::string& ledgerName)
{
    std::vector<std::string> fileNames;
    for (const LedgerFileRow& row : LedgerFileTable()) {
        fileNames.push_back(row.fileName(ledgerName));
    }
    FinishInterruptedSave(SystemFileOps(), folder, ledgerName, fileNames);
}

std::expected<void, FileError> ReadLedgerFile(const LedgerFileRow& row, Ledger& scratch, LedgerFileStates& states,
    const std::filesystem::path& folder, const std::string& loadName, FileCoding* coding)
{
    const std::string fileName = row.fileName(loadName);
    if (auto name = CheckLedgerName(loadName); !name) {
        return std::unexpected(ReadFailure(fileName, name.error().message));
    }
    // A save killed while it put its files in place is finished before any
    // of them is read, or the read would take a new file beside an old one.
    PutAwaySaveRecord(folder, loadName);
    // Looked for apart from the load, so that the row can tell a missing file (null) from an
    // unreadable one (the error).
    if (!row.Required() && !AnythingAt(folder / DiskFileName(folder, fileName))) {
        row.unread(scratch, states, nullptr);
        // With an empty stamp, a save without side data leaves the file alone instead of removing
        // it.
        states.*row.stamp = {};
        (states.*row.held).clear();
        return {};
    }
    FileStamp read;
    auto bytes = LoadFile(folder, fileName, read);
    if (!bytes) {
        if (row.Required()) {
            return std::unexpected(bytes.error());
        }
        row.unread(scratch, states, &bytes.error());
        states.*row.stamp = {};
        (states.*row.held).clear();
        return {};
    }
    auto decoded = row.decode(scratch, states, *bytes, fileName, coding);
    if (decoded) {
        states.*row.stamp = std::move(read);
        states.*row.held = std::move(*bytes);
    }
    return decoded;
}

std::expected<void, FileError> ReadLedger(Ledger& scratch, LedgerFileStates& states,
    const std::filesystem::path& folder, const std::string& loadName, std::vector<std::string>* utf8Files)
{
    for (const LedgerFileRow& row : LedgerFileTable()) {
        // Set afresh for each row: the side file's decoder never sets it, so a UTF-8 day file
        // cannot get the side file listed too.
        FileCoding coding = FileCoding::Cp932;
        if (auto read = ReadLedgerFile(row, scratch, states, folder, loadName, &coding); !read) {
            return read;
        }
        if (utf8Files != nullptr && coding == FileCoding::Utf8) {
            utf8Files->push_back(row.fileName(loadName));
        }
    }
    return {};
}

std::expected<void, FileError> ReadLedger(Ledger& scratch, const std::filesystem::path& folder,
    const std::string& loadName, std::vector<std::string>* utf8Files)
{
    return ReadLedger(scratch, scratch, folder, loadName, utf8Files);
}

std::expected<void, FileError> ReadLedgerData(
    Ledger& ledger, const std::filesystem::path& folder, const std::string& loadName, FileCoding* coding)
{
    return ReadLedgerFile(RowNamedBy(DataFileName), ledger, ledger, folder, loadName, coding);
}

std::expected<int, FileError> ReadLedgerSettings(
    Ledger& ledger, const std::filesystem::path& folder, const std::string& loadName, FileCoding* coding)
{
    const LedgerFileRow& row = RowNamedBy(SettingsFileName);
    if (auto read = ReadLedgerFile(row, ledger, ledger, folder, loadName, coding); !read) {
        return std::unexpected(std::move(read.error()));
    }
    // The row's decoder drops the count it was given, so it is taken from the list just read.
    return static_cast<int>(ledger.ItemList.size());
}
