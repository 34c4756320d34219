// Every save first keeps the files it replaces in the backup folder, pruned
// to the rule; a backup that cannot be written never stops the save.
#include "keeping_fixture.h"
#include "table_rows.h"

#include "backups.h"
#include "ledger_load.h"
#include "ledger_on_disk.h"
#include "system_file_ops.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

TEST_F(KeepingTest, SaveKeepsTheReplacedFilesAsTheyWereWithTheirPermissions)
{
    LoadStoredLedger("家計", 480);
    const std::string dataBefore = Bytes("家計.ekb");
    const std::string settingsBefore = Bytes("家計_L");
    fs::permissions(FilePath("家計.ekb").toStdString(), fs::perms::owner_read | fs::perms::owner_write);
    Retype(1, "999");
    ButtonNamed(*form, "Command5")->click();

    EXPECT_FALSE(ledger.DataChanged);
    EXPECT_NE(Bytes("家計.ekb"), dataBefore);
    EXPECT_EQ(BackupFiles(), (std::vector<std::string> { "家計_20250512-093005.ekb", "家計_20250512-093005_L" }));
    EXPECT_EQ(BackupBytes("家計_20250512-093005.ekb"), dataBefore);
    EXPECT_EQ(BackupBytes("家計_20250512-093005_L"), settingsBefore);
    EXPECT_EQ(
        fs::status(fs::path(folder.path().toStdString()) / BackupFolderName / "家計_20250512-093005.ekb").permissions(),
        fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(Errors().empty());
}

// A version on disk under base, with its first day's memo marking which it is.
void PutVersion(const fs::path& backups, const std::string& base)
{
    Ledger version;
    version.ClosingDay = 20;
    version.ItemList = { "食費" };
    version.DayMemo[1][1] = base;
    ASSERT_TRUE(WriteLedgerFiles(backups, version, base));
}

TEST_F(KeepingTest, SavePrunesTheLedgersOwnVersionsToTheRule)
{
    LoadStoredLedger("家計", 480);
    const fs::path backups = fs::path(folder.path().toStdString()) / BackupFolderName;
    fs::create_directory(backups);
    std::vector<std::string> kept;
    for (int i = 0; i < 19; ++i) {
        const std::string base = BackupBaseName({ "家計", { 2025, 5, 12, 8, i, 0 } });
        PutVersion(backups, base);
        kept.push_back(base);
    }
    PutVersion(backups, BackupBaseName({ "家計", { 2025, 5, 12, 7, 0, 0 } })); // 21st once the save's is in
    PutVersion(backups, BackupBaseName({ "家計", { 2025, 5, 3, 8, 0, 0 } }));
    kept.push_back(BackupBaseName({ "家計", { 2025, 5, 3, 21, 0, 0 } }));
    PutVersion(backups, kept.back());
    PutVersion(backups, BackupBaseName({ "家計", { 2025, 4, 12, 8, 0, 0 } })); // 30 days back
    // Another ledger's versions are not this ledger's to prune.
    for (int i = 0; i < 22; ++i) {
        kept.push_back(BackupBaseName({ "家計2", { 2024, 1, 1, 8, i, 0 } }));
        PutVersion(backups, kept.back());
    }
    kept.push_back("家計_20250512-093005");
    Retype(1, "999");
    ButtonNamed(*form, "Command5")->click();

    std::vector<std::string> expected;
    for (const std::string& base : kept) {
        expected.push_back(base + ".ekb");
        expected.push_back(base + "_L");
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(BackupFiles(), expected);
}

// Every step of a backup fails as a full disk fails it, on a file system
// that cannot swap two files, where the old files must be copied.
class FullDiskOps : public FileOps {
public:
    std::expected<std::FILE*, int> Create(const fs::path&, std::optional<fs::perms>) override
    {
        return std::unexpected(ENOSPC);
    }
    SystemResult Write(std::FILE*, std::string_view) override
    {
        return std::unexpected(ENOSPC);
    }
    SystemResult Flush(std::FILE*) override
    {
        return std::unexpected(ENOSPC);
    }
    SystemResult Sync(std::FILE*) override
    {
        return std::unexpected(ENOSPC);
    }
    SystemResult Close(std::FILE*) override
    {
        return std::unexpected(ENOSPC);
    }
    SystemResult Rename(const fs::path&, const fs::path&) override
    {
        return std::unexpected(ENOSPC);
    }
    SystemResult Swap(const fs::path&, const fs::path&) override
    {
        return std::unexpected(EINVAL);
    }
    void Remove(const fs::path&) override { }
    void SyncFolder(const fs::path&) override { }
};

// Each row sets one way for the backup to fail.
struct FailureCase : NamedRow {
    bool fullDisk;
    bool folderIsAFile;
    const char* named; // the file the message names
};

// KeepingTest already brings testing::Test, so only the parameter interface is added;
// TestWithParam would bring a second Test base.
class FailedBackupTest : public KeepingTest, public testing::WithParamInterface<FailureCase> { };

TEST_P(FailedBackupTest, TheLedgerIsSavedAndTheFailureToldOnce)
{
    FullDiskOps full;
    if (GetParam().fullDisk) {
        commands->fileOps = &full;
    }
    if (GetParam().folderIsAFile) {
        std::ofstream(FilePath(QString::fromStdString(BackupFolderName)).toStdString()) << "x";
    }
    LoadStoredLedger("家計", 480);
    for (const char* amount : { "999", "1234" }) {
        Retype(1, QString::fromLatin1(amount));
        ButtonNamed(*form, "Command5")->click();
        EXPECT_FALSE(ledger.DataChanged);
        Ledger onDisk;
        ASSERT_TRUE(ReadLedgerData(onDisk, folder.path().toStdString(), "家計").has_value());
        EXPECT_EQ(onDisk.EntryAmount[5][12][1], std::stof(amount));
        time.second += 1;
    }
    const std::vector<QString> errors = Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].contains(QStringLiteral("バックアップは作れませんでしたが、帳簿は保存します。")));
    EXPECT_TRUE(errors[0].contains(QString::fromUtf8(GetParam().named))) << errors[0].toStdString();
}

