// A ledger name names two files in the working folder and nothing else: a
// name that could reach another folder, typed or read from a file, is
// refused before any file is opened with it.
#pragma once

#include "file_error.h"

#include <expected>
#include <string>
#include <string_view>

// The ending of a ledger's day data file, by which the ledgers of a folder
// are told from its other files.
inline constexpr std::string_view DataFileExtension = ".ekb";

// Refuses "", ".", "..", and any name holding "/" or a NUL character.
std::expected<void, FileError> CheckLedgerName(const std::string& name);

// A name given to a new ledger must also make every file the ledger comes to
// have: besides what CheckLedgerName refuses, a name holding a control
// character (a line break, a tab) and one whose longest file name would be
// over the file system's 255 bytes are refused.
std::expected<void, FileError> CheckNewLedgerName(const std::string& name);

// The folder beside the ledgers that holds their kept versions.
inline const std::string BackupFolderName = "バックアップ";

// The hidden lock file beside the ledger's files that marks it as open.
std::string LockFileName(const std::string& name);
