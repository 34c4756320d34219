// The day data file, the ledger name followed by ".ekb": the item code and
// amount of all ten rows and the memo of each of the 366 days, one record a
// day, February always with 29 days. Only its bytes are made and read here;
// the disk is the ledger's files' own business (ledger_files.h).
#pragma once

#include "file_error.h"
#include "file_text.h"
#include "ledger.h"

#include <expected>
#include <string>
#include <string_view>

// The file's name for a ledger name.
std::string DataFileName(const std::string& name);

// The file's bytes for the ledger's day cells, and the reverse; fileName
// only names the file in the messages. The day cells change only when all
// 366 days were read with item codes 0..10. coding, when given, learns what
// the file was written in.
std::expected<std::string, FileError> EncodeLedgerData(const Ledger& ledger, std::string_view fileName);
std::expected<void, FileError> DecodeLedgerData(
    Ledger& ledger, std::string_view bytes, std::string_view fileName, FileCoding* coding = nullptr);
