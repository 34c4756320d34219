/*
 * Triggers the export, memo search and date commands through menu items and shortcuts, then checks
 * the files written, the message boxes and the day shown. The fixture class puts callbacks in
 * place of the export and date dialogs: they record what was proposed and return a prepared
 * answer, and an empty answer stands for a cancelled dialog. The real dialogs are built and tested
 * on their own, without the program. Most command tests first write the fixture ledger to the
 * working folder and load it through the window, then set the answer, then trigger the action.
 */
#include "csv_fixture.h"
#include "date_dialog.h"
#include "design.h"
#include "export_commands.h"
#include "ledger_on_disk.h"
#include "memo_search_window.h"
#include "program_fixture.h"
#include "table_rows.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <fstream>

#include <sys/stat.h>

namespace {

class ExportCommandsTest : public ProgramTest {
protected:
    void SetUp() override
    {
        // The base must run first, since the commands are reached through program.
        ProgramTest::SetUp();
        exporting = &program->exporting;
        // The callbacks read answer and dateAnswer when they are called, not here, so a test may
        // set them at any time before it triggers the action.
        exporting->askExport = [this](const CsvRequest& proposed) {
            // The parameter hides the member of the same name, hence this->.
            this->proposed = proposed;
            return answer;
        };
        exporting->askDate = [this](int month, int day) {
            offeredDate = std::pair { month, day };
            return dateAnswer;
        };
    }
    void LoadFixture()
    {
        // ASSERT macros return from the enclosing function, so a failure here ends this helper and
        // the calling test still goes on.
        ASSERT_TRUE(WriteLedgerFiles(folder.path().toStdString(), FixtureLedger()));
        form->openLedger.LoadName = "家計";
        ASSERT_TRUE(form->LoadLedger());
        ledger.LedgerName = "家計";
    }
    std::string FileBytes(const QString& name) const
    {
        QFile file(FilePath(name));
        // EXPECT rather than ASSERT: the ASSERT macros return without a value, which a function
        // returning a string cannot do.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        return file.readAll().toStdString();
    }