INSTANTIATE_TEST_SUITE_P(Failures, FailedBackupTest,
    testing::Values(FailureCase { "DiskFull", true, false, "「バックアップ/家計_20250512-093005.ekb」" },
        FailureCase { "FolderNameTakenByAFile", false, true,
            "「バックアップ」という名前のファイルがあるため、バックアップを作れませんでした。" }),
    RowName());

// A backup folder that is a link back to the working folder would put kept
// copies under ledgers' names beside the ledger: the backup is refused, told
// once, and the save goes on.
TEST_F(KeepingTest, ABackupFolderLinkedBackToTheLedgersGetsNoCopy)
{
    const fs::path work = folder.path().toStdString();
    fs::create_directory_symlink(work, work / BackupFolderName);
    LoadStoredLedger("家計", 480);
    const auto namesIn = [](const fs::path& path) {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(path)) {
            names.insert(entry.path().filename().string());
        }
        return names;
    };
    const std::set<std::string> before = namesIn(work);
    Retype(1, "999");
    ButtonNamed(*form, "Command5")->click();

    EXPECT_FALSE(ledger.DataChanged);
    // Nothing new beside the ledger: the save replaced the day file alone,
    // which leaves no record.
    EXPECT_EQ(namesIn(work), before);
    const std::vector<QString> errors = Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].contains(QStringLiteral("「家計_20250512-093005.ekb」は帳簿が使うファイルなので")))
        << errors[0].toStdString();
}

// The list of versions is made from one listing of the folder; links that
// lead nowhere, met anywhere in it, hide none of the versions.
TEST_F(KeepingTest, LinksToNothingHideNoVersion)
{
    const fs::path backups = fs::path(folder.path().toStdString()) / BackupFolderName;
    fs::create_directory(backups);
    for (int i = 0; i < 30; ++i) {
        PutVersion(backups, BackupBaseName({ "家計", { 2025, 5, 12, 8, i, 0 } }));
    }
    for (const char* name : { "家計_20250101-000000.ekb", "家計_20250101-000000_L", "a", "b", "c", "d" }) {
        fs::create_symlink(backups / "無い", backups / name);
    }

    const std::vector<BackupVersion> listed = KeptVersions(folder.path().toStdString(), "家計");
    ASSERT_EQ(listed.size(), 30u);
    EXPECT_EQ(listed.front().savedAt.minute, 29);
    EXPECT_EQ(listed.back().savedAt.minute, 0);
}

