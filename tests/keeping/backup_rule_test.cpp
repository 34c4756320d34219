/*
 * Checks which backup versions the rule removes, how a version's name is read and written, and
 * which of two versions is newer. The rule is tested on lists built in memory: Burst and Joined
 * make the save times, VersionsToRemove picks from them for a given moment, and the result is
 * compared with the times that should go. The name cases run both ways, from text to version and
 * back, so that each accepted name has one spelling.
 */
#include "backup_rule.h"
#include "table_rows.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// count versions of one day, a minute apart from 08:00 on.
std::vector<LocalTime> Burst(int year, int month, int day, int count)
{
    // Minutes carry into the hour: version 0 is 08:00 and version 20 is 08:20, while a 61st would
    // be 09:00. The oldest comes first.
    std::vector<LocalTime> versions;
    for (int i = 0; i < count; ++i) {
        versions.push_back({ year, month, day, 8 + i / 60, i % 60, 0 });
    }
    return versions;
}

std::vector<LocalTime> Joined(std::vector<std::vector<LocalTime>> parts)
{
    std::vector<LocalTime> all;
    for (auto& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

struct PruneCase : NamedRow {
    std::vector<LocalTime> versions;
    LocalTime today;
    std::vector<LocalTime> removed; // newest first
};

class PruneTest : public testing::TestWithParam<PruneCase> { };

TEST_P(PruneTest, RemovesWhatTheRuleDoesNotKeep)
{
    const PruneCase& c = GetParam();
    std::vector<BackupVersion> versions;
    for (const LocalTime& t : c.versions) {
        versions.push_back({ "家計", t });
    }
    std::vector<LocalTime> removed;
    for (const BackupVersion& version : VersionsToRemove(versions, c.today)) {
        removed.push_back(version.savedAt);
    }
    // Sorted here because the rule is tested for what it removes, not for the order in which it
    // returns it.
    std::sort(removed.begin(), removed.end(), std::greater<> {});
    EXPECT_EQ(removed, c.removed);
}

// Late in the evening, so that every version Burst makes for 12 May is already past.
const LocalTime May12 { 2025, 5, 12, 23, 0, 0 };

// The thirty days include today: back from 12 May they reach 13 April, so 12 April goes. From 1
// March 2024 they reach 1 February because of the 29th, so that day keeps 08:01 and loses 08:00,
// while 31 January loses both. The newest twenty stay at whatever age: 19 of January and 1 of May
// fill the places, and the version of 24 December is the 21st. At 08:10:30 the versions from 08:11
// on are still to come, which leaves 11 that count.
INSTANTIATE_TEST_SUITE_P(Rule, PruneTest,
    testing::Values(PruneCase { "TwentyOfOneDayAllStay", Burst(2025, 5, 12, 20), May12, {} },
        PruneCase { "TheTwentyFirstOfTodayGoes", Burst(2025, 5, 12, 21), May12, { { 2025, 5, 12, 8, 0, 0 } } },
        PruneCase { "OlderDaysKeepTheirNewestOnly", Joined({ Burst(2025, 5, 3, 3), Burst(2025, 5, 12, 20) }), May12,
            { { 2025, 5, 3, 8, 1, 0 }, { 2025, 5, 3, 8, 0, 0 } } },
        PruneCase { "TheThirtiethDayBackStaysTheThirtyFirstGoes",
            Joined({ Burst(2025, 4, 12, 1), Burst(2025, 4, 13, 1), Burst(2025, 5, 12, 20) }), May12,
            { { 2025, 4, 12, 8, 0, 0 } } },
        PruneCase { "DaysCountAcrossTheLeapDay",
            Joined({ Burst(2024, 1, 31, 2), Burst(2024, 2, 1, 2), Burst(2024, 2, 29, 20) }), { 2024, 3, 1, 9, 0, 0 },
            { { 2024, 2, 1, 8, 0, 0 }, { 2024, 1, 31, 8, 1, 0 }, { 2024, 1, 31, 8, 0, 0 } } },
        PruneCase { "FewVersionsStayHoweverOld", Burst(2019, 1, 1, 5), May12, {} },
        PruneCase { "PastTheNewestTwentyAnOldDayGoes",
            Joined({ Burst(2024, 12, 24, 1), Burst(2025, 1, 5, 19), Burst(2025, 5, 12, 1) }), May12,
            { { 2024, 12, 24, 8, 0, 0 } } },
        // Made while the clock was a year ahead: kept, but no place taken.
        PruneCase { "FutureVersionsTakeNoPlace", Joined({ Burst(2026, 1, 1, 20), Burst(2025, 5, 12, 21) }), May12,
            { { 2025, 5, 12, 8, 0, 0 } } },
        PruneCase { "FutureVersionsKeepNoOldDayAway",
            Joined({ Burst(2025, 5, 3, 1), Burst(2026, 1, 1, 25), Burst(2025, 5, 12, 5) }), May12, {} },
        PruneCase { "LaterTodayIsTheFuture", Joined({ Burst(2025, 5, 12, 21) }), { 2025, 5, 12, 8, 10, 30 }, {} }),
    RowName());

struct NameCase : NamedRow {
    std::string baseName;
    // Empty for a name that must not be read as a backup.
    std::optional<BackupVersion> version;
};

class BackupNameTest : public testing::TestWithParam<NameCase> { };

TEST_P(BackupNameTest, ReadsOnlyWellFormedNames)
{
    const NameCase& c = GetParam();
    EXPECT_EQ(ParseBackupBaseName(c.baseName), c.version);
    // An accepted name must come back letter for letter from its version.
    if (c.version) {
        EXPECT_EQ(BackupBaseName(*c.version), c.baseName);
    }
}

// The first version of a second carries no count, so "-1" and "-02" are refused: they would be
// second spellings of names that exist already. LetterInDate has a capital O where a zero belongs.
INSTANTIATE_TEST_SUITE_P(Names, BackupNameTest,
    testing::Values(
        NameCase { "Japanese", "家計2025_20250512-093005", BackupVersion { "家計2025", { 2025, 5, 12, 9, 30, 5 } } },
        NameCase {
            "NameWithItsOwnUnderscore", "a_b_20240229-235959", BackupVersion { "a_b", { 2024, 2, 29, 23, 59, 59 } } },
        NameCase { "NoLedgerName", "_20250512-093005", std::nullopt }, NameCase { "NoStamp", "家計", std::nullopt },
        NameCase { "MonthThirteen", "x_20251312-093005", std::nullopt },
        NameCase { "HourTwentyFour", "x_20250512-243005", std::nullopt },
        NameCase { "NoDash", "x_20250512_093005", std::nullopt },
        NameCase { "LetterInDate", "x_2025O512-093005", std::nullopt },
        NameCase { "FebruaryThirty", "x_20240230-093005", std::nullopt },
        NameCase {
            "SecondOfOneSecond", "家計_20250512-093005-2", BackupVersion { "家計", { 2025, 5, 12, 9, 30, 5 }, 2 } },
        NameCase {
            "TwelfthOfOneSecond", "家計_20250512-093005-12", BackupVersion { "家計", { 2025, 5, 12, 9, 30, 5 }, 12 } },
        NameCase { "CountOne", "家計_20250512-093005-1", std::nullopt },
        NameCase { "CountWithALeadingZero", "家計_20250512-093005-02", std::nullopt },
        NameCase { "CountWithoutAStamp", "家計-2", std::nullopt }),
    RowName());

// Within one second the later count is the newer version.
TEST(BackupOrderTest, TheLaterCountOfOneSecondIsNewer)
{
    const LocalTime t { 2025, 5, 12, 9, 30, 5 };
    EXPECT_TRUE(NewerVersion({ "家計", t, 2 }, { "家計", t, 1 }));
    // The time decides first and the count only breaks a tie: count 2 at 09:30:05 is older than
    // count 1 at 09:30:06.
    EXPECT_FALSE(NewerVersion({ "家計", t, 2 }, { "家計", { 2025, 5, 12, 9, 30, 6 }, 1 }));
}

} // namespace