    ExportCommands* exporting = nullptr;
    CsvRequest proposed;
    // Empty means that the user cancels; this is the state each test starts with.
    std::optional<CsvRequest> answer;
    // Stays empty until the date command asks, so comparing it with a pair also proves that the
    // question was put.
    std::optional<std::pair<int, int>> offeredDate;
    std::optional<std::pair<int, int>> dateAnswer;
};

TEST_F(ExportCommandsTest, ItemsFollowTheKeptVersionsBeforeTheSeparatorAboveEnd)
{
    QStringList captions;
    for (QAction* action : MenuNamed(*form, "menu00")->actions()) {
        // Separators are recorded as "-", so the comparison fixes the grouping of the items as
        // well as their order.
        captions << (action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    EXPECT_EQ(captions,
        (QStringList { "新規", "ファイルから読み出し", "-", "ファイルに保存", "-", "バックアップから戻す…",
            "来年の帳簿を作る…", "CSVに書き出す…", "明細を取り込む…", "メモを探す…", "日付へ移動…", "-", "終了" }));
}

TEST_F(ExportCommandsTest, ProposesThisYearAndTheLedgersNameInTheWorkingFolder)
{
    LoadFixture();
    // answer is still empty, so this export is cancelled after the proposal has been recorded.
    exporting->exportAction->trigger();
    EXPECT_EQ(proposed.choice.year, 2025);
    EXPECT_EQ(proposed.choice.encoding, CsvEncoding::Utf8WithMark);
    EXPECT_EQ(proposed.choice.table, CsvTable::Entries);
    EXPECT_EQ(proposed.file, FilePath(QStringLiteral("家計.csv")));
    EXPECT_FALSE(QFile::exists(proposed.file)) << "a cancelled export writes nothing";
    EXPECT_TRUE(boxes.shown.empty());
}

struct WriteCase {
    const char* name;
    CsvChoice choice;
};

class ExportWriteTest : public ExportCommandsTest, public testing::WithParamInterface<WriteCase> { };

// The amount typed into the shown day and the open memo window's text are
// part of what is written, as they would be of a save.
TEST_P(ExportWriteTest, WritesTheShownLedgerAndSaysSo)
{
    LoadFixture();
    ShowDay(6, 1);
    TypeInto(1, QStringLiteral("777"));
    // The memo window stays open and the amount stays in its box: no step here stores either one,
    // so the export itself has to collect them.
    Click(ButtonNamed(*form, "Command4"));
    // The comma and the quotes make this a memo that CSV must quote.
    form->SetMemoBoxText("梅雨入り, \"傘\"");
    answer = CsvRequest { GetParam().choice, FilePath(QStringLiteral("書き出し.csv")) };
    exporting->exportAction->trigger();

    // Built from a fresh fixture with just the two typed changes, so a stray change to the loaded
    // ledger that reaches the CSV would show as a difference.
    Ledger expected = FixtureLedger();
    expected.EntryAmount[6][1][1] = 777;
    expected.DayMemo[6][1] = "梅雨入り, \"傘\"";
    // The expected bytes come from ExportCsv itself. This checks that the command passes on the
    // right ledger and choice, not that the CSV format is right.
    EXPECT_EQ(FileBytes(QStringLiteral("書き出し.csv")), ExportCsv(expected, GetParam().choice, "").value());
    // One box only: the file is new, so no question about overwriting comes before the message.
    ASSERT_EQ(boxes.shown.size(), 1U);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("ファイル「書き出し.csv」に書き出しました"));
    EXPECT_EQ(boxes.shown[0].title, QStringLiteral("書き出し完了"));
}

// Members left out of a choice keep the defaults of CsvChoice. The last argument turns each case's
// name into the test's suffix, so the names must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Choices, ExportWriteTest,
    testing::Values(WriteCase { "EntriesUtf8", { 2024 } }, WriteCase { "EntriesCp932", { 2025, CsvEncoding::Cp932 } },
        WriteCase { "ByMonth", { 2025, CsvEncoding::Utf8WithMark, CsvTable::ByMonth } }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CsvDialogTest, ShowsTheProposalAndGivesWhatTheUserChose)
{
    const CsvRequest proposed { { 2025, CsvEncoding::Utf8WithMark, CsvTable::Entries }, QStringLiteral("家計.csv") };
    CsvDialog dialog(proposed);
    EXPECT_EQ(dialog.yearBox->value(), 2025);
    EXPECT_EQ(dialog.encodingBox->currentText(), QStringLiteral("UTF-8（BOM付き）"));
    EXPECT_TRUE(dialog.entriesButton->isChecked());
    EXPECT_EQ(dialog.fileBox->text(), QStringLiteral("家計.csv"));
    EXPECT_TRUE(dialog.writeButton->isEnabled());

    dialog.yearBox->setValue(2024);
    // Index 1 is the code page 932 entry, as the request read below confirms.
    dialog.encodingBox->setCurrentIndex(1);
    QTest::mouseClick(dialog.byMonthButton, Qt::LeftButton);
    dialog.fileBox->clear();
    EXPECT_FALSE(dialog.writeButton->isEnabled()) << "no file, nothing to write";
    // Typed after the box was cleared, so the request must hold this name alone and nothing of the
    // proposed one.
    QTest::keyClicks(dialog.fileBox, "year.csv");
    const CsvRequest chosen = dialog.request();
    EXPECT_EQ(chosen.choice.year, 2024);
    EXPECT_EQ(chosen.choice.encoding, CsvEncoding::Cp932);
    EXPECT_EQ(chosen.choice.table, CsvTable::ByMonth);
    EXPECT_EQ(chosen.file, QStringLiteral("year.csv"));
}

TEST_F(ExportCommandsTest, RefusalIsShownAndWritesNothing)
{
    LoadFixture();
    // The sushi emoji has no code in code page 932, while the two characters before it do. The
    // message must therefore name the one that cannot be written.
    ledger.DayMemo[6][1] = "寿司🍣";
    answer = CsvRequest { { 2025, CsvEncoding::Cp932 }, FilePath(QStringLiteral("書き出し.csv")) };
    exporting->exportAction->trigger();
    ASSERT_EQ(boxes.shown.size(), 1U);
    EXPECT_EQ(boxes.shown[0].title, QStringLiteral("エラー"));
    EXPECT_TRUE(boxes.shown[0].text.contains(QStringLiteral("🍣"))) << boxes.shown[0].text.toStdString();
    EXPECT_FALSE(QFile::exists(FilePath(QStringLiteral("書き出し.csv"))));

    // The second refusal comes from the disk: the folder named in the path was never made. The
    // boxes add up over the test, so this one is at index 1.
    answer = CsvRequest { { 2025 }, FilePath(QStringLiteral("ない/書き出し.csv")) };
    exporting->exportAction->trigger();
    ASSERT_EQ(boxes.shown.size(), 2U);
    EXPECT_EQ(boxes.shown[1].title, QStringLiteral("エラー"));
}

TEST_F(ExportCommandsTest, SearchListsAsTypedAndShowsTheChosenDayAsTheArrowsDo)
{
    LoadFixture();
    ShowDay(5, 12);
    // Left in the box without being stored; the check after the click relies on that.
    TypeInto(2, QStringLiteral("450"));
    QTest::keyClick(form, Qt::Key_F, Qt::ControlModifier);
    MemoSearchWindow* window = exporting->searchWindow;
    // ASSERT, because the lines below dereference the pointer.
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    // With nothing typed yet, the list already holds four memos.
    EXPECT_EQ(window->hitList->count(), 4);
    TypeText(window->findBox, QStringLiteral("ＦＵＫＵ"));
    EXPECT_EQ(window->hitList->count(), 0);
    // Typing adds to what the box holds, so it is emptied between searches.
    window->findBox->clear();
    TypeText(window->findBox, QStringLiteral("ｼｬｼﾝ"));
    EXPECT_EQ(window->hitList->count(), 0) << "シャシン is no 写真";
    window->findBox->clear();
    TypeText(window->findBox, QStringLiteral("\"写真\""));
    ASSERT_EQ(window->hitList->count(), 1);
    EXPECT_EQ(window->hitList->item(0)->text(), QStringLiteral("3月5日　入学式"));

    QListWidget* list = window->hitList;
    // Mouse events of a list go to its viewport, and visualItemRect gives its rectangle in the
    // viewport's coordinates.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(0)).center());
    EXPECT_EQ(Month(), QStringLiteral("3"));
    EXPECT_EQ(Day(), QStringLiteral("5"));
    EXPECT_EQ(ledger.EntryAmount[5][12][2], 450.0F) << "the shown amounts are stored before the move";
    EXPECT_TRUE(LabelNamed(*form, "Label8")->isVisibleTo(form));
}

TEST_F(ExportCommandsTest, ChoosingFromATotalsViewReturnsToTheDayView)
{
    LoadFixture();
    program->totals.menu5_Click();
    // Makes sure a totals view is really showing; otherwise the return to the day view would prove
    // nothing.
    ASSERT_EQ(form->shown.ViewMode, 3);
    exporting->findAction->trigger();
    QListWidget* list = exporting->searchWindow->hitList;
    // The keys below need an item to land on.
    ASSERT_GT(list->count(), 0);
    // Home moves to the first memo, the one of 1 January, and Return chooses it.
    QTest::keyClick(list, Qt::Key_Home);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(form->shown.ViewMode, 1);
    EXPECT_EQ(Month(), QStringLiteral("1"));
    EXPECT_EQ(Day(), QStringLiteral("1"));
    // The row's label and amount show that the day view was filled again, not merely that the mode
    // number changed.
    EXPECT_EQ(RowLabel(*form, 1)->caption(), QStringLiteral("食費"));
    EXPECT_EQ(Amount(1), QStringLiteral("1200"));
    EXPECT_TRUE(MenuAction(*form, "menu2")->isEnabled());
    EXPECT_TRUE(MenuAction(*form, "menu8")->isEnabled());
}

struct ShortcutCase {
    const char* name;
    Qt::Key key;
    // A function rather than a pointer to the action, because the cases are made before any window
    // exists. The lambdas capture nothing, so they convert to this plain function pointer.
    QAction* (*action)(Form1&, ExportCommands&);
    bool needsLedger;
};

class ShortcutTest : public ExportCommandsTest, public testing::WithParamInterface<ShortcutCase> { };

// Each shortcut is shown in its menu item and does what the item does, only
// while the item is enabled.
TEST_P(ShortcutTest, WorksWhenItsItemIsEnabled)
{
    const ShortcutCase& c = GetParam();
    QAction* action = c.action(*form, *exporting);
    EXPECT_EQ(action->shortcut(), QKeySequence(Qt::CTRL | c.key));
    QSignalSpy triggered(action, &QAction::triggered);
    // Prepared before the key is pressed, so that an item that asks a question gets No for an
    // answer.
    boxes.Reply(Answer::No);
    QTest::keyClick(form, c.key, Qt::ControlModifier);
    // For "Save" the first press counts 0, and after loading the second press brings the total to
    // 1. For "New" the first press already counts 1.
    EXPECT_EQ(triggered.count(), c.needsLedger ? 0 : 1) << "without a ledger";
    EXPECT_EQ(action->isEnabled(), !c.needsLedger);
    if (c.needsLedger) {
        LoadFixture();
        EXPECT_TRUE(action->isEnabled());
        QTest::keyClick(form, c.key, Qt::ControlModifier);
        EXPECT_EQ(triggered.count(), 1) << "with a ledger";
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, ShortcutTest,
    testing::Values(
        ShortcutCase { "New", Qt::Key_N, [](Form1& f, ExportCommands&) { return MenuAction(f, "menu1"); }, false },
        ShortcutCase { "Open", Qt::Key_O, [](Form1& f, ExportCommands&) { return MenuAction(f, "menu4"); }, false },
        ShortcutCase { "Save", Qt::Key_S, [](Form1& f, ExportCommands&) { return MenuAction(f, "menu3"); }, true },
        ShortcutCase { "End", Qt::Key_Q, [](Form1& f, ExportCommands&) { return MenuAction(f, "end"); }, false },
        ShortcutCase { "FindMemo", Qt::Key_F, [](Form1&, ExportCommands& e) { return e.findAction; }, true },
        ShortcutCase { "GoToDate", Qt::Key_G, [](Form1&, ExportCommands& e) { return e.dateAction; }, true }),
    [](const auto& info) { return std::string(info.param.name); });

// "日付へ移動…" offers the day shown and shows the day chosen as choosing a
// day in the memo search does: the typed amounts are stored first, a totals
// view gives way, and nothing is marked changed by the move itself.
TEST_F(ExportCommandsTest, GoToDateShowsTheChosenDay)
{
    LoadFixture();
    ShowDay(5, 12);
    // Selecting the text makes the typed amount replace the old one instead of being added to it.
    RowAmount(*form, 1)->selectAll();
    TypeInto(1, QStringLiteral("640"));
    // Cleared after the typing, so that the check after the move speaks of the move alone,
    // including its storing of the typed 640.
    ledger.DataChanged = false;
    dateAnswer = std::pair { 2, 28 };
    exporting->dateAction->trigger();
    EXPECT_EQ(offeredDate, (std::pair { 5, 12 }));
    EXPECT_EQ(Month(), QStringLiteral("2"));
    EXPECT_EQ(Day(), QStringLiteral("28"));
    EXPECT_EQ(ledger.EntryAmount[5][12][1], 640.0f);
    EXPECT_FALSE(ledger.DataChanged);

    program->totals.menu02_Click();
    program->totals.menu2_Click();
    ASSERT_EQ(form->shown.ViewMode, MonthView);
    dateAnswer = std::pair { 3, 1 };
    exporting->dateAction->trigger();
    // The day shown before was 28 February; the totals view keeps the month 2 but offers day 1.
    EXPECT_EQ(offeredDate, (std::pair { 2, 1 })) << "a totals view offers the first of its month";
    EXPECT_EQ(form->shown.ViewMode, DayView);
    EXPECT_EQ(Day(), QStringLiteral("1"));
}

TEST_F(ExportCommandsTest, GoToDateCancelledChangesNothing)
{
    LoadFixture();
    ShowDay(5, 12);
    // dateAnswer was never set, so the date question comes back cancelled.
    exporting->dateAction->trigger();
    EXPECT_EQ(Month(), QStringLiteral("5"));
    EXPECT_EQ(Day(), QStringLiteral("12"));
}

struct DateDialogCase : NamedRow {
    Byte leapYear;
    int month;
    int lastDay;
};

class DateDialogTest : public testing::TestWithParam<DateDialogCase> { };

// The day box reaches the month's last day as the day view counts it.
TEST_P(DateDialogTest, DayBoxEndsWithTheMonth)
{
    const DateDialogCase& c = GetParam();
    Ledger ledger;
    // This ledger is not loaded from disk, so the month lengths and the leap year mark are filled
    // in by hand before the dialog counts days with them.
    ledger.MonthDays = DaysOfMonth;
    ledger.LeapYear = c.leapYear;
    // Starting on 31 January makes each shorter month cut the day: choosing April lowers the
    // maximum to 30 and the value goes from 31 to 30, while December keeps 31.
    DateDialog dialog(ledger, 1, 31);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("日付へ移動"));
    EXPECT_EQ(dialog.monthBox->minimum(), 1);
    EXPECT_EQ(dialog.monthBox->maximum(), 12);
    dialog.monthBox->setValue(c.month);
    EXPECT_EQ(dialog.dayBox->minimum(), 1);
    EXPECT_EQ(dialog.dayBox->maximum(), c.lastDay);
    EXPECT_EQ(dialog.dayBox->value(), c.lastDay) << "the 31st becomes the month's last day";
    QStringList buttons;
    for (const QPushButton* button : dialog.findChildren<QPushButton*>()) {
        buttons << button->text();
    }
    // findChildren promises no order that matches the layout, so the captions are sorted before
    // comparing.
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList { QStringLiteral("OK"), QStringLiteral("キャンセル") }));
}

