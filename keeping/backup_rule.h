// The names of kept versions and the rule that decides which stay: the
// newest 20 versions of a ledger, and besides them the newest version of
// each of the last 30 days. Versions stamped later than now (made while the
// clock was wrong) are kept but take no place among them. Plain values, no
// files.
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

// A kept version: the ledger it belongs to and when it was replaced; the
// second and later versions of one second count on from 2.
struct BackupVersion {
    std::string ledgerName;
    LocalTime savedAt;
    int sequence = 1;

    bool operator==(const BackupVersion&) const = default;
};

// Newer first: by the time, then by the count within one second.
bool NewerVersion(const BackupVersion& a, const BackupVersion& b);

inline constexpr int KeptNewest = 20;
// More versions in one second than this are not made.
inline constexpr int MostVersionsInASecond = 999;
inline constexpr int KeptDays = 30;

// "名前_YYYYMMDD-HHMMSS", and "名前_YYYYMMDD-HHMMSS-2" and on for more
// versions of the same second: the name all files of a version start with.
std::string BackupBaseName(const BackupVersion& version);

// The version a kept file's base name stands for; nullopt for any other name.
std::optional<BackupVersion> ParseBackupBaseName(const std::string& baseName);

// The versions of one ledger that the rule removes, given the time now.
std::vector<BackupVersion> VersionsToRemove(std::vector<BackupVersion> versions, const LocalTime& now);
