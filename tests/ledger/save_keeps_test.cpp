// What a save keeps of the file it replaces: its permission bits, its being
// read-only, its being a link; the file itself where it already holds the
// bytes to be written; and the stale files of killed saves it removes.
#include "file_fixture.h"
#include "ledger_load.h"
#include "ledger_save.h"
#include "system_file_ops.h"
#include "table_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

Ledger SmallLedger(const std::string& memo)
{
    Ledger ledger = StartedLedger();
    ledger.LedgerName = "家計";
    ledger.ClosingDay = 20;
    ledger.ItemList = { "食費" };
    ledger.DayMemo[1][3] = memo;
    ledger.DataChanged = true;
    ledger.SettingsChanged = true;
    return ledger;
}

fs::perms PermissionsOf(const fs::path& file)
{
    // perms::all covers the nine read, write and execute bits, so set-id and sticky bits drop out
    // and the result compares with a plain octal mode such as 0640.
    return fs::status(file).permissions() & fs::perms::all;
}

// Sets the process umask for one scope and puts the old one back on leaving it, also when an
// ASSERT returns early. The umask call returns the previous mask, so one call both sets the new
// mask and learns the old.
class Umask {
public:
    explicit Umask(mode_t mask)
        : old_(umask(mask))
    {
    }
    ~Umask()
    {
        umask(old_);
    }

private:
    mode_t old_;
};

TEST(SaveKeepsTest, NewFilesGetTheOldFilesPermissionBitsAndNewLedgersTheUmask)
{
    // 027 takes writing from the group and everything from others: a file created with 0666 comes
    // out as 0640.
    const Umask mask(027);
    TempFolder folder;
    Ledger ledger = SmallLedger("一回目");
    ASSERT_TRUE(SaveLedgerFiles(ledger, folder.path(), BothFiles));
    EXPECT_EQ(PermissionsOf(folder.path() / "家計.ekb"), fs::perms(0640));
    EXPECT_EQ(PermissionsOf(folder.path() / "家計_L"), fs::perms(0640));

    // A private ledger stays private, and one shared with the household
    // stays shared, whatever the umask says.
    fs::permissions(folder.path() / "家計.ekb", fs::perms(0600));
    // 0600 has less than the umask would give and 0664 has more. A save that let the umask decide
    // would leave both files at 0640 and fail one check each way.
    fs::permissions(folder.path() / "家計_L", fs::perms(0664));
    ledger.DayMemo[1][3] = "二回目";
    ASSERT_TRUE(SaveLedgerFiles(ledger, folder.path(), BothFiles));
    EXPECT_EQ(PermissionsOf(folder.path() / "家計.ekb"), fs::perms(0600));
    EXPECT_EQ(PermissionsOf(folder.path() / "家計_L"), fs::perms(0664));
    // The modes would also be right if nothing had been written; the second memo rules that out.
    Ledger loaded = StartedLedger();
    ASSERT_TRUE(ReadLedgerData(loaded, folder.path(), "家計"));
    EXPECT_EQ(loaded.DayMemo[1][3], "二回目");
}

TEST(SaveKeepsTest, ReadOnlyFileIsNotReplaced)
{
    TempFolder folder;
    Ledger ledger = SmallLedger("前のメモ");
    ASSERT_TRUE(SaveLedgerFiles(ledger, folder.path(), BothFiles));
    const std::string before = FileBytes(folder.path() / "家計.ekb");
    fs::permissions(folder.path() / "家計.ekb", fs::perms(0444));
    ledger.DayMemo[1][3] = "新しいメモ";
    ledger.DataChanged = true;
    ledger.SettingsChanged = true;
    auto saved = SaveLedgerFiles(ledger, folder.path(), BothFiles);
    ASSERT_FALSE(saved);
    EXPECT_EQ(saved.error().message,
        "ファイル「家計.ekb」を保存できませんでした。\r\nファイルが読み取り専用になっています。書き込みを許可してから保"
        "存してください。\r\n前に保存した内容はそのまま残っています。");
    EXPECT_EQ(FileBytes(folder.path() / "家計.ekb"), before);
    EXPECT_EQ(PermissionsOf(folder.path() / "家計.ekb"), fs::perms(0444));
    EXPECT_TRUE(ledger.DataChanged);
    EXPECT_TRUE(ledger.SettingsChanged) << "the pair is saved together or not at all";
    // No temporary is left; the record of the save before stays until the
    // ledger is given up.
    EXPECT_EQ(FolderNames(folder.path()), (std::set<std::string> { "家計.ekb", "家計_L", ".家計.saving" }));
}

