/*
 * Drives the day book window through its menu, file panel, buttons and rows, and checks what the
 * widgets, the ledger in memory, the message boxes and the working folder hold afterwards. A test
 * starts either from an unsaved ledger in memory or from one that WriteLedger put on disk. Answers
 * to question boxes are handed to boxes before the action that asks, and boxes.shown is read after
 * it. The entries looked at are those of [5][12], with the row as third index. The DataChanged and
 * SettingsChanged flags tell whether a save really happened, so they are checked together with the
 * files.
 */
#include "day_book_fixture.h"
#include "table_rows.h"

#include "design.h"
#include "ledger_load.h"
#include "ledger_on_disk.h"

#include <QFile>
#include <functional>

namespace {

// Adds the steps for a ledger that already lies on disk: write it, pick it in the panel's list,
// load it. WriteLedger has to run before OpenFile, because the list is filled when the menu opens
// the panel.
class LedgerCommandsTest : public DayBookTest {
protected:
    // A ledger on disk as a save leaves it, under its own file names.
    void WriteLedger(
        const std::string& fileName, const std::string& storedName, Byte startRows, const std::string& currency = "円")
    {
        // The three rows differ on purpose. Row 1 has item and amount, row 3 has an amount without
        // an item, and row 2 has just a default item. Item numbers count from 1, so EntryItem 1 is
        // "食費", while DefaultItem counts its rows from 0, so DefaultItem[1] = 2 gives row 2 "光熱費".
        Ledger stored;
        stored.LedgerName = storedName;
        stored.StartRows = startRows;
        stored.ClosingDay = 20;
        stored.CurrencyText = currency;
        stored.ItemList = { "食費", "光熱費", "交通費" };
        stored.EntryItem[5][12][1] = 1;
        stored.EntryAmount[5][12][1] = 480;
        stored.EntryAmount[5][12][3] = 120;
        stored.DefaultItem[1] = 2;
        // fileName names the files and storedName is the name written inside them; tests let the
        // two differ to see which one wins. A failed ASSERT leaves just this helper, and the
        // calling test runs on.
        ASSERT_TRUE(WriteLedgerFiles(folder.path().toStdString(), stored, fileName));
    }

    // Clicks a file as the user does. Rows count from 0 and the panel must already be filled,
    // since item(row) is null for a row that does not exist. visualItemRect is in viewport
    // coordinates, hence the click on the viewport and not on the list.
    void ChooseFile(int row)
    {
        QListWidget* list = ListNamed(*form, "File1");
        QTest::mouseClick(
            list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(row)).center());
    }

    // The whole way from the menu to the load button. The file is chosen before Command3 is
    // clicked, because that button stays disabled without a choice.
    void OpenFile(const QString& name)
    {
        MenuAction(*form, "menu4")->trigger();
        const auto found = ListNamed(*form, "File1")->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        ChooseFile(ListNamed(*form, "File1")->row(found[0]));
        Click(ButtonNamed(*form, "Command3"));
    }
};

TEST_F(LedgerCommandsTest, OpenAnsweredNoThenCancelledSavesNothing)
{
    // Nothing of this ledger is on disk yet, so a "家計.ekb" found at the end could come only from
    // an unwanted save.
    SetUpUnsavedLedger("家計");
    ledger.DataChanged = true;
    boxes.Reply(Answer::No);
    MenuAction(*form, "menu4")->trigger();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(IsBox(boxes.shown[0],
        { QStringLiteral("内容が変更されています\r\n保存しますか？"), QStringLiteral("保存確認"), Icon::Question,
            Buttons::YesNo }));
    // No skips the save but not the command: the panel opens all the same.
    EXPECT_TRUE(PanelNamed(*form, "Frame1")->isVisible());
    Click(ButtonNamed(*form, "Command6"));
    EXPECT_FALSE(PanelNamed(*form, "Frame1")->isVisible());
    // The entries are still unsaved, so neither No nor Cancel may clear the flag.
    EXPECT_TRUE(ledger.DataChanged);
    EXPECT_FALSE(QFile::exists(FilePath(QStringLiteral("家計.ekb"))));
}

