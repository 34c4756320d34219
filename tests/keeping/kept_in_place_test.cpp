// A save keeps the files it replaces as the version itself: each old file is
// moved aside as the new one takes its name, so that keeping it writes
// nothing, and a file the save leaves is copied. No kept file is ever a
// second name of a file the ledger still uses.
#include "keeping_fixture.h"
#include "table_rows.h"

#include "backups.h"
#include "ledger_load.h"
#include "ledger_on_disk.h"
#include "ledger_save.h"
#include "side_members.h"
#include "system_file_ops.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

struct StatusOf {
    explicit StatusOf(const fs::path& path)
    {
        EXPECT_EQ(lstat(path.c_str(), &status), 0) << path;
    }
    struct stat status { };
};

std::string BytesOf(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::set<std::string> NamesIn(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

class KeptInPlaceTest : public KeepingTest {
protected:
    void SetUp() override
    {
        KeepingTest::SetUp();
        work = folder.path().toStdString();
        backups = work / BackupFolderName;
        stored.LedgerName = "家計";
        stored.ClosingDay = 20;
        stored.ItemList = { "食費", "光熱費" };
        stored.EntryAmount[5][12][1] = 480;
        ASSERT_TRUE(StoreSideMember(stored, "budgets", { { "食費", 30000 } }));
        ASSERT_TRUE(WriteLedgerFiles(work, stored));
        for (const char* name : { "家計.ekb", "家計_L", "家計_M.json" }) {
            before[name] = BytesOf(work / name);
            inodes[name] = StatusOf(work / name).status.st_ino;
        }
        changed = stored;
        changed.EntryAmount[5][12][1] = 999;
        changed.ClosingDay = 25;
        ASSERT_TRUE(StoreSideMember(changed, "budgets", { { "食費", 40000 } }));
    }

    // Saves the chosen files of the changed ledger with a version kept
    // around the save, through ops.
    std::expected<void, FileError> SaveKeeping(LedgerFiles files, FileOps& ops, std::optional<FileError>& failure)
    {
        return SaveKeepingVersion(
            work, "家計", time, ops,
            [&](KeptPlaces* keep) {
                return SaveLedgerFiles(changed, changed, work, files, SystemFileOps(), time, keep);
            },
            failure);
    }

    fs::path work;
    fs::path backups;
    Ledger stored;
    Ledger changed;
    std::map<std::string, std::string> before;
    std::map<std::string, ino_t> inodes;
};

struct KeptCase : NamedRow {
    LedgerFiles files;
};

class ReplacedFilesTest : public KeptInPlaceTest, public testing::WithParamInterface<KeptCase> { };

// The version holds every file as it was. Each file the save replaced is
// the old file itself; each it left is a copy of its own; and every file,
// kept or in use, has one name only.
TEST_P(ReplacedFilesTest, AreTheKeptVersionThemselves)
{
    std::optional<FileError> failure;
    ASSERT_TRUE(SaveKeeping(GetParam().files, SystemFileOps(), failure));
    EXPECT_FALSE(failure) << failure->message;

    const std::map<std::string, bool> replaced { { "家計.ekb", GetParam().files.data },
        { "家計_L", GetParam().files.settings }, { "家計_M.json", GetParam().files.data } };
    for (const auto& [name, wasReplaced] : replaced) {
        const fs::path kept = backups / ("家計_20250512-093005" + name.substr(std::string("家計").size()));
        EXPECT_EQ(BytesOf(kept), before[name]) << name;
        EXPECT_EQ(BytesOf(work / name) != before[name], wasReplaced) << name;
        const StatusOf keptStatus(kept);
        EXPECT_EQ(keptStatus.status.st_ino == inodes[name], wasReplaced) << name << ": moved, not copied";
        EXPECT_EQ(keptStatus.status.st_nlink, 1U) << name;
        EXPECT_EQ(StatusOf(work / name).status.st_nlink, 1U) << name;
    }
    EXPECT_EQ(KeptVersions(work, "家計").size(), 1U);
    // Nothing but the ledger, the record of a save of more than one file,
    // and the backups.
    std::set<std::string> expected { "家計.ekb", "家計_L", "家計_M.json", BackupFolderName };
    if (GetParam().files.data) {
        expected.insert(".家計.saving");
    }
    EXPECT_EQ(NamesIn(work), expected);
}

INSTANTIATE_TEST_SUITE_P(Saves, ReplacedFilesTest,
    testing::Values(KeptCase { { "BothFiles" }, BothFiles }, KeptCase { { "DayFileAndSideFile" }, DataFile },
        KeptCase { { "SettingsFile" }, SettingsFile }),
    RowName());

// An old file that has another name as well is copied, not moved: the other
// name still stands for the old file, which the kept version must not share.
TEST_F(KeptInPlaceTest, AnOldFileWithAnotherNameIsCopied)
{
    fs::create_hard_link(work / "家計.ekb", work / "控え.ekb");
    std::optional<FileError> failure;
    ASSERT_TRUE(SaveKeeping(BothFiles, SystemFileOps(), failure));
    EXPECT_FALSE(failure) << failure->message;

    const fs::path kept = backups / "家計_20250512-093005.ekb";
    EXPECT_EQ(BytesOf(kept), before["家計.ekb"]);
    EXPECT_NE(StatusOf(kept).status.st_ino, inodes["家計.ekb"]);
    EXPECT_EQ(StatusOf(kept).status.st_nlink, 1U);
    EXPECT_EQ(BytesOf(work / "控え.ekb"), before["家計.ekb"]);
    EXPECT_NE(BytesOf(work / "家計.ekb"), before["家計.ekb"]);
    EXPECT_EQ(StatusOf(backups / "家計_20250512-093005_L").status.st_ino, inodes["家計_L"]);
}

// The system's calls, except that nothing may be renamed into the backup
// folder (as when it is on another disk), and where full, nothing made there.
class NoMoveOps : public PassedOnFileOps {
public:
    NoMoveOps(const fs::path& backups, bool full)
        : backups_(backups)
        , full_(full)
    {
    }
    std::expected<std::FILE*, int> Create(const fs::path& path, std::optional<fs::perms> permissions) override
    {
        if (full_ && path.parent_path() == backups_) {
            return std::unexpected(ENOSPC);
        }
        return system.Create(path, permissions);
    }
    SystemResult Rename(const fs::path& from, const fs::path& to) override
    {
        if (from.parent_path() != backups_ && to.parent_path() == backups_) {
            return std::unexpected(EXDEV);
        }
        return system.Rename(from, to);
    }

private:
    fs::path backups_;
    bool full_;
};

struct NoMoveCase : NamedRow {
    bool full;
};

class UnmovedFilesTest : public KeptInPlaceTest, public testing::WithParamInterface<NoMoveCase> { };

// Where an old file cannot be moved into the backup folder after the swap,
// it is copied there from under the temporary's name, which then goes; where
// it cannot be copied either, the whole version goes and the failure is
// told. The save is whole either way, and nothing of the old files is left
// beside the ledger.
TEST_P(UnmovedFilesTest, AreCopiedOrTheVersionGoes)
{
    NoMoveOps ops(backups, GetParam().full);
    std::optional<FileError> failure;
    ASSERT_TRUE(SaveKeeping(BothFiles, ops, failure));

    Ledger loaded;
    ASSERT_TRUE(ReadLedger(loaded, work, "家計"));
    EXPECT_EQ(loaded.EntryAmount[5][12][1], 999);
    EXPECT_EQ(loaded.ClosingDay, 25);
    // The load has put the record of the save away.
    EXPECT_EQ(NamesIn(work), (std::set<std::string> { "家計.ekb", "家計_L", "家計_M.json", BackupFolderName }));
    if (GetParam().full) {
        ASSERT_TRUE(failure);
        EXPECT_NE(failure->message.find("バックアップ/家計_20250512-093005.ekb"), std::string::npos)
            << failure->message;
        EXPECT_TRUE(NamesIn(backups).empty());
        return;
    }
    EXPECT_FALSE(failure) << failure->message;
    for (const char* name : { ".ekb", "_L", "_M.json" }) {
        const fs::path kept = backups / (std::string("家計_20250512-093005") + name);
        EXPECT_EQ(BytesOf(kept), before[std::string("家計") + name]) << name;
        EXPECT_EQ(StatusOf(kept).status.st_nlink, 1U) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Folders, UnmovedFilesTest,
    testing::Values(NoMoveCase { { "OnAnotherDisk" }, false }, NoMoveCase { { "OnAnotherDiskThatIsFull" }, true }),
    RowName());

// What happens to the settings file between two saves of the day file alone.
struct SharedCase : NamedRow {
    void (*between)(const fs::path& settings);
    bool shared;
};

class SharedFileTest : public KeptInPlaceTest, public testing::WithParamInterface<SharedCase> { };

// A file the save leaves as it is, whose bytes and permission bits the
// version kept before holds too, is kept as a second name of that version's
// file: never of the ledger's own, and it outlasts the version it shares.
TEST_P(SharedFileTest, ShareAnEarlierVersionsFileWhereTheyHoldTheSame)
{
    std::optional<FileError> failure;
    ASSERT_TRUE(SaveKeeping(DataFile, SystemFileOps(), failure));
    GetParam().between(work / "家計_L");
    const std::string settings = BytesOf(work / "家計_L");
    time.second += 1;
    changed.EntryAmount[5][12][1] = 1500;
    ASSERT_TRUE(SaveKeeping(DataFile, SystemFileOps(), failure));
    EXPECT_FALSE(failure) << failure->message;

    const fs::path first = backups / "家計_20250512-093005_L";
    const fs::path second = backups / "家計_20250512-093006_L";
    EXPECT_EQ(BytesOf(second), settings);
    EXPECT_EQ(StatusOf(second).status.st_ino == StatusOf(first).status.st_ino, GetParam().shared);
    EXPECT_NE(StatusOf(second).status.st_ino, StatusOf(work / "家計_L").status.st_ino);
    EXPECT_EQ(StatusOf(work / "家計_L").status.st_nlink, 1U);
    fs::remove(first);
    EXPECT_EQ(BytesOf(second), settings);
    EXPECT_EQ(KeptVersions(work, "家計").size(), 1U);
}

INSTANTIATE_TEST_SUITE_P(Settings, SharedFileTest,
    testing::Values(SharedCase { { "AsTheyWere" }, [](const fs::path&) {}, true },
        SharedCase { { "EditedElsewhere" },
            [](const fs::path& settings) {
                std::ofstream(settings, std::ios::binary | std::ios::app) << "0,0,0,0,0,0,\"x\",0,\"\"\r\n";
            },
            false },
        SharedCase { { "MadeReadOnly" },
            [](const fs::path& settings) { fs::permissions(settings, fs::perms::owner_read); }, false }),
    RowName());

} // namespace
