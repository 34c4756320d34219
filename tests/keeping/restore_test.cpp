// Going back to a kept version shows it under the ledger's own name with the
// changed flags set, and leaves the files on disk alone until a save.
#include "keeping_fixture.h"

#include "backup_window.h"
#include "ledger_load.h"
#include "ledger_on_disk.h"

#include <QAction>
#include <fstream>

namespace {

class RestoreTest : public KeepingTest {
protected:
    // 480 on disk first, then saved as 999 at 09:30:05 and 1234 at 10:00:00:
    // two versions are kept, 480 and 999.
    void SaveTwice()
    {
        // A save keeps the file it replaces and names it by the time of the save: 480 goes under
        // 09:30:05 and 999 under 10:00:00. The 1234 is then on disk but in no version.
        LoadStoredLedger("家計", 480);
        Retype(1, "999");
        ButtonNamed(*form, "Command5")->click();
        // The clock moves on before the second save, so that the two versions carry different
        // times.
        time = { 2025, 5, 12, 10, 0, 0 };
        Retype(1, "1234");
        ButtonNamed(*form, "Command5")->click();
        ASSERT_FALSE(ledger.DataChanged);
    }

    // row counts from 0 with the newest version first: after SaveTwice, 0 is 999 and 1 is 480. A
    // failed ASSERT ends just this helper, and the calling test goes on.
    void Choose(int row)
    {
        FromMenu(commands->restoreAction);
        ASSERT_NE(commands->backupWindow, nullptr);
        ASSERT_TRUE(commands->backupWindow->isVisible());
        commands->backupWindow->list->setCurrentRow(row);
        boxes.Reply(Answer::Yes); // go back to this version
        Click(commands->backupWindow->restoreButton);
    }

    // The window pointer is used unchecked, so the restore action must have created the window
    // before this is called.
    QStringList Listed() const
    {
        QStringList rows;
        for (int i = 0; i < commands->backupWindow->list->count(); ++i) {
            rows.append(commands->backupWindow->list->item(i)->text());
        }
        return rows;
    }
};

TEST_F(RestoreTest, ListsTheLedgersVersionsNewestFirst)
{
    SaveTwice();
    ledger.EntryItem[7][1][2] = 2; // the window's own changes are in no version
    FromMenu(commands->restoreAction);
    ASSERT_NE(commands->backupWindow, nullptr);
    // Joining the rows lets one comparison cover their number, order and text. The 1234 on disk is
    // not listed, since no save has replaced it yet.
    EXPECT_EQ(Listed().join("|").toStdString(),
        (QStringList { QStringLiteral("2025年5月12日 10:00:00　記入のある日 1日　最後の記入 5月12日　合計 999"),
             QStringLiteral("2025年5月12日 09:30:05　記入のある日 1日　最後の記入 5月12日　合計 480") })
            .join("|")
            .toStdString());
    // No row has been chosen yet, so there is nothing to go back to.
    EXPECT_FALSE(commands->backupWindow->restoreButton->isEnabled());
}

TEST_F(RestoreTest, ShowsTheVersionUnderTheLedgersNameAndSavesItOverTheLedger)
{
    SaveTwice();
    // Read after the second save, so these bytes hold 1234. They serve twice: to show that
    // restoring writes nothing, and to recognise the version that the later save keeps.
    const std::string data = Bytes("家計.ekb");
    const std::string settings = Bytes("家計_L");
    Choose(1);

    EXPECT_FALSE(commands->backupWindow->isVisible());
    EXPECT_EQ(Amount(1), QStringLiteral("480"));
    EXPECT_EQ(ledger.LedgerName, "家計");
    EXPECT_EQ(form->windowTitle(), QStringLiteral("もくれん帳　[家計]"));
    // The version replaces both the days and the settings, so both flags must be set although
    // nothing was typed; the save below clears them again.
    EXPECT_TRUE(ledger.DataChanged);
    EXPECT_TRUE(ledger.SettingsChanged);
    EXPECT_EQ(Bytes("家計.ekb"), data);
    EXPECT_EQ(Bytes("家計_L"), settings);

    // The save asks nothing (the ledger's own files are as it left them),
    // writes 480 back and keeps the 1234 it replaces.
    time = { 2025, 5, 12, 11, 0, 0 };
    // The restore question has already been counted, so the number is taken here and compared
    // after the save.
    const int asked = Asked();
    ButtonNamed(*form, "Command5")->click();
    EXPECT_EQ(Asked(), asked);
    EXPECT_FALSE(ledger.DataChanged);
    EXPECT_FALSE(ledger.SettingsChanged);
    EXPECT_EQ(BackupBytes("家計_20250512-110000.ekb"), data);
    // Read into a separate ledger, because the one in memory held 480 before the save as well.
    Ledger onDisk;
    ASSERT_TRUE(ReadLedgerData(onDisk, folder.path().toStdString(), "家計").has_value());
    EXPECT_EQ(onDisk.EntryAmount[5][12][1], 480.0f);
}

TEST_F(RestoreTest, TheSaveStillSeesTheLedgersOwnFilesChangedElsewhere)
{
    SaveTwice();
    Choose(1);
    // Changes the day file behind the form's back after the restore. The save has to compare the
    // file with the state the form last knew, not with the version now shown.
    std::ofstream(FilePath("家計.ekb").toStdString(), std::ios::app) << "\r\n";
    const int asked = Asked();
    boxes.Reply(Answer::No);
    ButtonNamed(*form, "Command5")->click();
    ASSERT_EQ(Asked(), asked + 1);
    EXPECT_EQ(boxes.shown.back().text, QStringLiteral("ファイルが他で変更されています。上書きしますか？"));
    // With No the save is given up, so the restored amounts still count as unsaved.
    EXPECT_TRUE(ledger.DataChanged);
}

TEST_F(RestoreTest, WithNoLedgerLoadedListsEveryLedgersVersions)
{
    // Leaves two versions of 家計. The save of 旅行 further down adds a third by replacing 3000 with
    // 5.
    SaveTwice();
    StoreLedger("旅行", 3000);
    form->openLedger.LoadName = "旅行";
    ASSERT_TRUE(form->LoadLedger());
    time = { 2025, 5, 13, 8, 0, 0 };
    RowAmount(*form, 1)->setFocus();
    ShowDay(5, 12);
    Retype(1, "5");
    ButtonNamed(*form, "Command5")->click();
    // Starts over with a form that has no ledger loaded, which the next line confirms; the list
    // then covers every ledger and puts its name before each version.
    OpenWithCommands();
    ASSERT_FALSE(form->openLedger.LedgerOpen);

    FromMenu(commands->restoreAction);
    EXPECT_EQ(Listed().join("|").toStdString(),
        (QStringList { QStringLiteral("旅行　2025年5月13日 08:00:00　記入のある日 1日　最後の記入 5月12日　合計 3,000"),
             QStringLiteral("家計　2025年5月12日 10:00:00　記入のある日 1日　最後の記入 5月12日　合計 999"),
             QStringLiteral("家計　2025年5月12日 09:30:05　記入のある日 1日　最後の記入 5月12日　合計 480") })
            .join("|")
            .toStdString());
    // Row 0 is the newest version of all, the one of 旅行 from 13 May.
    commands->backupWindow->list->setCurrentRow(0);
    boxes.Reply(Answer::Yes);
    Click(commands->backupWindow->restoreButton);
    ShowDay(5, 12);
    EXPECT_EQ(Amount(1), QStringLiteral("3000"));
    EXPECT_EQ(ledger.LedgerName, "旅行");
    // Nothing was loaded before, so restoring also has to open the ledger: the name to load, the
    // open state and the lock must be as after a normal load, or a later save would not belong to
    // 旅行.
    EXPECT_EQ(form->openLedger.LoadName, "旅行");
    EXPECT_TRUE(form->openLedger.LedgerOpen);
    EXPECT_TRUE(ledger.DataChanged);
    EXPECT_TRUE(form->openLedger.lock.Holds("旅行"));
}

TEST_F(RestoreTest, NoVersionIsToldAndNoWindowOpens)
{
    // The ledger is loaded but not saved again, so no version has been kept.
    LoadStoredLedger("家計", 480);
    FromMenu(commands->restoreAction);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("戻せるバックアップはありません。"));
    // The window is not even created, which is why the other tests check the pointer before using
    // it.
    EXPECT_EQ(commands->backupWindow, nullptr);
}

