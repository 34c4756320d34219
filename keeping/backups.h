// The kept versions on disk: before a save replaces a ledger's files, they
// are kept as they are in the folder "バックアップ" beside the ledger, each
// put in place whole by a rename, with the permission bits of the files
// they keep. A file system that clones keeps them without writing their
// data; elsewhere they are copied only when the disk holds the copies and
// the save, which a backup never costs. A version is the pair
// "名前_YYYYMMDD-HHMMSS.ekb" and "名前_YYYYMMDD-HHMMSS_L".
#pragma once

#include "backup_rule.h"
#include "file_error.h"
#include "file_ops.h"
#include "ledger.h"

#include <expected>
#include <filesystem>
#include <string>
#include <vector>

// Copies the files of ledgerName in folder as the version of savedAt. A
// ledger that has no file yet has nothing to keep; a version of the same
// second already kept stays as it is, and this one is kept beside it.
// Temporaries that a killed backup of the ledger left are removed first.
std::expected<void, FileError> KeepVersion(
    const std::filesystem::path& folder, const std::string& ledgerName, const LocalTime& savedAt, FileOps& ops);

// What every save does first: keeps the files as they are as the version
// of savedAt, then removes the versions the rule keeps no more. A version
// that cannot be kept is told and prunes nothing; the save goes on.
std::expected<void, FileError> KeepBeforeSaving(
    const std::filesystem::path& folder, const std::string& ledgerName, const LocalTime& savedAt, FileOps& ops);

// The versions kept in folder of ledgerName, or of every ledger when it is
// empty, newest first. Only versions with both files are listed.
std::vector<BackupVersion> KeptVersions(const std::filesystem::path& folder, const std::string& ledgerName);

// Removes the files of the versions of ledgerName that the rule keeps no more.
void PruneVersions(const std::filesystem::path& folder, const std::string& ledgerName, const LocalTime& now);

// Reads a kept version into scratch as a load would, and gives the number of
// its item names. When either file cannot be read, scratch is left half read:
// the callers read into a copy and drop it on failure.
std::expected<int, FileError> ReadVersion(
    Ledger& scratch, const std::filesystem::path& folder, const BackupVersion& version);

// The days of the year that have an entry with an item or an amount.
int DaysWithEntries(const Ledger& ledger);

// What the list of versions tells of one beside its time, so that the user
// can tell versions apart before going back to one.
struct VersionSummary {
    int daysWithEntries = 0;
    // The last day with an entry; month 0 when no day has one.
    int lastMonth = 0;
    int lastDay = 0;
    // The year's total as the total line of the year totals has it, in the
    // ledger's currency word.
    double yearTotal = 0;
    std::string currency;
};

VersionSummary SummaryOf(const Ledger& version);