// Two saves within one second keep two versions, and the list shows both,
// the later first.
TEST_F(KeepingTest, TwoSavesInOneSecondKeepTwoVersions)
{
    LoadStoredLedger("家計", 480);
    const std::string first = Bytes("家計.ekb");
    Retype(1, "999");
    ButtonNamed(*form, "Command5")->click();
    const std::string second = Bytes("家計.ekb");
    Retype(1, "1234");
    ButtonNamed(*form, "Command5")->click();

    EXPECT_EQ(BackupFiles(),
        (std::vector<std::string> { "家計_20250512-093005-2.ekb", "家計_20250512-093005-2_L",
            "家計_20250512-093005.ekb", "家計_20250512-093005_L" }));
    EXPECT_EQ(BackupBytes("家計_20250512-093005.ekb"), first);
    EXPECT_EQ(BackupBytes("家計_20250512-093005-2.ekb"), second);
    const std::vector<BackupVersion> listed = KeptVersions(folder.path().toStdString(), "家計");
    ASSERT_EQ(listed.size(), 2U);
    EXPECT_EQ(listed[0].sequence, 2);
    EXPECT_EQ(listed[1].sequence, 1);
}

// Twenty versions stamped a year ahead keep nothing of today's away.
TEST_F(KeepingTest, VersionsFromAWrongClockDisplaceNone)
{
    LoadStoredLedger("家計", 480);
    const fs::path backups = fs::path(folder.path().toStdString()) / BackupFolderName;
    fs::create_directory(backups);
    for (int i = 0; i < 20; ++i) {
        PutVersion(backups, BackupBaseName({ "家計", { 2026, 5, 12, 8, i, 0 } }));
    }
    for (int i = 0; i < 3; ++i) {
        Retype(1, QString::number(100 + i));
        ButtonNamed(*form, "Command5")->click();
        time.second += 1;
    }
    const std::vector<BackupVersion> listed = KeptVersions(folder.path().toStdString(), "家計");
    EXPECT_EQ(listed.size(), 23U);
    EXPECT_EQ(std::ranges::count_if(listed, [](const BackupVersion& v) { return v.savedAt.year == 2025; }), 3);
}

// A kill in the middle of a backup leaves its hidden temporary; the next save
// removes it, and leaves another ledger's and any other file alone.
TEST_F(KeepingTest, TheNextSaveRemovesWhatAKilledBackupLeft)
{
    LoadStoredLedger("家計", 480);
    const fs::path backups = fs::path(folder.path().toStdString()) / BackupFolderName;
    fs::create_directory(backups);
    const std::vector<std::string> left { ".家計_20250510-080000.ekb.0123abcd.tmp",
        ".家計_20250510-080000_L.89abcdef.tmp" };
    const std::vector<std::string> others { ".家計2_20250510-080000.ekb.0123abcd.tmp", ".家計_メモ.0123abcd.tmp",
        "メモ.txt" };
    for (const std::string& name : left) {
        std::ofstream(backups / name) << "half";
    }
    for (const std::string& name : others) {
        std::ofstream(backups / name) << "other";
    }
    Retype(1, "999");
    ButtonNamed(*form, "Command5")->click();
    for (const std::string& name : left) {
        EXPECT_FALSE(fs::exists(backups / name)) << name;
    }
    for (const std::string& name : others) {
        EXPECT_TRUE(fs::exists(backups / name)) << name;
    }
}

