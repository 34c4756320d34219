// Saving a ledger: its day data file with its side file, its settings file,
// or all as one step.
// Every new file is written and synced before any is renamed into place, so
// that a crash leaves the new files or the old ones, except in the instant
// between the renames.
#pragma once

#include "file_error.h"
#include "file_ops.h"
#include "kept_places.h"
#include "ledger.h"
#include "ledger_files.h"

#include <expected>
#include <filesystem>
#include <functional>

// True when one of the files to save is no longer the one this program last
// read or wrote: something else changed it, and the user decides.
bool ChangedElsewhere(const LedgerFileStates& states, const std::string& ledgerName,
    const std::filesystem::path& folder, LedgerFiles files);
bool ChangedElsewhere(const Ledger& ledger, const std::filesystem::path& folder, LedgerFiles files);

// Writes the chosen files of ledger.LedgerName in folder. Each file's changed
// flag in states is cleared and its stamp taken once it is in place; a
// failure before the first rename leaves all old files and all flags. now
// names the copy of a damaged side file kept before it is replaced; without
// it, the system's clock does. What a file records of its save in the model
// (a damaged side file is this program's own once replaced) goes to ledger.
std::expected<void, FileError> SaveLedgerFiles(Ledger& ledger, LedgerFileStates& states,
    const std::filesystem::path& folder, LedgerFiles files, FileOps& ops, const LocalTime& now);
// The same, putting the old files of the places in keep there rather than
// letting them go (kept_places.h); null keeps nothing.
std::expected<void, FileError> SaveLedgerFiles(Ledger& ledger, LedgerFileStates& states,
    const std::filesystem::path& folder, LedgerFiles files, FileOps& ops, const LocalTime& now, KeptPlaces* keep);
// The save as it is handed to what keeps a version around it.
using SaveKeepingIn = std::function<std::expected<void, FileError>(KeptPlaces* keep)>;
std::expected<void, FileError> SaveLedgerFiles(
    Ledger& ledger, LedgerFileStates& states, const std::filesystem::path& folder, LedgerFiles files, FileOps& ops);
// The same with the states the ledger carries.
std::expected<void, FileError> SaveLedgerFiles(
    Ledger& ledger, const std::filesystem::path& folder, LedgerFiles files, FileOps& ops);
std::expected<void, FileError> SaveLedgerFiles(Ledger& ledger, const std::filesystem::path& folder, LedgerFiles files);

// One file alone: the day data file (clearing DataChanged once it is in
// place) or the settings file (clearing SettingsChanged).
std::expected<void, FileError> SaveLedgerData(Ledger& ledger, const std::filesystem::path& folder);
std::expected<void, FileError> SaveLedgerData(Ledger& ledger, const std::filesystem::path& folder, FileOps& ops);
std::expected<void, FileError> SaveLedgerSettings(Ledger& ledger, const std::filesystem::path& folder);
std::expected<void, FileError> SaveLedgerSettings(Ledger& ledger, const std::filesystem::path& folder, FileOps& ops);
