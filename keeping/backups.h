// The kept versions on disk: as a save replaces a ledger's files, the old
// ones are kept as they were in the folder "バックアップ" beside the
// ledger. A file the save replaces goes there itself, so keeping it writes
// nothing and takes no room. A file it leaves is cloned where the file
// system clones, else copied, with the permission bits of the file, and
// only when the disk holds the copies and the save, which a backup never
// costs; each is put in place whole by a rename. A version is the pair
// "名前_YYYYMMDD-HHMMSS.ekb" and "名前_YYYYMMDD-HHMMSS_L".
#pragma once

#include "backup_rule.h"
#include "file_error.h"
#include "file_ops.h"
#include "ledger.h"
#include "ledger_save.h"

#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// A save with the version of savedAt kept around it, as every save of the
// window and of an import makes it: the files the save replaces or removes
// become the kept version themselves, and the ones it leaves as they are
// are cloned or copied once it is done. A ledger that has no file yet has
// nothing to keep; a version of the same second already kept stays as it
// is, and this one is kept beside it. Before the save, temporaries that a
// killed backup of the ledger left are removed, and so are the versions
// the rule keeps no more, the coming one counted. A version that cannot be
// kept is told in keepFailure, leaves none of its files, and never stops
// the save, whose result this is.
std::expected<void, FileError> SaveKeepingVersion(const std::filesystem::path& folder, const std::string& ledgerName,
    const LocalTime& savedAt, FileOps& ops, const SaveKeepingIn& save, std::optional<FileError>& keepFailure);

// The versions kept in folder of ledgerName, or of every ledger when it is
// empty, newest first. Only versions with both files are listed.
std::vector<BackupVersion> KeptVersions(const std::filesystem::path& folder, const std::string& ledgerName);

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
