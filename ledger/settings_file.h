// The ledger settings file, the ledger name followed by "_L": one record of
// the ledger's settings, one of the ten rows' default item codes, then one
// record per item name, in list order, up to the end of the file.
#pragma once

#include "file_error.h"
#include "file_ops.h"
#include "file_text.h"
#include "ledger.h"

#include <expected>
#include <filesystem>
#include <string>
#include <string_view>

// The file's name for a ledger name.
std::string SettingsFileName(const std::string& name);

// Writes LedgerName + "_L" in folder from the settings and ItemList,
// replacing the old file only once the new one is whole; clears
// SettingsChanged only then.
std::expected<void, FileError> SaveLedgerSettings(Ledger& ledger, const std::filesystem::path& folder);
std::expected<void, FileError> SaveLedgerSettings(Ledger& ledger, const std::filesystem::path& folder, FileOps& ops);

// Reads loadName + "_L" from folder into the settings fields (LedgerName
// included) and ItemList, and returns the number of item names. A file with
// no item name or more than ten, a default item code above 10 or a closing
// day outside 2..28 is refused, and then nothing in the model changes. A goal
// item past the item list is read as it is: the goal then names no item. coding, when given, learns what the file was
// written in.
std::expected<int, FileError> ReadLedgerSettings(
    Ledger& ledger, const std::filesystem::path& folder, const std::string& loadName, FileCoding* coding = nullptr);

// The file's bytes, and the reverse; fileName only names the file in the
// messages.
std::expected<std::string, FileError> EncodeLedgerSettings(const Ledger& ledger, std::string_view fileName);
std::expected<int, FileError> DecodeLedgerSettings(
    Ledger& ledger, std::string_view bytes, std::string_view fileName, FileCoding* coding = nullptr);
