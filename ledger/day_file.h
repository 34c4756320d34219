// The day data file, the ledger name followed by ".ekb": the item code and
// amount of all ten rows and the memo of each of the 366 days, one record a
// day, February always with 29 days.
#pragma once

#include "file_error.h"
#include "file_ops.h"
#include "ledger.h"

#include <expected>
#include <filesystem>
#include <string>
#include <string_view>

// The file's name for a ledger name.
std::string DataFileName(const std::string& name);

// Writes LedgerName + ".ekb" in folder, replacing the old file only once the
// new one is whole on disk; clears DataChanged only then.
std::expected<void, FileError> SaveLedgerData(Ledger& ledger, const std::filesystem::path& folder);
std::expected<void, FileError> SaveLedgerData(Ledger& ledger, const std::filesystem::path& folder, FileOps& ops);

// Reads loadName + ".ekb" from folder. The day cells change only when all
// 366 days were read with item codes 0..10, and DataStamp with them;
// DataChanged never changes.
std::expected<void, FileError> ReadLedgerData(
    Ledger& ledger, const std::filesystem::path& folder, const std::string& loadName);

// The file's bytes for the ledger's day cells, and the reverse; fileName
// only names the file in the messages.
std::expected<std::string, FileError> EncodeLedgerData(const Ledger& ledger, std::string_view fileName);
std::expected<void, FileError> DecodeLedgerData(Ledger& ledger, std::string_view bytes, std::string_view fileName);
