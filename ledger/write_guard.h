// The one check of every file the program writes other than through a
// ledger's own save (the CSV, the chart picture, the printed file, next
// year's ledger, the kept versions): the target is a regular file or a new
// name in a folder that exists, and never one of the files the ledgers of
// the working folder live on. A link is judged by every name it passes
// through and by the file it finally stands for.
#pragma once

#include "file_error.h"
#include "file_ops.h"

#include <expected>
#include <filesystem>
#include <string>
#include <string_view>

// Which writer asks: only the backup step itself may write into the folder
// of the kept versions, and a new ledger's files must be new names.
enum class Writer { Export, Backup, NewLedger };

// A target the writer may write: file as the writer names it (in folder),
// and whether a regular file is there already and would be replaced.
struct WriteTarget {
    std::filesystem::path folder;
    std::string fileName;
    bool exists = false;
};

// Whether fileName, a name in the working folder, is one the ledgers use:
// a day file (".ekb"), a settings file ("_L"), a side file ("_M.json"),
// "M_sys", or a hidden lock, temporary or intent file of a save. Case does
// not count, as a shared folder of the Windows program ignores it.
bool IsLedgerFileName(std::string_view fileName);

// Checks file (relative names are in workFolder). The refusals are messages
// for the user: a ledger's file, a file kept in the backup folder, something
// that is not a regular file, a folder that does not exist.
std::expected<WriteTarget, FileError> CheckWriteTarget(
    const std::filesystem::path& workFolder, const std::filesystem::path& file, Writer writer = Writer::Export);

// The same check for the backup step making new files under kept names in
// backups, one for all files of a version: such a name is a ledger's file
// name, so the folder must not be the working folder under another name (a
// link back to it). fileName names the first kept file in the refusal.
std::expected<void, FileError> CheckBackupFolder(
    const std::filesystem::path& workFolder, const std::filesystem::path& backups, const std::string& fileName);

// Writes a checked target atomically, through a link to the file it stands
// for; on failure the old file is as it was.
std::expected<void, FileError> WriteTargetFile(FileOps& ops, const WriteTarget& target, std::string_view bytes);

// Whether a new ledger may be made under ledgerName in folder: each of its
// files must be a new name, as the guard decides for a new ledger. A name
// that is taken is refused as a ledger that exists.
std::expected<void, FileError> CheckNewLedgerFiles(const std::filesystem::path& folder, const std::string& ledgerName);

// The refusal of a ledger's file, naming it as the user gave it.
FileError LedgerFileRefusal(std::string_view fileName);
