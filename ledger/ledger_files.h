// The files a ledger is kept in, as one table: the load, the save, the check
// for files changed elsewhere, the backups and the restore all go through its
// rows, so that a file the ledger gains is one more row and nothing else.
// Each row only says how the file is named, how its bytes are made from the
// model and read back, which part of a save writes it, and where the changed
// flag and the stamp of the file are kept; the disk is ledger_load.h's and
// ledger_save.h's.
#pragma once

#include "file_error.h"
#include "file_text.h"
#include "ledger.h"

#include <array>
#include <expected>
#include <string>
#include <string_view>

// Which of a ledger's files a save or a check takes.
struct LedgerFiles {
    bool data = false;
    bool settings = false;
};

inline constexpr LedgerFiles BothFiles { true, true };
inline constexpr LedgerFiles DataFile { true, false };
inline constexpr LedgerFiles SettingsFile { false, true };

struct LedgerFileRow {
    std::string (*fileName)(const std::string& ledgerName);
    // fileName only names the file in the messages.
    std::expected<std::string, FileError> (*encode)(const Ledger& ledger, std::string_view fileName);
    // Reads the bytes into scratch, which is changed only when the whole
    // file was taken; coding, when given, learns what the file was written in.
    std::expected<void, FileError> (*decode)(
        Ledger& scratch, std::string_view bytes, std::string_view fileName, FileCoding* coding);
    bool LedgerFiles::*savedWith;
    bool LedgerFileStates::*changed;
    FileStamp LedgerFileStates::*stamp;
};

// The rows in the order a save writes and a load reads them.
const std::array<LedgerFileRow, 2>& LedgerFileTable();

// The rows a save or a check of files takes, in the table's order.
template <typename Visit> void ForEachChosenFile(LedgerFiles files, Visit visit)
{
    for (const LedgerFileRow& row : LedgerFileTable()) {
        if (files.*row.savedWith) {
            visit(row);
        }
    }
}