TEST_F(LedgerCommandsTest, OpenAnsweredYesSavesTheShownAmountsAndTheSettingsWithoutAsking)
{
    SetUpUnsavedLedger("家計");
    ledger.SettingsChanged = true;
    // Typing alone must raise DataChanged; the amount reaches EntryAmount by the save at the
    // latest.
    TypeInto(1, QStringLiteral("650"));
    ASSERT_TRUE(ledger.DataChanged);
    boxes.Reply(Answer::Yes);
    MenuAction(*form, "menu4")->trigger();
    // The one box is the question about the day's entries. The settings go to disk with them and
    // get no question of their own.
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_FALSE(ledger.DataChanged);
    EXPECT_FALSE(ledger.SettingsChanged);
    EXPECT_EQ(ledger.EntryAmount[5][12][1], 650.0f);
    // The save has to come before the list is filled, or the file just written would be missing
    // from it.
    ASSERT_EQ(ListNamed(*form, "File1")->count(), 1);
    EXPECT_EQ(ListNamed(*form, "File1")->item(0)->text(), QStringLiteral("家計.ekb"));
    EXPECT_TRUE(QFile::exists(FilePath(QStringLiteral("家計_L"))));
}

TEST_F(LedgerCommandsTest, LoadButtonWaitsForAFileChosenByMouseOrKeys)
{
    SetUpUnsavedLedger("家計");
    // Saving first gives the folder a real ledger file, and the copy below makes a second one, so
    // the list has something to move through.
    Click(ButtonNamed(*form, "Command5"));
    ASSERT_TRUE(QFile::copy(FilePath(QStringLiteral("家計.ekb")), FilePath(QStringLiteral("予備.ekb"))));
    MenuAction(*form, "menu4")->trigger();
    EXPECT_FALSE(ButtonNamed(*form, "Command3")->isEnabled());
    ListNamed(*form, "File1")->setFocus();
    QTest::keyClick(ListNamed(*form, "File1"), Qt::Key_Down);
    EXPECT_TRUE(ButtonNamed(*form, "Command3")->isEnabled());
    // In Qt the current item and the selected item are separate states. The key must set both, or
    // the button would be enabled with no file visibly chosen.
    ASSERT_NE(ListNamed(*form, "File1")->currentItem(), nullptr);
    EXPECT_TRUE(ListNamed(*form, "File1")->currentItem()->isSelected());
}

TEST_F(LedgerCommandsTest, SettingsAreSavedEvenWhenThePanelIsCancelled)
{
    SetUpUnsavedLedger("家計");
    ledger.SettingsChanged = true;
    MenuAction(*form, "menu4")->trigger();
    Click(ButtonNamed(*form, "Command6"));
    // With just the settings changed there is no question, and the day file is not written.
    // Cancelling the panel does not take the settings save back.
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_TRUE(QFile::exists(FilePath(QStringLiteral("家計_L"))));
    EXPECT_FALSE(QFile::exists(FilePath(QStringLiteral("家計.ekb"))));
    EXPECT_FALSE(ledger.SettingsChanged);
}

// Saving before Open can fail (a name the file code refuses); the user's
// entries must not then be replaced by another ledger.
TEST_F(LedgerCommandsTest, FailedSaveBeforeOpenKeepsTheLedgerAndShowsNoPanel)
{
    // The empty name is what makes the save fail here, without any preparation of the folder.
    SetUpUnsavedLedger("");
    TypeInto(1, QStringLiteral("650"));
    boxes.Reply(Answer::Yes);
    MenuAction(*form, "menu4")->trigger();
    // The first box is the question, the second the error of the save that followed the Yes.
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].title, QStringLiteral("エラー"));
    EXPECT_FALSE(PanelNamed(*form, "Frame1")->isVisible());
    EXPECT_TRUE(ledger.DataChanged);
}