// Each version tells its last day with an entry and its year's total in the
// ledger's currency word, so that two versions of one day can be told apart.
TEST_F(RestoreTest, EachVersionTellsItsLastEntryAndItsTotal)
{
    LoadStoredLedger("家計", 480);
    const std::filesystem::path backups = std::filesystem::path(folder.path().toStdString()) / BackupFolderName;
    // The versions are written by hand here, without a save, so the folder has to be made first.
    std::filesystem::create_directory(backups);
    Ledger version;
    version.ItemList = { "食費", "光熱費" };
    version.ClosingDay = 20;
    version.StartRows = 5;
    version.CurrencyText = "円";
    version.EntryItem[5][1][1] = 1;
    // 6194 and 50000 add up to the 56,194 in the list, on two days. The last entry is the latest
    // calendar day, 24 December, even though the version itself dates from 10 May.
    version.EntryAmount[5][1][1] = 6194;
    version.EntryItem[12][24][2] = 2;
    version.EntryAmount[12][24][2] = 50000;
    ASSERT_TRUE(WriteLedgerFiles(backups, version, "家計_20250510-080000"));
    // A version without entries must still be listed, with 0 days, なし and a total of 0. Its
    // currency word differs, which shows that each version is read with its own settings.
    Ledger empty = version;
    empty.EntryItem = {};
    empty.EntryAmount = {};
    empty.CurrencyText = "ドル";
    ASSERT_TRUE(WriteLedgerFiles(backups, empty, "家計_20250509-080000"));
    FromMenu(commands->restoreAction);
    EXPECT_EQ(Listed().join("|").toStdString(),
        (QStringList { QStringLiteral("2025年5月10日 08:00:00　記入のある日 2日　最後の記入 12月24日　合計 56,194円"),
             QStringLiteral("2025年5月9日 08:00:00　記入のある日 0日　最後の記入 なし　合計 0ドル") })
            .join("|")
            .toStdString());
}

// "戻す" asks first; いいえ leaves the window and its typed amounts as they are
// and asks nothing more.
TEST_F(RestoreTest, RestoreAsksFirstAndNoChangesNothing)
{
    SaveTwice();
    // An unsaved amount that a restore would replace; it must survive the No.
    Retype(1, "77");
    FromMenu(commands->restoreAction);
    commands->backupWindow->list->setCurrentRow(1);
    boxes.Reply(Answer::No);
    Click(commands->backupWindow->restoreButton);
    // The one question covers the unsaved amount too: no second box asks about it.
    ASSERT_EQ(Asked(), 1);
    EXPECT_TRUE(IsBox(boxes.shown.back(),
        { QStringLiteral("この版に戻しますか？（保存するまでファイルは変わりません）"), QStringLiteral("確認"),
            Icon::Question, Buttons::YesNo }));
    EXPECT_EQ(Amount(1), QStringLiteral("77"));
    EXPECT_TRUE(ledger.DataChanged);
}

} // namespace