INSTANTIATE_TEST_SUITE_P(Months, DateDialogTest,
    testing::Values(DateDialogCase { "FebruaryCommon", 0, 2, 28 }, DateDialogCase { "FebruaryLeap", 1, 2, 29 },
        DateDialogCase { "April", 0, 4, 30 }, DateDialogCase { "December", 0, 12, 31 }),
    RowName());

struct DialogTargetCase : NamedRow {
    const char* file; // made before the export with the bytes "old"
    std::optional<Answer> overwrite; // the answer to the question, if asked
    bool written;
};

class ExportTargetDialogTest : public ExportCommandsTest, public testing::WithParamInterface<DialogTargetCase> { };

// A ledger's own file is refused as such; another file that is there is
// replaced only after the question, and only on はい.
TEST_P(ExportTargetDialogTest, RefusesLedgerFilesAndAsksBeforeReplacing)
{
    LoadFixture();
    const DialogTargetCase& row = GetParam();
    const QString file = QString::fromUtf8(row.file);
    // A ledger file that loading the fixture has already put there is compared with its own bytes;
    // it must not be replaced by "old", or the test would damage the ledger it is about.
    const std::string before = QFile::exists(FilePath(file)) ? FileBytes(file) : "old";
    if (!QFile::exists(FilePath(file))) {
        std::ofstream(FilePath(file).toStdString(), std::ios::binary) << before;
    }
    // Only the rows that expect a question prepare a reply; the ledger's own files are to be
    // refused without one.
    if (row.overwrite) {
        boxes.Reply(*row.overwrite);
    }
    answer = CsvRequest { { 2025 }, FilePath(file) };
    exporting->exportAction->trigger();

    ASSERT_FALSE(boxes.shown.empty());
    if (row.overwrite) {
        EXPECT_TRUE(IsBox(boxes.shown[0],
            { QStringLiteral("ファイル「") + file + QStringLiteral("」はもうあります。上書きしますか？"),
                QStringLiteral("確認"), Icon::Question, Buttons::YesNo }));
    } else {
        EXPECT_TRUE(IsBox(boxes.shown[0],
            { QStringLiteral("「") + file + QStringLiteral("」は帳簿が使うファイルなので、書き出しませんでした。"),
                QStringLiteral("エラー"), Icon::Exclamation }));
    }
    // Yes gives the question and then the message of completion, two boxes. No gives the question
    // alone, and a refusal gives the error alone.
    EXPECT_EQ(boxes.shown.size(), row.written ? 2U : 1U);
    EXPECT_EQ(FileBytes(file) != before, row.written);
}