TEST_F(LedgerCommandsTest, PanelGrowsWithTheRowsAndListsTheFolderAfresh)
{
    // The window starts with five rows, so two clicks make seven.
    for (int i = 0; i < 2; ++i) {
        Click(ButtonNamed(*form, "Command1"));
    }
    MenuAction(*form, "menu4")->trigger();
    // 4335 is the height for five rows and each further row adds 480, so seven rows give 4335 +
    // 960 = 5295 design units before Px converts them.
    EXPECT_EQ(PanelNamed(*form, "Frame1")->height(), Px(4335 + 2 * 480));
    EXPECT_EQ(PanelNamed(*form, "Frame1")->pos(), QPoint(Px(120), Px(960)));
    EXPECT_EQ(ListNamed(*form, "File1")->count(), 0);
    Click(ButtonNamed(*form, "Command6"));

    // "b" is written before "a", so the order expected below cannot come from the order of
    // writing. WriteLedger also leaves the "_L" files and a text file follows; none of these may
    // be listed.
    WriteLedger("b家計", "b家計", 5);
    WriteLedger("a家計", "a家計", 5);
    QFile other(FilePath(QStringLiteral("メモ.txt")));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.close();
    MenuAction(*form, "menu4")->trigger();
    ASSERT_EQ(ListNamed(*form, "File1")->count(), 2);
    EXPECT_EQ(ListNamed(*form, "File1")->item(0)->text(), QStringLiteral("a家計.ekb"));
    EXPECT_EQ(ListNamed(*form, "File1")->item(1)->text(), QStringLiteral("b家計.ekb"));
    EXPECT_FALSE(ButtonNamed(*form, "Command3")->isEnabled());
    ChooseFile(1);
    EXPECT_TRUE(ButtonNamed(*form, "Command3")->isEnabled());
    // Every opening starts without a choice.
    Click(ButtonNamed(*form, "Command6"));
    MenuAction(*form, "menu4")->trigger();
    EXPECT_FALSE(ButtonNamed(*form, "Command3")->isEnabled());
}

TEST_F(LedgerCommandsTest, LoadShowsTheLedgerUnderItsFileNameAndTakesThatName)
{
    // File name and stored name differ, and seven rows and "ドル" differ from what the other tests
    // use, so each value checked below can be traced to this load.
    WriteLedger("うちの家計", "家計2024", 7, "ドル");
    OpenFile(QStringLiteral("うちの家計.ekb"));
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_FALSE(PanelNamed(*form, "Frame1")->isVisible());
    EXPECT_EQ(form->focusWidget(), RowAmount(*form, 1));
    EXPECT_EQ(form->openLedger.LoadName, "うちの家計");
    EXPECT_EQ(ledger.LedgerName, "うちの家計");
    EXPECT_EQ(form->windowTitle(), QStringLiteral("もくれん帳　[うちの家計]"));
    EXPECT_EQ(form->shown.RowCount, 7);
    // Counts from 0: three items give 2.
    EXPECT_EQ(form->shown.LastItemIndex, 2);
    EXPECT_EQ(form->shown.CurrentRow, 1);
    // The combo box lists the three items but shows a heading that is none of them.
    ASSERT_EQ(ComboNamed(*form, "Combo1")->count(), 3);
    EXPECT_EQ(ComboNamed(*form, "Combo1")->currentText(), QStringLiteral("支出項目"));
    EXPECT_EQ(RowLabel(*form, 1)->caption(), QStringLiteral("食費"));
    EXPECT_EQ(Amount(1), QStringLiteral("480"));
    // Row 2 had no item: its default becomes the day's item.
    EXPECT_EQ(RowLabel(*form, 2)->caption(), QStringLiteral("光熱費"));
    EXPECT_EQ(ledger.EntryItem[5][12][2], 2);
    EXPECT_EQ(Amount(3), QStringLiteral("120"));
    // 480 + 120 = 600; row 2 has an item but no amount and adds nothing.
    EXPECT_EQ(Total(), QStringLiteral("600"));
    EXPECT_EQ(LabelNamed(*form, "Label3")->caption(), QStringLiteral("合計 ドル"));
    for (const char* name : { "menu1", "menu2", "menu3", "menu5", "menu6", "menu7", "menu8", "menu9" }) {
        QAction* action = MenuAction(*form, name);
        EXPECT_TRUE(action->isEnabled()) << action->text().toStdString();
    }
    EXPECT_TRUE(ComboNamed(*form, "Combo1")->isEnabled());
    EXPECT_TRUE(ButtonNamed(*form, "Command5")->isEnabled());
    EXPECT_TRUE(form->openLedger.LedgerOpen);
    // Filling in row 2's default item changed EntryItem during the load, yet that must not count
    // as a change by the user.
    EXPECT_FALSE(ledger.DataChanged);
}