// The system's own calls, on a file system that can swap two files or not,
// clone or not, and with the free space a test chooses; a clone is made as
// a copy here.
class ChosenDiskOps : public PassedOnFileOps {
public:
    ChosenDiskOps(bool swaps, bool clones, std::uintmax_t free)
        : swaps_(swaps)
        , clones_(clones)
        , free_(free)
    {
    }
    SystemResult Write(std::FILE* file, std::string_view bytes) override
    {
        written_ += bytes.size();
        return system.Write(file, bytes);
    }
    SystemResult Swap(const fs::path& first, const fs::path& second) override
    {
        if (!swaps_) {
            return std::unexpected(EINVAL);
        }
        return system.Swap(first, second);
    }
    SystemResult Clone(std::FILE* file, const fs::path& from) override
    {
        if (!clones_) {
            return std::unexpected(EOPNOTSUPP);
        }
        std::ifstream in(from, std::ios::binary);
        const std::string bytes { std::istreambuf_iterator<char>(in), {} };
        return system.Write(file, bytes);
    }
    // A copy made by the kernel takes room as a written one does.
    SystemResult Copy(std::FILE* file, const fs::path& from) override
    {
        written_ += fs::file_size(from);
        return system.Copy(file, from);
    }
    std::expected<std::uintmax_t, int> FreeSpace(const fs::path&) override
    {
        return free_;
    }
    std::uintmax_t Written() const
    {
        return written_;
    }

private:
    bool swaps_;
    bool clones_;
    std::uintmax_t free_;
    std::uintmax_t written_ = 0;
};

struct RoomCase : NamedRow {
    bool swaps;
    bool clones;
    std::uintmax_t free; // beyond the size of the ledger's files
    bool kept;
};

class BackupRoomTest : public KeepingTest, public testing::WithParamInterface<RoomCase> { };

// The backup never takes the room the save needs: the old files moved aside
// or cloned take none, a copy is made only when the disk holds it and the
// save; else it is skipped, the user told once, and the save goes on.
TEST_P(BackupRoomTest, TheSaveAlwaysHasItsRoom)
{
    LoadStoredLedger("家計", 480);
    const std::uintmax_t files
        = fs::file_size(FilePath("家計.ekb").toStdString()) + fs::file_size(FilePath("家計_L").toStdString());
    ChosenDiskOps ops(GetParam().swaps, GetParam().clones, files + GetParam().free);
    commands->fileOps = &ops;
    const std::string before = Bytes("家計.ekb");
    for (const char* amount : { "999", "1234" }) {
        Retype(1, QString::fromLatin1(amount));
        // A setting changes too, so that the save replaces both files.
        ledger.TargetAmount = std::stof(amount);
        ButtonNamed(*form, "Command5")->click();
        EXPECT_FALSE(ledger.DataChanged);
        time.second += 1;
    }
    EXPECT_NE(Bytes("家計.ekb"), before);
    if (GetParam().kept) {
        EXPECT_EQ(KeptVersions(folder.path().toStdString(), "家計").size(), 2U);
        EXPECT_EQ(BackupBytes("家計_20250512-093005.ekb"), before);
        EXPECT_TRUE(Errors().empty());
        EXPECT_EQ(ops.Written() == 0, GetParam().swaps || GetParam().clones);
    } else {
        EXPECT_TRUE(BackupFiles().empty()) << "no copy, and no temporary left";
        EXPECT_EQ(ops.Written(), 0U) << "the room is known before a byte of the copy is written";
        const std::vector<QString> errors = Errors();
        ASSERT_EQ(errors.size(), 1U);
        EXPECT_TRUE(errors[0].contains(QStringLiteral("ディスクの空き領域が足りません。"))) << errors[0].toStdString();
        EXPECT_TRUE(errors[0].contains(QStringLiteral("バックアップは作れませんでしたが、帳簿は保存します。")));
    }
}

INSTANTIATE_TEST_SUITE_P(Disks, BackupRoomTest,
    testing::Values(RoomCase { { "SwapNeedsNoRoom" }, true, false, 0, true },
        RoomCase { { "CloneNeedsNoRoom" }, false, true, 0, true },
        RoomCase { { "CopyWhenTheDiskHoldsItAndTheSave" }, false, false, 64 * 1024 * 1024, true },
        RoomCase { { "NoCopyWhenOnlyTheSaveFits" }, false, false, 64 * 1024, false }),
    RowName());

} // namespace
