// The names of kept versions and the rule that decides which stay: the
// newest 20 versions of a ledger, and besides them the newest version of
// each of the last 30 days. Plain values, no files.
#pragma once

#include "clock.h"
#include "ledger_name.h"

#include <optional>
#include <string>
#include <vector>

// Earlier and later. Written out rather than as a three-way comparison,
// which the meta-object compiler of the windows cannot read.
bool operator<(const LocalTime& a, const LocalTime& b);
inline bool operator>(const LocalTime& a, const LocalTime& b)
{
    return b < a;
}

// A kept version: the ledger it belongs to and when it was replaced.
struct BackupVersion {
    std::string ledgerName;
    LocalTime savedAt;

    bool operator==(const BackupVersion&) const = default;
};

inline constexpr int KeptNewest = 20;
inline constexpr int KeptDays = 30;

// "名前_YYYYMMDD-HHMMSS": the name both files of a version start with.
std::string BackupBaseName(const BackupVersion& version);

// The version a kept file's base name stands for; nullopt for any other name.
std::optional<BackupVersion> ParseBackupBaseName(const std::string& baseName);

// The versions of one ledger that the rule removes, given the date of today.
std::vector<LocalTime> VersionsToRemove(std::vector<LocalTime> versions, const LocalTime& today);
