// The ledger settings file, the ledger name followed by "_L": one record of
// the ledger's settings, one of the ten rows' default item codes, then one
// record per item name, in list order, up to the end of the file. Only its
// bytes are made and read here; the disk is the ledger's files' own business
// (ledger_files.h).
#pragma once

#include "file_error.h"
#include "file_text.h"
#include "ledger.h"

#include <expected>
#include <string>
#include <string_view>

// The file's name for a ledger name.
std::string SettingsFileName(const std::string& name);

// The file's bytes, and the reverse, which reads the settings fields
// (LedgerName included) and ItemList and returns the number of item names. A
// file with no item name or more than ten, a default item code above 10 or a
// closing day outside 2..28 is refused, and then nothing in the model
// changes. A goal item past the item list is read as it is: the goal then
// names no item. fileName only names the file in the messages; coding, when
// given, learns what the file was written in.
std::expected<std::string, FileError> EncodeLedgerSettings(const Ledger& ledger, std::string_view fileName);
std::expected<int, FileError> DecodeLedgerSettings(
    Ledger& ledger, std::string_view bytes, std::string_view fileName, FileCoding* coding = nullptr);