// A copy of a ledger still holds the name of the ledger it was copied from;
// saving it must go into the copy's own files, never over the original.
TEST_F(LedgerCommandsTest, CopiedLedgerSavesIntoItsOwnFiles)
{
    WriteLedger("kakei", "kakei", 5);
    ASSERT_TRUE(QFile::copy(FilePath(QStringLiteral("kakei.ekb")), FilePath(QStringLiteral("backup.ekb"))));
    ASSERT_TRUE(QFile::copy(FilePath(QStringLiteral("kakei_L")), FilePath(QStringLiteral("backup_L"))));
    QFile original(FilePath(QStringLiteral("kakei.ekb")));
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    // Kept as bytes, so that any rewriting of the original shows, even one that leaves the amounts
    // equal.
    const QByteArray originalBytes = original.readAll();
    original.close();

    OpenFile(QStringLiteral("backup.ekb"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("もくれん帳　[backup]"));
    TypeInto(2, QStringLiteral("300"));
    Click(ButtonNamed(*form, "Command5"));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("ファイル名「backup」で保存しました"));

    // Opened again by its path, so a file put in the original's place would be noticed too.
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    EXPECT_EQ(original.readAll(), originalBytes);
    Ledger copy;
    ASSERT_TRUE(ReadLedgerData(copy, folder.path().toStdString(), "backup").has_value());
    EXPECT_EQ(copy.EntryAmount[5][12][2], 300.0f);
    ASSERT_TRUE(ReadLedgerSettings(copy, folder.path().toStdString(), "backup").has_value());
    // The settings held "kakei" when they were copied; the save must have written the new name
    // into them.
    EXPECT_EQ(copy.LedgerName, "backup");
}

// One load: the rows stored in the file, the rows the window has before it, and the rows expected
// after it, which are startRows but at least 5.
struct RowsCase : NamedRow {
    Byte startRows;
    int rowsBefore;
    int rowsAfter;
};

class LoadRowsTest : public LedgerCommandsTest, public testing::WithParamInterface<RowsCase> { };

TEST_P(LoadRowsTest, LoadShowsStartRowsButNeverFewerThanFive)
{
    const RowsCase& c = GetParam();
    WriteLedger("家計", "家計", c.startRows);
    // Runs no pass when rowsBefore is 5, the number the window starts with.
    while (form->shown.RowCount < c.rowsBefore) {
        Click(ButtonNamed(*form, "Command1"));
    }
    MenuAction(*form, "menu4")->trigger();
    // The panel opens before the load, so its height follows the old rows: nine rows give 4335 + 4
    // * 480 = 6255.
    EXPECT_EQ(PanelNamed(*form, "Frame1")->height(), Px(4335 + (c.rowsBefore - 5) * 480));
    ChooseFile(0);
    Click(ButtonNamed(*form, "Command3"));
    EXPECT_EQ(form->shown.RowCount, c.rowsAfter);
    // The total moves with the new rows: seven rows put it at 4920 + 2 * 480 = 5880.
    EXPECT_EQ(LabelNamed(*form, "Label3")->y(), Px(4920 + (c.rowsAfter - 5) * 480));
    // After nine rows shrink to seven, no amount box may be left for rows 8 and 9, nor for any
    // slot above them.
    for (int r = c.rowsAfter + 1; r < RowSlots; ++r) {
        EXPECT_EQ(FindControl<TextBox>(*form, RowAmountNamed(r)), nullptr) << r;
    }
}