// The ledger's files are links into a synced folder, one of them through a
// relative link and a second link.
TEST(SaveKeepsTest, LinkedFileIsSavedThroughTheLink)
{
    TempFolder work;
    TempFolder synced;
    Ledger ledger = SmallLedger("前のメモ");
    ASSERT_TRUE(SaveLedgerFiles(ledger, synced.path(), BothFiles));
    fs::create_symlink(synced.path() / "家計.ekb", work.path() / "家計.ekb");
    fs::create_symlink("家計_L.real", work.path() / "家計_L");
    fs::create_symlink(synced.path() / "家計_L", work.path() / "家計_L.real");
    fs::permissions(synced.path() / "家計.ekb", fs::perms(0600));

    ledger.DayMemo[1][3] = "新しいメモ";
    ledger.ItemList.push_back("日用品");
    ASSERT_TRUE(SaveLedgerFiles(ledger, work.path(), BothFiles));
    EXPECT_TRUE(fs::is_symlink(work.path() / "家計.ekb"));
    EXPECT_TRUE(fs::is_symlink(work.path() / "家計_L"));
    EXPECT_TRUE(fs::is_symlink(work.path() / "家計_L.real"));
    EXPECT_EQ(PermissionsOf(synced.path() / "家計.ekb"), fs::perms(0600));
    // The record of each save stays beside the ledger it saved, until the
    // ledger is given up.
    EXPECT_EQ(
        FolderNames(work.path()), (std::set<std::string> { "家計.ekb", "家計_L", "家計_L.real", ".家計.saving" }));
    EXPECT_EQ(FolderNames(synced.path()), (std::set<std::string> { "家計.ekb", "家計_L", ".家計.saving" }));

    Ledger loaded = StartedLedger();
    ASSERT_TRUE(ReadLedgerData(loaded, synced.path(), "家計"));
    ASSERT_TRUE(ReadLedgerSettings(loaded, synced.path(), "家計"));
    EXPECT_EQ(loaded.DayMemo[1][3], "新しいメモ");
    EXPECT_EQ(loaded.ItemList, (std::vector<std::string> { "食費", "日用品" }));
}

// Files a killed save of this ledger left, beside names that only look like
// them and must stay.
const std::set<std::string> StaleOfThisLedger { ".家計.ekb.0123abcd.tmp", ".家計_L.deadbeef.tmp" };
// Each name misses the pattern in one way: upper-case hex digits, seven digits for eight, a tail
// after .tmp, no leading dot, another ledger's name, .ekb twice, or neither .ekb nor _L before the
// digits.
const std::set<std::string> NotOurs { ".家計.ekb.0123ABCD.tmp", ".家計.ekb.0123abc.tmp", ".家計.ekb.0123abcd.tmp.keep",
    "家計.ekb.0123abcd.tmp", ".別の帳簿.ekb.0123abcd.tmp", ".家計.ekb.ekb.0123abcd.tmp", ".家計.0123abcd.tmp" };

// touch is the load or save that should clear the leftovers along the way; false means that it
// failed itself.
struct StaleCase : NamedRow {
    bool (*touch)(Ledger& ledger, const fs::path& folder);
};

class StaleTemporaryTest : public testing::TestWithParam<StaleCase> { };

TEST_P(StaleTemporaryTest, OnlyThisLedgersOwnAreRemoved)
{
    TempFolder folder;
    Ledger ledger = SmallLedger("メモ");
    ASSERT_TRUE(SaveLedgerFiles(ledger, folder.path(), BothFiles));
    for (const auto& names : { StaleOfThisLedger, NotOurs }) {
        for (const std::string& name : names) {
            PutFile(folder.path() / name, std::string(1024, 'x'));
        }
    }
    ASSERT_TRUE(GetParam().touch(ledger, folder.path()));
    PutAwaySaveRecord(folder.path(), "家計");
    std::set<std::string> expected = NotOurs;
    expected.insert({ "家計.ekb", "家計_L" });
    EXPECT_EQ(FolderNames(folder.path()), expected);
}