INSTANTIATE_TEST_SUITE_P(Targets, ExportTargetDialogTest,
    testing::Values(DialogTargetCase { { "DayFile" }, "家計.ekb", std::nullopt, false },
        DialogTargetCase { { "SettingsFileInCapitals" }, "家計_L", std::nullopt, false },
        DialogTargetCase { { "StartupFile" }, "M_sys", std::nullopt, false },
        DialogTargetCase { { "OtherFileKept" }, "前の.csv", Answer::No, false },
        DialogTargetCase { { "OtherFileReplaced" }, "前の.csv", Answer::Yes, true }),
    RowName());

// Nothing is ever written into a pipe: the user is told, and the pipe stays.
TEST_F(ExportCommandsTest, APipeIsRefusedNamingIt)
{
    LoadFixture();
    // Opening a pipe for writing waits until someone reads from it, and nobody does here, so an
    // export that simply opened the target would hang.
    ASSERT_EQ(mkfifo(FilePath(QStringLiteral("パイプ")).toLocal8Bit().constData(), 0644), 0);
    answer = CsvRequest { { 2025 }, FilePath(QStringLiteral("パイプ")) };
    exporting->exportAction->trigger();
    ASSERT_EQ(boxes.shown.size(), 1U);
    EXPECT_TRUE(IsBox(boxes.shown[0],
        { QStringLiteral("ファイル「パイプ」を保存できませんでした。\r\n普通のファイルではなく、名前付きパイプです。"),
            QStringLiteral("エラー"), Icon::Exclamation }));
    struct stat status { };
    // lstat looks at the name itself. Still finding a pipe there shows that no finished file was
    // renamed over it.
    ASSERT_EQ(lstat(FilePath(QStringLiteral("パイプ")).toLocal8Bit().constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
}

} // namespace