// Covers a stored count below five, which is raised, then growing, shrinking to seven, and
// shrinking to the minimum.
INSTANTIATE_TEST_SUITE_P(Table, LoadRowsTest,
    testing::Values(RowsCase { "start_rows_3", 3, 5, 5 }, RowsCase { "start_rows_7_from_5", 7, 5, 7 },
        RowsCase { "start_rows_7_from_9", 7, 9, 7 }, RowsCase { "start_rows_5_from_7", 5, 7, 5 }),
    RowName());

TEST_F(LedgerCommandsTest, YenWordsGiveTheYenTotalCaption)
{
    // The first word is a single backslash, the code that Japanese character sets show as a yen
    // sign. Each pass overwrites the same files and loads them again; a load leaves DataChanged
    // false, so no question comes in between.
    for (const char* word : { "\\", "￥", "円", "えん" }) {
        WriteLedger("家計", "家計", 5, word);
        OpenFile(QStringLiteral("家計.ekb"));
        EXPECT_EQ(LabelNamed(*form, "Label3")->caption(), QStringLiteral("合計 ￥")) << word;
    }
}

TEST_F(LedgerCommandsTest, FailedReadLeavesTheShownLedgerAsItWas)
{
    // The day file stays readable and just the settings file is taken away. A load that filled the
    // shown ledger piece by piece would therefore leave traces, and the checks below look for
    // them.
    SetUpUnsavedLedger("今の帳簿");
    form->openLedger.LoadName = "今の帳簿";
    ShowDay(5, 12);
    ledger.EntryItem[5][12][1] = 1;
    // The item was put into the ledger directly; showing the day again brings it to the row's
    // label.
    ShowDay(5, 12);
    TypeInto(1, QStringLiteral("300"));
    WriteLedger("壊れた", "壊れた", 5);
    ASSERT_TRUE(QFile::remove(FilePath(QStringLiteral("壊れた_L"))));
    // Typing raised the flag. Cleared, it lets the panel open without a question, so the error is
    // the only box.
    ledger.DataChanged = false;

    OpenFile(QStringLiteral("壊れた.ekb"));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, QStringLiteral("エラー"));
    EXPECT_TRUE(boxes.shown[0].text.contains(QStringLiteral("壊れた_L")));
    // The panel stays, so that another file can be chosen.
    EXPECT_TRUE(PanelNamed(*form, "Frame1")->isVisible());
    EXPECT_EQ(form->openLedger.LoadName, "今の帳簿");
    EXPECT_EQ(ledger.LedgerName, "今の帳簿");
    // Two items, where the file on disk has three.
    EXPECT_EQ(ledger.ItemList, (std::vector<std::string> { "食費", "光熱費" }));
    EXPECT_EQ(ComboNamed(*form, "Combo1")->count(), 2);
    EXPECT_EQ(RowLabel(*form, 1)->caption(), QStringLiteral("食費"));
    EXPECT_EQ(Amount(1), QStringLiteral("300"));
    // The file holds 120 in this row; 0 shows that none of its amounts got in.
    EXPECT_EQ(ledger.EntryAmount[5][12][3], 0.0f);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("もくれん帳"));
}