// The load row reads both files because the leftovers belong to both: one carries the name of the
// data file, the other that of the settings. The settings are read only if the data could be.
INSTANTIATE_TEST_SUITE_P(Table, StaleTemporaryTest,
    testing::Values(StaleCase { "load",
                        [](Ledger& ledger, const fs::path& folder) {
                            return ReadLedgerData(ledger, folder, "家計").has_value()
                                && ReadLedgerSettings(ledger, folder, "家計").has_value();
                        } },
        StaleCase { "save",
            [](Ledger& ledger, const fs::path& folder) {
                return SaveLedgerFiles(ledger, folder, BothFiles).has_value();
            } }),
    RowName());

// The old content is said to be kept only where there is an old file.
TEST(SaveMessageTest, OldFileIsMentionedOnlyWhereOneIsThere)
{
    TempFolder outer;
    const fs::path folder = outer.path() / "work";
    fs::create_directory(folder);
    Ledger ledger = SmallLedger("メモ");
    // The UTF-8 bytes of a character that code page 932 lacks make the save fail over its content,
    // with nothing wrong in the folder.
    ledger.DayMemo[2][1] = "\xF0\x9F\x8E\x82";
    auto unencodable = SaveLedgerFiles(ledger, folder, DataFile);
    ASSERT_FALSE(unencodable);
    EXPECT_EQ(unencodable.error().message.find("前に保存した"), std::string::npos) << "a new ledger has no old file";

    ledger.DayMemo[2][1].clear();
    ASSERT_TRUE(SaveLedgerFiles(ledger, folder, BothFiles));
    ledger.DayMemo[2][1] = "\xF0\x9F\x8E\x82";
    unencodable = SaveLedgerFiles(ledger, folder, DataFile);
    ASSERT_FALSE(unencodable);
    EXPECT_NE(unencodable.error().message.find("前に保存した内容はそのまま残っています。"), std::string::npos);

    // With the memo cleared the content can be written again, so the failure now comes from the
    // missing folder. The old file went with it, and the whole message is compared to show that it
    // ends after the reason.
    ledger.DayMemo[2][1].clear();
    fs::remove_all(folder);
    auto gone = SaveLedgerFiles(ledger, folder, BothFiles);
    ASSERT_FALSE(gone);
    EXPECT_EQ(gone.error().message, "ファイル「家計.ekb」を保存できませんでした。\r\nファイルが見つかりません。");
}

TEST(ChangedElsewhereTest, AFileChangedSinceItWasReadOrWrittenIsFound)
{
    TempFolder folder;
    Ledger ledger = SmallLedger("メモ");
    EXPECT_FALSE(ChangedElsewhere(ledger, folder.path(), BothFiles)) << "nothing read or written yet";
    ASSERT_TRUE(SaveLedgerFiles(ledger, folder.path(), BothFiles));
    // The program's own save must not count as a change made by someone else.
    EXPECT_FALSE(ChangedElsewhere(ledger, folder.path(), BothFiles));

    // A sync program puts another copy in place: same size, new file.
    const std::string bytes = FileBytes(folder.path() / "家計.ekb");
    PutFile(folder.path() / "copy", bytes);
    // The rename puts a different file with identical bytes under the old name, so comparing sizes
    // or contents would miss it.
    fs::rename(folder.path() / "copy", folder.path() / "家計.ekb");
    EXPECT_TRUE(ChangedElsewhere(ledger, folder.path(), BothFiles));
    EXPECT_TRUE(ChangedElsewhere(ledger, folder.path(), DataFile));
    // Only the data file was swapped, so a question about the settings alone is answered with no.
    EXPECT_FALSE(ChangedElsewhere(ledger, folder.path(), SettingsFile));

    // Reading it again makes it the file this program knows.
    Ledger loaded = StartedLedger();
    ASSERT_TRUE(ReadLedgerData(loaded, folder.path(), "家計"));
    ASSERT_TRUE(ReadLedgerSettings(loaded, folder.path(), "家計"));
    EXPECT_FALSE(ChangedElsewhere(loaded, folder.path(), BothFiles));

    // A hand edit in place: the same file, written again.
    fs::file_time_type time = fs::last_write_time(folder.path() / "家計_L");
    PutFile(folder.path() / "家計_L", FileBytes(folder.path() / "家計_L"));
    // Two writes close together can get the same time where the file system's clock is coarse, so
    // the time is moved on by a full second. The bytes and the size are the same as before.
    fs::last_write_time(folder.path() / "家計_L", time + std::chrono::seconds(1));
    EXPECT_TRUE(ChangedElsewhere(loaded, folder.path(), SettingsFile));

    // A file that has gone has nothing a save could lose.
    fs::remove(folder.path() / "家計_L");
    EXPECT_FALSE(ChangedElsewhere(loaded, folder.path(), SettingsFile));
}

