/*
 * Converts a kept version to its base name and back, and picks which versions of a list to drop.
 * Parsing tries a bare stamp first and a stamp with a count second, both through ParseStampedName,
 * which refuses digits that make no valid time. VersionsToRemove sorts with NewerVersion and then
 * walks the list once, so both of its tests lean on that order.
 */
#include "backup_rule.h"

#include "ledger.h"

#include <algorithm>
#include <cstdio>
#include <set>

namespace {

// The suffix "_YYYYMMDD-HHMMSS" is 16 bytes after the ledger's name.
constexpr std::size_t StampLength = 16;

// Days since 1 January 1970 of a date of the proleptic Gregorian calendar.
long DayNumber(int year, int month, int day)
{
    // Years are counted from March, so a leap day falls at the end of one; January and February
    // belong to the year before.
    const int y = month <= 2 ? year - 1 : year;
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yearOfEra = y - era * 400;
    const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // For 1 January 1970, y is 1969, era 4, yearOfEra 369, dayOfYear 306 and dayOfEra 135080;
    // 584388 + 135080 - 719468 gives 0.
    return static_cast<long>(era) * 146097 + dayOfEra - 719468;
}

bool ValidTime(const LocalTime& t)
{
    // The month is checked before it indexes DaysOfMonth. The day is held against the month alone,
    // whatever the year.
    return t.year >= 1 && t.month >= 1 && t.month <= 12 && t.day >= 1 && t.day <= DaysOfMonth[t.month] && t.hour <= 23
        && t.minute <= 59 && t.second <= 59;
}

bool AllDigits(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "名前_YYYYMMDD-HHMMSS" without a count.
std::optional<BackupVersion> ParseStampedName(const std::string& baseName)
{
    if (baseName.size() <= StampLength) {
        return std::nullopt;
    }
    const std::string stamp = baseName.substr(baseName.size() - StampLength);
    const std::string date = stamp.substr(1, 8);
    const std::string time = stamp.substr(10, 6);
    // Only digits reach std::stoi below, at most four at a time, so it can neither throw nor give
    // a negative part.
    if (stamp[0] != '_' || stamp[9] != '-' || !AllDigits(date) || !AllDigits(time)) {
        return std::nullopt;
    }
    const LocalTime t { std::stoi(date.substr(0, 4)), std::stoi(date.substr(4, 2)), std::stoi(date.substr(6, 2)),
        std::stoi(time.substr(0, 2)), std::stoi(time.substr(2, 2)), std::stoi(time.substr(4, 2)) };
    if (!ValidTime(t)) {
        return std::nullopt;
    }
    return BackupVersion { baseName.substr(0, baseName.size() - StampLength), t };
}

} // namespace

bool operator<(const LocalTime& a, const LocalTime& b)
{
    const int left[] = { a.year, a.month, a.day, a.hour, a.minute, a.second };
    const int right[] = { b.year, b.month, b.day, b.hour, b.minute, b.second };
    return std::lexicographical_compare(std::begin(left), std::end(left), std::begin(right), std::end(right));
}

bool NewerVersion(const BackupVersion& a, const BackupVersion& b)
{
    return a.savedAt != b.savedAt ? a.savedAt > b.savedAt : a.sequence > b.sequence;
}

std::string BackupBaseName(const BackupVersion& version)
{
    const LocalTime& t = version.savedAt;
    char stamp[32];
    std::snprintf(
        stamp, sizeof stamp, "_%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
    const std::string count = version.sequence > 1 ? "-" + std::to_string(version.sequence) : std::string();
    return version.ledgerName + stamp + count;
}

std::optional<BackupVersion> ParseBackupBaseName(const std::string& baseName)
{
    // The stamp has a dash of its own, so the bare form goes first. "A_20240102-030405-2" fails
    // here, as its last 16 bytes start with "0", and is then split at the last dash.
    if (auto plain = ParseStampedName(baseName)) {
        return plain;
    }
    // A count of 2 or more, written without leading zeros, after the stamp.
    const std::size_t dash = baseName.rfind('-');
    if (dash == std::string::npos) {
        return std::nullopt;
    }
    const std::string count = baseName.substr(dash + 1);
    if (count.empty() || count.size() > 3 || count[0] == '0' || !AllDigits(count)) {
        return std::nullopt;
    }
    auto version = ParseStampedName(baseName.substr(0, dash));
    // A count of 1 is refused because BackupBaseName writes the first version without one.
    if (!version || std::stoi(count) < 2 || std::stoi(count) > MostVersionsInASecond) {
        return std::nullopt;
    }
    version->sequence = std::stoi(count);
    return version;
}

std::vector<BackupVersion> VersionsToRemove(std::vector<BackupVersion> versions, const LocalTime& now)
{
    std::sort(versions.begin(), versions.end(), NewerVersion);
    const long today = DayNumber(now.year, now.month, now.day);
    std::set<long> daysSeen;
    std::vector<BackupVersion> removed;
    int past = 0;
    for (const BackupVersion& v : versions) {
        // Skipped before the day is noted or past is raised, so a later stamp uses up neither a
        // place nor a day.
        if (v.savedAt > now) {
            continue;
        }
        const long day = DayNumber(v.savedAt.year, v.savedAt.month, v.savedAt.day);
        // Newest first, so the first version met on a day is that day's newest.
        const bool newestOfRecentDay = today - day < KeptDays && daysSeen.insert(day).second;
        // The day is noted for the newest 20 too. With 25 versions all from today, the first 20
        // stay and the other 5 go, since today was taken by the first.
        if (past >= KeptNewest && !newestOfRecentDay) {
            removed.push_back(v);
        }
        ++past;
    }
    return removed;
}
