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
    const int y = month <= 2 ? year - 1 : year;
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yearOfEra = y - era * 400;
    const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return static_cast<long>(era) * 146097 + dayOfEra - 719468;
}

bool ValidTime(const LocalTime& t)
{
    return t.year >= 1 && t.month >= 1 && t.month <= 12 && t.day >= 1 && t.day <= DaysOfMonth[t.month] && t.hour <= 23
        && t.minute <= 59 && t.second <= 59;
}

bool AllDigits(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

bool operator<(const LocalTime& a, const LocalTime& b)
{
    const int left[] = { a.year, a.month, a.day, a.hour, a.minute, a.second };
    const int right[] = { b.year, b.month, b.day, b.hour, b.minute, b.second };
    return std::lexicographical_compare(std::begin(left), std::end(left), std::begin(right), std::end(right));
}

std::string BackupBaseName(const BackupVersion& version)
{
    const LocalTime& t = version.savedAt;
    char stamp[32];
    std::snprintf(
        stamp, sizeof stamp, "_%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
    return version.ledgerName + stamp;
}

std::optional<BackupVersion> ParseBackupBaseName(const std::string& baseName)
{
    if (baseName.size() <= StampLength) {
        return std::nullopt;
    }
    const std::string stamp = baseName.substr(baseName.size() - StampLength);
    const std::string date = stamp.substr(1, 8);
    const std::string time = stamp.substr(10, 6);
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

std::vector<LocalTime> VersionsToRemove(std::vector<LocalTime> versions, const LocalTime& today)
{
    std::sort(versions.begin(), versions.end(), std::greater<> {});
    const long todayNumber = DayNumber(today.year, today.month, today.day);
    std::set<long> daysSeen;
    std::vector<LocalTime> removed;
    for (std::size_t i = 0; i < versions.size(); ++i) {
        const LocalTime& v = versions[i];
        const long day = DayNumber(v.year, v.month, v.day);
        // Newest first, so the first version met on a day is that day's newest.
        const bool newestOfRecentDay
            = todayNumber - day < KeptDays && todayNumber - day >= 0 && daysSeen.insert(day).second;
        if (i >= static_cast<std::size_t>(KeptNewest) && !newestOfRecentDay) {
            removed.push_back(v);
        }
    }
    return removed;
}
