// Going back to a kept version shows it under the ledger's own name with the
// changed flags set, and leaves the files on disk alone until a save.
#include "keeping_fixture.h"

#include "backup_window.h"
#include "ledger_load.h"

#include <QAction>
#include <fstream>

namespace {

class RestoreTest : public KeepingTest {
protected:
    // 480 on disk first, then saved as 999 at 09:30:05 and 1234 at 10:00:00:
    // two versions are kept, 480 and 999.
    void SaveTwice()
    {
        LoadStoredLedger("家計", 480);
        Retype(1, "999");
        form->Command5_Click();
        time = { 2025, 5, 12, 10, 0, 0 };
        Retype(1, "1234");
        form->Command5_Click();
        ASSERT_FALSE(ledger.DataChanged);
    }

    void Choose(int row)
    {
        FromMenu(commands->restoreAction);
        ASSERT_NE(commands->backupWindow, nullptr);
        ASSERT_TRUE(commands->backupWindow->isVisible());
        commands->backupWindow->list->setCurrentRow(row);
        Click(commands->backupWindow->restoreButton);
    }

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
    EXPECT_EQ(Listed(),
        (QStringList { QStringLiteral("2025年5月12日 10:00:00　記入のある日 1日"),
            QStringLiteral("2025年5月12日 09:30:05　記入のある日 1日") }));
    EXPECT_FALSE(commands->backupWindow->restoreButton->isEnabled());
}

TEST_F(RestoreTest, ShowsTheVersionUnderTheLedgersNameAndSavesItOverTheLedger)
{
    SaveTwice();
    const std::string data = Bytes("家計.ekb");
    const std::string settings = Bytes("家計_L");
    Choose(1);

    EXPECT_FALSE(commands->backupWindow->isVisible());
    EXPECT_EQ(Amount(1), QStringLiteral("480"));
    EXPECT_EQ(ledger.LedgerName, "家計");
    EXPECT_EQ(form->windowTitle(), QStringLiteral("もくれん帳　[家計]"));
    EXPECT_TRUE(ledger.DataChanged);
    EXPECT_TRUE(ledger.SettingsChanged);
    EXPECT_EQ(Bytes("家計.ekb"), data);
    EXPECT_EQ(Bytes("家計_L"), settings);

    // The save asks nothing (the ledger's own files are as it left them),
    // writes 480 back and keeps the 1234 it replaces.
    time = { 2025, 5, 12, 11, 0, 0 };
    form->Command5_Click();
    EXPECT_EQ(Asked(), 0);
    EXPECT_FALSE(ledger.DataChanged);
    EXPECT_FALSE(ledger.SettingsChanged);
    EXPECT_EQ(BackupBytes("家計_20250512-110000.ekb"), data);
    Ledger onDisk;
    ASSERT_TRUE(ReadLedgerData(onDisk, folder.path().toStdString(), "家計").has_value());
    EXPECT_EQ(onDisk.EntryAmount[5][12][1], 480.0f);
}

TEST_F(RestoreTest, TheSaveStillSeesTheLedgersOwnFilesChangedElsewhere)
{
    SaveTwice();
    Choose(1);
    std::ofstream(FilePath("家計.ekb").toStdString(), std::ios::app) << "\r\n";
    boxes.Reply(Answer::No);
    form->Command5_Click();
    ASSERT_EQ(Asked(), 1);
    EXPECT_EQ(boxes.shown.back().text, QStringLiteral("ファイルが他で変更されています。上書きしますか？"));
    EXPECT_TRUE(ledger.DataChanged);
}

TEST_F(RestoreTest, WithNoLedgerLoadedListsEveryLedgersVersions)
{
    SaveTwice();
    StoreLedger("旅行", 3000);
    form->openLedger.LoadName = "旅行";
    ASSERT_TRUE(form->LoadLedger());
    time = { 2025, 5, 13, 8, 0, 0 };
    form->money[1]->setFocus();
    ShowDay(5, 12);
    Retype(1, "5");
    form->Command5_Click();
    OpenWithCommands();
    ASSERT_EQ(ledger.LedgerOpen, 0);

    FromMenu(commands->restoreAction);
    EXPECT_EQ(Listed(),
        (QStringList { QStringLiteral("旅行　2025年5月13日 08:00:00　記入のある日 1日"),
            QStringLiteral("家計　2025年5月12日 10:00:00　記入のある日 1日"),
            QStringLiteral("家計　2025年5月12日 09:30:05　記入のある日 1日") }));
    commands->backupWindow->list->setCurrentRow(0);
    Click(commands->backupWindow->restoreButton);
    ShowDay(5, 12);
    EXPECT_EQ(Amount(1), QStringLiteral("3000"));
    EXPECT_EQ(ledger.LedgerName, "旅行");
    EXPECT_EQ(form->openLedger.LoadName, "旅行");
    EXPECT_EQ(ledger.LedgerOpen, 1);
    EXPECT_TRUE(ledger.DataChanged);
    EXPECT_TRUE(form->openLedger.lock.Holds("旅行"));
}

TEST_F(RestoreTest, NoVersionIsToldAndNoWindowOpens)
{
    LoadStoredLedger("家計", 480);
    FromMenu(commands->restoreAction);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("戻せるバックアップはありません。"));
    EXPECT_EQ(commands->backupWindow, nullptr);
}

} // namespace