// What is on disk before the second save of a ledger whose settings are as
// they were; the settings file is written again only where it may not hold
// the model's bytes any more.
struct UnchangedCase : NamedRow {
    void (*before)(Ledger& ledger, const fs::path& folder);
    bool settingsWritten;
};

// The system's calls, noting the files made.
class CreationsOps : public PassedOnFileOps {
public:
    std::expected<std::FILE*, int> Create(const fs::path& path, std::optional<fs::perms> permissions) override
    {
        made.push_back(path.filename().string());
        return system.Create(path, permissions);
    }
    bool Made(const std::string& prefix) const
    {
        return std::ranges::any_of(made, [&](const std::string& name) { return name.starts_with(prefix); });
    }

    std::vector<std::string> made;
};

class UnchangedFileTest : public testing::TestWithParam<UnchangedCase> { };

// A file that holds the very bytes of the model, as this program last read
// or wrote it, is left as it is, and the save goes on with the others.
TEST_P(UnchangedFileTest, IsWrittenOnlyWhereItMayDiffer)
{
    TempFolder folder;
    Ledger ledger = SmallLedger("一回目");
    ASSERT_TRUE(SaveLedgerFiles(ledger, folder.path(), BothFiles));
    GetParam().before(ledger, folder.path());

    ledger.DayMemo[1][3] = "二回目";
    ledger.DataChanged = true;
    ledger.SettingsChanged = true;
    CreationsOps ops;
    ASSERT_TRUE(SaveLedgerFiles(ledger, folder.path(), BothFiles, ops));

    EXPECT_TRUE(ops.Made(".家計.ekb."));
    EXPECT_EQ(ops.Made(".家計_L."), GetParam().settingsWritten);
    EXPECT_FALSE(ledger.SettingsChanged);
    EXPECT_FALSE(ledger.DataChanged);
    Ledger loaded = StartedLedger();
    ASSERT_TRUE(ReadLedger(loaded, folder.path(), "家計"));
    EXPECT_EQ(loaded.DayMemo[1][3], "二回目");
    EXPECT_EQ(loaded.ClosingDay, 20);
    EXPECT_EQ(FolderNames(folder.path()), (std::set<std::string> { "家計.ekb", "家計_L" }));
    // The next save knows the file as it is now, written or not.
    EXPECT_FALSE(ChangedElsewhere(ledger, folder.path(), BothFiles));
}

INSTANTIATE_TEST_SUITE_P(Table, UnchangedFileTest,
    testing::Values(UnchangedCase { "as_the_last_save_left_it", [](Ledger&, const fs::path&) {}, false },
        UnchangedCase { "as_a_load_read_it",
            [](Ledger& ledger, const fs::path& folder) {
                ledger = StartedLedger();
                ASSERT_TRUE(ReadLedger(ledger, folder, "家計"));
            },
            false },
        // Another program wrote the same bytes again: the file is not the
        // one this program knows, so the model's bytes go in.
        UnchangedCase { "written_again_elsewhere",
            [](Ledger&, const fs::path& folder) {
                PutFile(folder / "copy", FileBytes(folder / "家計_L"));
                fs::rename(folder / "copy", folder / "家計_L");
            },
            true },
        UnchangedCase { "edited_elsewhere",
            [](Ledger&, const fs::path& folder) { PutFile(folder / "家計_L", "0,0,0,0,0,0,\"x\",0,\"\"\r\n"); }, true },
        UnchangedCase {
            "removed_elsewhere", [](Ledger&, const fs::path& folder) { fs::remove(folder / "家計_L"); }, true }),
    RowName());

} // namespace
