// The files a ledger is kept in, as one table: the load, the save, the check
// for files changed elsewhere, the backups and the restore all go through its
// rows, so that a file the ledger gains is one more row and nothing else.
// Each row only says how the file is named, how its bytes are made from the
// model and read back, which part of a save writes it, and where the changed
// flag, the stamp and the bytes of the file are kept; the disk is ledger_load.h's and
// ledger_save.h's.
#pragma once

#include "clock.h"
#include "file_error.h"
#include "file_ops.h"
#include "file_text.h"
#include "ledger.h"

#include <array>
#include <expected>
#include <filesystem>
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

// What one save does with a file: replaces it with the model's bytes, leaves
// it as it is, or removes it (the model holds nothing for it any more).
enum class SaveAction { Write, Leave, Remove };

// Where a save happens, for a row that does more than write its bytes.
struct SaveContext {
    const std::filesystem::path& folder;
    FileOps& ops;
    LocalTime now;
};

struct LedgerFileRow {
    std::string (*fileName)(const std::string& ledgerName);
    // fileName only names the file in the messages.
    std::expected<std::string, FileError> (*encode)(const Ledger& ledger, std::string_view fileName);
    // Reads the bytes into scratch and what the file's state records of
    // them into states; scratch is changed only when the whole file was
    // taken. coding, when given, learns what the file was written in.
    std::expected<void, FileError> (*decode)(Ledger& scratch, LedgerFileStates& states, std::string_view bytes,
        std::string_view fileName, FileCoding* coding);
    // Null for a file every ledger has, whose failed read fails the load.
    // Else the file may be missing (why is null) or unreadable without
    // stopping the load, and this says so in scratch and states.
    void (*unread)(Ledger& scratch, LedgerFileStates& states, const FileError* why);
    // Null when every save writes the file; else what this save does with it.
    SaveAction (*onSave)(const Ledger& ledger, const LedgerFileStates& states, const SaveContext& context);
    // Null, or what a save that wrote or removed the file records of it in
    // the ledger it was written from.
    void (*saved)(Ledger& ledger);
    bool LedgerFiles::*savedWith;
    bool LedgerFileStates::*changed;
    FileStamp LedgerFileStates::*stamp;
    std::string LedgerFileStates::*held;

    // A version of the ledger is whole with the files every ledger has.
    bool Required() const
    {
        return unread == nullptr;
    }
};

// The rows in the order a save writes and a load reads them.
const std::array<LedgerFileRow, 3>& LedgerFileTable();

// The rows a save or a check of files takes, in the table's order.
template <typename Visit> void ForEachChosenFile(LedgerFiles files, Visit visit)
{
    for (const LedgerFileRow& row : LedgerFileTable()) {
        if (files.*row.savedWith) {
            visit(row);
        }
    }
}
