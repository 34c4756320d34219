/*
 * Makes a save fail at a chosen step and checks that the folder is as it was before.
 * FailingFileOps takes the step and the error number and is passed to the save functions in place
 * of the system's calls. The table test first saves all three files properly, then fails a changed
 * save of each in turn, comparing bytes, message, folder names and changed flag. A last test does
 * the same for a ledger that has no file yet.
 */
#include "file_fixture.h"
#include "ledger_save.h"
#include "startup_file.h"
#include "table_rows.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The error is an errno value, and the reason is the middle line of the message it has to produce.
struct StepCase : NamedRow {
    SaveStep step;
    int error;
    const char* reason;
};

class SaveFaultTest : public testing::TestWithParam<StepCase> {
protected:
    // A year with memos on every day, large enough that a save takes
    // several writes.
    static Ledger FullLedger()
    {
        Ledger ledger = StartedLedger();
        ledger.LedgerName = "家計";
        ledger.ClosingDay = 20;
        ledger.ItemList = { "食費", "光熱費" };
        for (int m = 1; m <= 12; ++m) {
            for (int d = 1; d <= DaysOfMonth[m]; ++d) {
                for (int r = 1; r <= 10; ++r) {
                    ledger.EntryItem[m][d][r] = static_cast<Byte>(r);
                    // A quarter is exact in a float at this size; the largest amount is 12000 +
                    // 310 + 10 + 0.25 = 12320.25.
                    ledger.EntryAmount[m][d][r] = static_cast<Single>(m * 1000 + d * 10 + r) + 0.25f;
                }
                ledger.DayMemo[m][d] = "今日の買い物メモ、" + std::to_string(m) + "月" + std::to_string(d) + "日";
            }
        }
        return ledger;
    }

    void ExpectOldFileKept(const std::function<std::expected<void, FileError>(FileOps&)>& save,
        const std::filesystem::path& folder, const std::string& fileName, const std::function<bool()>& changed)
    {
        // Read before the failing save, so the later comparison covers the whole old file.
        const std::string before = FileBytes(folder / fileName);
        FailingFileOps ops(GetParam().step, GetParam().error);
        auto saved = save(ops);
        ASSERT_FALSE(saved);
        EXPECT_EQ(saved.error().message,
            "ファイル「" + fileName + "」を保存できませんでした。\r\n" + GetParam().reason
                + "\r\n前に保存した内容はそのまま残っています。");
        EXPECT_EQ(FileBytes(folder / fileName), before);
        EXPECT_EQ(FolderNames(folder).count(fileName), 1u);
        // The three are the day file, the settings and the startup record, so the caller has to
        // have saved all of them first.
        EXPECT_EQ(FolderNames(folder).size(), 3u) << "a temporary file was left behind";
        EXPECT_TRUE(changed());
        // Two writes show that the fault struck with part of the new file already out, not at the
        // start.
        if (GetParam().step == SaveStep::SecondWrite) {
            EXPECT_EQ(ops.Writes(), 2);
        }
        // Where creating is refused there may be no file to count. At the later steps exactly one
        // was made, and the size check above shows it is gone again.
        if (GetParam().step != SaveStep::Create) {
            EXPECT_EQ(ops.Created().size(), 1u);
        }
    }
};

TEST_P(SaveFaultTest, EveryFileKeepsItsOldBytesAndItsChangedFlag)
{
    TempFolder folder;
    Ledger ledger = FullLedger();
    ASSERT_TRUE(SaveLedgerData(ledger, folder.path()));
    ASSERT_TRUE(SaveLedgerSettings(ledger, folder.path()));
    ASSERT_TRUE(WriteStartupFile(folder.path(), 1, "家計", 5520, 3270));
    // Two writes carry 32768 bytes, so a file over 40000 needs a third, and a failure at the
    // second falls in the middle.
    ASSERT_GT(FileBytes(folder.path() / "家計.ekb").size(), 40000u); // at least three writes of 16 KiB

    // Each save below has something new to write; with the same contents, unchanged bytes would
    // not prove that the old file was kept.
    ledger.DayMemo[6][15] = "新しいメモ";
    ledger.DataChanged = true;
    ExpectOldFileKept([&](FileOps& ops) { return SaveLedgerData(ledger, folder.path(), ops); }, folder.path(),
        "家計.ekb", [&] { return ledger.DataChanged; });

    if (GetParam().step == SaveStep::SecondWrite) {
        return; // the settings and the startup record go out in one write
    }
    ledger.ItemList.push_back("日用品");
    ledger.SettingsChanged = true;
    ExpectOldFileKept([&](FileOps& ops) { return SaveLedgerSettings(ledger, folder.path(), ops); }, folder.path(),
        "家計_L", [&] { return ledger.SettingsChanged; });

    // The startup record has no changed flag, so the last argument just answers true.
    ExpectOldFileKept([&](FileOps& ops) { return WriteStartupFile(folder.path(), 0, "別の帳簿", 100, 100, ops); },
        folder.path(), "M_sys", [] { return true; });
}

// Different errors may share a reason: a full disk and a used-up quota read alike, as do EACCES
// and EPERM. EBUSY has no wording of its own and shows its number, 16 on Linux.
INSTANTIATE_TEST_SUITE_P(Table, SaveFaultTest,
    testing::Values(StepCase { "create_in_read_only_folder", SaveStep::Create, EACCES,
                        "ファイルまたはフォルダにアクセスする権限がありません。" },
        StepCase { "create_on_read_only_drive", SaveStep::Create, EROFS, "書き込みが禁止されたドライブです。" },
        StepCase { "first_write_disk_full", SaveStep::FirstWrite, ENOSPC, "ディスクの空き領域が足りません。" },
        StepCase { "second_write_disk_full", SaveStep::SecondWrite, ENOSPC, "ディスクの空き領域が足りません。" },
        StepCase { "flush_io_error", SaveStep::Flush, EIO, "ディスクの読み書き中にエラーが起きました。" },
        StepCase { "sync_quota", SaveStep::Sync, EDQUOT, "ディスクの空き領域が足りません。" },
        StepCase { "close_io_error", SaveStep::Close, EIO, "ディスクの読み書き中にエラーが起きました。" },
        StepCase {
            "rename_refused", SaveStep::Rename, EPERM, "ファイルまたはフォルダにアクセスする権限がありません。" },
        StepCase { "rename_other_error", SaveStep::Rename, EBUSY, "システムエラーが起きました（エラー番号 16）。" }),
    RowName());

TEST(SaveTest, FirstSaveOfANewLedgerLeavesOnlyItsFile)
{
    TempFolder folder;
    Ledger ledger = StartedLedger();
    ledger.LedgerName = "新しい帳簿";
    ledger.ClosingDay = 20;
    ledger.ItemList = { "食費" };
    // Sync comes after the writing, so a temporary with contents exists when the save fails. With
    // no old file to keep, the folder has to end up empty.
    FailingFileOps failing(SaveStep::Sync, EIO);
    ASSERT_FALSE(SaveLedgerData(ledger, folder.path(), failing));
    EXPECT_TRUE(FolderNames(folder.path()).empty());
    // The same ledger saves at the next try, so the failed one left nothing in the way.
    ASSERT_TRUE(SaveLedgerData(ledger, folder.path()));
    ASSERT_TRUE(SaveLedgerSettings(ledger, folder.path()));
    EXPECT_EQ(FolderNames(folder.path()), (std::set<std::string> { "新しい帳簿.ekb", "新しい帳簿_L" }));
}

} // namespace