TEST_F(LedgerCommandsTest, SaveWritesBothFilesAndSaysUnderWhichName)
{
    SetUpUnsavedLedger("家計");
    // Save writes the settings file even when the settings are unchanged, so the "_L" file is
    // expected below.
    ledger.SettingsChanged = false;
    TypeInto(1, QStringLiteral("980"));
    MenuAction(*form, "menu3")->trigger();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(IsBox(boxes.shown[0],
        { QStringLiteral("ファイル名「家計」で保存しました"), QStringLiteral("保存完了"), Icon::Exclamation,
            Buttons::Ok }));
    EXPECT_EQ(ledger.EntryAmount[5][12][1], 980.0f);
    EXPECT_FALSE(ledger.DataChanged);
    EXPECT_TRUE(QFile::exists(FilePath(QStringLiteral("家計.ekb"))));
    EXPECT_TRUE(QFile::exists(FilePath(QStringLiteral("家計_L"))));
}

TEST_F(LedgerCommandsTest, FailedSaveIsShownAndNeverReportedAsDone)
{
    SetUpUnsavedLedger("");
    TypeInto(1, QStringLiteral("980"));
    ledger.SettingsChanged = true;
    Click(ButtonNamed(*form, "Command5"));
    // The button asks nothing first, so this box is the error itself, and no box reporting success
    // may follow it. Both flags stay up because nothing reached the disk.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, QStringLiteral("エラー"));
    EXPECT_TRUE(ledger.DataChanged);
    EXPECT_TRUE(ledger.SettingsChanged);
}

// The settings are saved without asking while closing; when that fails the
// window stays open too, or the changed settings would go with it.
TEST_F(LedgerCommandsTest, ClosingWhoseSettingsSaveFailsKeepsTheWindowOpen)
{
    SetUpUnsavedLedger("家計");
    ledger.SettingsChanged = true;
    // A folder where the settings file should be: the save cannot replace it.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("家計_L")));
    EXPECT_FALSE(form->close());
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(ledger.SettingsChanged);
    // Just the error: changed settings alone raise no question on closing.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, QStringLiteral("エラー"));

    // With the obstacle gone the same window can be closed, which shows that the failed attempt
    // left the settings ready to be saved.
    ASSERT_TRUE(QDir(folder.path()).rmdir(QStringLiteral("家計_L")));
    EXPECT_TRUE(form->close());
    EXPECT_TRUE(QFile::exists(FilePath(QStringLiteral("家計_L"))));
    EXPECT_FALSE(ledger.SettingsChanged);
}

TEST_F(LedgerCommandsTest, ClosingAnsweredYesSavesTheDay)
{
    SetUpUnsavedLedger("家計");
    TypeInto(1, QStringLiteral("1500"));
    boxes.Reply(Answer::Yes);
    EXPECT_TRUE(form->close());
    EXPECT_FALSE(ledger.DataChanged);
    // Read into a fresh ledger, so the amount can come only from the file.
    Ledger reread;
    ASSERT_TRUE(ReadLedgerData(reread, folder.path().toStdString(), "家計").has_value());
    EXPECT_EQ(reread.EntryAmount[5][12][1], 1500.0f);
}

// A save that fails while closing keeps the window open, as Cancel does, so
// that the day's entries are not lost with it; the startup file is still written.
TEST_F(LedgerCommandsTest, ClosingWhoseSaveFailsKeepsTheWindowOpen)
{
    SetUpUnsavedLedger("");
    TypeInto(1, QStringLiteral("980"));
    boxes.Reply(Answer::Yes);
    EXPECT_FALSE(form->close());
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(ledger.DataChanged);
    // The question comes first, then the error.
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].title, QStringLiteral("エラー"));
    EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("M_sys"))));
}

