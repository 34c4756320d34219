// Saving a ledger: its day data file, its settings file, or both as one step.
// Both new files are written and synced before either is renamed into place,
// so that a crash leaves the new pair or the old pair, except in the instant
// between the two renames.
#pragma once

#include "file_error.h"
#include "file_ops.h"
#include "ledger.h"

#include <expected>
#include <filesystem>

struct LedgerFiles {
    bool data = false;
    bool settings = false;
};

inline constexpr LedgerFiles BothFiles { true, true };
inline constexpr LedgerFiles DataFile { true, false };
inline constexpr LedgerFiles SettingsFile { false, true };

// True when one of the files to save is no longer the one this program last
// read or wrote: something else changed it, and the user decides.
bool ChangedElsewhere(const Ledger& ledger, const std::filesystem::path& folder, LedgerFiles files);

// Writes the chosen files of LedgerName in folder. Each file's changed flag
// is cleared and its stamp taken once it is in place; a failure before the
// first rename leaves both old files and both flags.
std::expected<void, FileError> SaveLedgerFiles(
    Ledger& ledger, const std::filesystem::path& folder, LedgerFiles files, FileOps& ops);
std::expected<void, FileError> SaveLedgerFiles(Ledger& ledger, const std::filesystem::path& folder, LedgerFiles files);