// A double-click or Enter on a listed file opens it as the button does.
TEST_F(LedgerCommandsTest, DoubleClickOrEnterOnAFileOpensIt)
{
    // Each case is one way of opening the file, given the list and the item's rectangle in
    // viewport coordinates, which both the mouse calls and itemAt expect.
    const struct {
        const char* name;
        std::string ledgerName;
        std::function<void(QListWidget*, const QRect&)> open;
    } cases[] = {
        { "double-click", "うちの家計",
            [](QListWidget* list, const QRect& item) {
                // A double-click's first press and release come as one click.
                QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, item.center());
                QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, item.center());
            } },
        { "Enter", "実家の家計",
            [](QListWidget* list, const QRect& item) {
                list->setFocus();
                list->setCurrentItem(list->itemAt(item.center()));
                QTest::keyClick(list, Qt::Key_Return);
            } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Open();
        // The stored name is the same in both cases and matches neither file, so LoadName has to
        // come from the file name.
        WriteLedger(c.ledgerName, "家計2024", 7);
        MenuAction(*form, "menu4")->trigger();
        QListWidget* list = ListNamed(*form, "File1");
        const auto found = list->findItems(Q(c.ledgerName + ".ekb"), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        // Neither way may rely on a file that is already current.
        list->setCurrentItem(nullptr);
        c.open(list, list->visualItemRect(found[0]));
        EXPECT_TRUE(boxes.shown.empty());
        EXPECT_FALSE(PanelNamed(*form, "Frame1")->isVisible());
        EXPECT_EQ(form->openLedger.LoadName, c.ledgerName);
        EXPECT_EQ(form->shown.RowCount, 7);
        EXPECT_EQ(Amount(1), QStringLiteral("480"));
    }
}

} // namespace

namespace {

// Closing and opening another ledger save a changed day and changed settings
// as one save: when the settings file cannot be replaced, the day file is
// not replaced either, so the two files on disk always belong together.
struct PairSaveCase : NamedRow {
    std::function<bool(Form1&)> act; // true when the window went on past the save
};

// Runs the same failing save once for each command that has to get past it.
class PairSaveTest : public LedgerCommandsTest, public testing::WithParamInterface<PairSaveCase> { };

TEST_P(PairSaveTest, ASettingsFileThatCannotBeReplacedKeepsTheDayFileAsItWas)
{
    SetUpUnsavedLedger("家計");
    // Puts a matching pair of files on disk to compare with. The box reporting this save is
    // dropped, so that the count below starts from none.
    Click(ButtonNamed(*form, "Command5"));
    boxes.shown.clear();
    QFile dayFile(FilePath(QStringLiteral("家計.ekb")));
    ASSERT_TRUE(dayFile.open(QIODevice::ReadOnly));
    const QByteArray before = dayFile.readAll();
    dayFile.close();

    // Both the day and the settings are changed, so this save has two files to replace.
    TypeInto(1, QStringLiteral("750"));
    ledger.TargetAmount = 750;
    ledger.SettingsChanged = true;
    // Just the settings file is made read-only. Nothing was done to the day file, so its unchanged
    // bytes show that the save held it back.
    ASSERT_TRUE(QFile::setPermissions(FilePath(QStringLiteral("家計_L")), QFile::ReadOwner | QFile::ReadGroup));
    boxes.Reply(Answer::Yes);
    EXPECT_FALSE(GetParam().act(*form));
    // The question answered with Yes, then the error.
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].title, QStringLiteral("エラー"));
    ASSERT_TRUE(dayFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(dayFile.readAll(), before);
    EXPECT_TRUE(ledger.DataChanged);
    EXPECT_TRUE(ledger.SettingsChanged);
}

INSTANTIATE_TEST_SUITE_P(Table, PairSaveTest,
    testing::Values(PairSaveCase { "closing", [](Form1& form) { return form.close(); } },
        PairSaveCase { "opening_another_ledger",
            [](Form1& form) {
                // trigger() returns nothing, so the panel tells whether the command went on: it
                // opens only after the save has succeeded.
                MenuAction(form, "menu4")->trigger();
                return PanelNamed(form, "Frame1")->isVisible();
            } }),
    RowName());

} // namespace
