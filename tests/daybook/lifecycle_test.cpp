#include "cp932.h"
#include "day_book_fixture.h"
#include "table_rows.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QScreen>
#include <QUrl>

namespace {

using LifecycleTest = DayBookTest;

TEST_F(LifecycleTest, ClosingWithoutChangesAsksNothing)
{
    EXPECT_TRUE(form->close());
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(LifecycleTest, ClosingCancelledKeepsTheWindowAndAsksAgain)
{
    ledger.DataChanged = true;
    boxes.Reply(Answer::Cancel);
    EXPECT_FALSE(form->close());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(IsBox(boxes.shown[0],
        { QStringLiteral("内容が変更されています\r\n保存しますか？"), QStringLiteral("保存確認"), Icon::Question,
            Buttons::YesNoCancel }));
    EXPECT_TRUE(form->isVisible());
    boxes.Reply(Answer::No);
    EXPECT_TRUE(form->close());
    EXPECT_EQ(boxes.shown.size(), 2u);
    EXPECT_TRUE(ledger.DataChanged);
}

TEST_F(LifecycleTest, VersionBoxHasTwoLinesAndOnlyOk)
{
    MenuAction(*form, "menu11")->trigger();
    ASSERT_EQ(boxes.shown.size(), 1u);
    const ShownBox& box = boxes.shown[0];
    EXPECT_EQ(box.title, QStringLiteral("バージョン情報"));
    EXPECT_EQ(box.buttons, Buttons::Ok);
    EXPECT_EQ(box.icon, Icon::None);
    EXPECT_TRUE(box.systemModal);
    const QStringList lines = box.text.split(QLatin1Char('\r'));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], QStringLiteral("「もくれん帳」 Ver 4.04"));
    EXPECT_FALSE(box.text.contains(QLatin1Char('\n')));
}

TEST_F(LifecycleTest, HelpOpensTheWorkingFoldersHelpText)
{
    QFile help(FilePath(QStringLiteral("help.txt")));
    ASSERT_TRUE(help.open(QIODevice::WriteOnly));
    help.write("ヘルプ");
    help.close();
    MenuAction(*form, "menu10")->trigger();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(FilePath(QStringLiteral("help.txt"))));
    EXPECT_TRUE(boxes.shown.empty());
}

// Without a desktop that opens text files (the opener fails or is missing),
// the help shows in a read-only window of the program's own; without a help
// file the user is told so.
TEST_F(LifecycleTest, HelpThatTheDesktopCannotOpenShowsInAWindowOfItsOwn)
{
    QFile help(FilePath(QStringLiteral("help.txt")));
    ASSERT_TRUE(help.open(QIODevice::WriteOnly));
    help.write("もくれん帳　ヘルプ\n");
    help.close();
    QDir bin(FilePath(QStringLiteral("bin")));
    ASSERT_TRUE(bin.mkpath(QStringLiteral(".")));
    const QByteArray oldPath = qgetenv("PATH");
    const struct {
        const char* name;
        QByteArray opener; // empty: none installed
    } cases[] = {
        { "opener_finds_no_handler", "#!/bin/sh\nexit 3\n" },
        { "no_opener", "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(bin.filePath(QStringLiteral("xdg-open")));
        if (!c.opener.isEmpty()) {
            QFile script(bin.filePath(QStringLiteral("xdg-open")));
            ASSERT_TRUE(script.open(QIODevice::WriteOnly));
            script.write(c.opener);
            script.close();
            script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        qputenv("PATH", bin.path().toLocal8Bit());
        Open();
        form->openDocument = [this](const QUrl& url) { form->OpenWithDesktop(url); };
        MenuAction(*form, "menu10")->trigger();
        QPlainTextEdit* shown = nullptr;
        const bool appeared = QTest::qWaitFor([&] {
            for (QPlainTextEdit* view : form->findChildren<QPlainTextEdit*>()) {
                if (view->isWindow() && view->isVisible()) {
                    shown = view;
                }
            }
            return shown != nullptr;
        });
        qputenv("PATH", oldPath);
        ASSERT_TRUE(appeared);
        EXPECT_EQ(shown->windowTitle(), QStringLiteral("ヘルプファイル"));
        EXPECT_TRUE(shown->isReadOnly());
        EXPECT_EQ(shown->toPlainText(), QStringLiteral("もくれん帳　ヘルプ\n"));
        EXPECT_TRUE(boxes.shown.empty());
    }

    ASSERT_TRUE(QFile::remove(FilePath(QStringLiteral("help.txt"))));
    MenuAction(*form, "menu10")->trigger();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(IsBox(boxes.shown[0],
        { QStringLiteral("ヘルプファイル「help.txt」が見つかりません"), QStringLiteral("エラー"), Icon::Exclamation }));
}

// A help.txt that is not UTF-8 was written on a Japanese Windows system;
// the window shows it as code page 932 reads.
TEST_F(LifecycleTest, HelpWindowReadsAHelpFileThatIsNoUtf8AsCodePage932)
{
    const std::string text = "もくれん帳　ヘルプ\n～ 金額は半角で ￥\n";
    std::string cp932;
    ASSERT_TRUE(Cp932Encoder().Append(text, cp932));
    const struct {
        const char* name;
        std::string bytes;
    } files[] = { { "utf8", text }, { "code_page_932", cp932 } };
    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        QFile help(FilePath(QStringLiteral("help.txt")));
        ASSERT_TRUE(help.open(QIODevice::WriteOnly));
        help.write(file.bytes.data(), static_cast<qint64>(file.bytes.size()));
        help.close();
        form->ShowHelpWindow(help.fileName());
        QPlainTextEdit* view = nullptr;
        for (QPlainTextEdit* candidate : form->findChildren<QPlainTextEdit*>()) {
            if (candidate->isWindow() && candidate->isVisible()) {
                view = candidate;
            }
        }
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->toPlainText(), QString::fromStdString(text));
        view->close();
    }
}

} // namespace

namespace {

// A file that cannot be opened reads as "<missing>", which keeps it apart from an empty file in a
// failed comparison.
QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The file is closed when the function returns, so the bytes are on disk before a following Open()
// reads them. A failed assertion leaves only this helper, not the test that called it.
void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Where the window stands on the screen, in the screen's own pixels: the
// place "M_sys" keeps, whatever scale factor Qt runs at. These tests run at
// scale 1 and again at scale 2.
QPoint ScreenPixels(const QWidget& window)
{
    return window.pos() * window.screen()->devicePixelRatio();
}

using StartupTest = DayBookTest;

TEST_F(StartupTest, RunsAtTheScaleFactorAsked)
{
    const double asked
        = qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble() : 1;
    EXPECT_EQ(form->screen()->devicePixelRatio(), asked);
}

TEST_F(StartupTest, WithoutStartupFileTheWindowStartsAtItsDesignedPlace)
{
    EXPECT_EQ(ScreenPixels(*form), QPoint(5520 / 15, 3270 / 15));
    EXPECT_EQ(ledger.AutoLoad, 0);
    EXPECT_TRUE(form->close());
    EXPECT_EQ(ReadBytes(FilePath("M_sys")), QByteArray("0,\"\",5520,3270\r\n"));
}

TEST_F(StartupTest, RemembersThePositionWithoutLoadingALedger)
{
    WriteBytes(FilePath("M_sys"), QByteArray("0,\"\",1500,1200\r\n"));
    Open();
    EXPECT_EQ(ScreenPixels(*form), QPoint(100, 80));
    EXPECT_FALSE(form->openLedger.LedgerOpen);
    EXPECT_TRUE(boxes.shown.empty());
    form->move(QPoint(40, 60) / form->screen()->devicePixelRatio());
    EXPECT_TRUE(form->close());
    EXPECT_EQ(ReadBytes(FilePath("M_sys")), QByteArray("0,\"\",600,900\r\n"));
}

// One M_sys content whose place cannot be used; record is the whole file, line end included.
struct PlaceCase : NamedRow {
    const char* record;
};

class UnusablePlaceTest : public DayBookTest, public testing::WithParamInterface<PlaceCase> { };

TEST_P(UnusablePlaceTest, WindowStaysAtItsDesignedPlace)
{
    WriteBytes(FilePath("M_sys"), QByteArray(GetParam().record));
    Open();
    EXPECT_EQ(ScreenPixels(*form), QPoint(5520 / 15, 3270 / 15));
    EXPECT_FALSE(form->openLedger.LedgerOpen);
}

// 40000 is over 32767, the largest signed 16-bit number. 30000 fits, but stands for pixel 2000
// both across and down, outside the screens. The last two rows lack a readable left and top.
INSTANTIATE_TEST_SUITE_P(Table, UnusablePlaceTest,
    testing::Values(PlaceCase { "beyond_16_bits", "0,\"\",40000,1200\r\n" },
        PlaceCase { "off_every_screen", "0,\"\",30000,30000\r\n" }, PlaceCase { "damaged_file", "0,\"\",abc\r\n" },
        PlaceCase { "empty_file", "" }),
    RowName());

TEST_F(StartupTest, CancelledCloseStillWritesTheStartupFile)
{
    ledger.DataChanged = true;
    ledger.AutoLoad = 1;
    form->openLedger.LoadName = "old";
    ledger.LedgerName = "new"; // a ledger set up in this run keeps the earlier name in the file
    boxes.Reply(Answer::Cancel);
    EXPECT_FALSE(form->close());
    EXPECT_EQ(ReadBytes(FilePath("M_sys")), QByteArray("1,\"old\",5520,3270\r\n"));
}

} // namespace

namespace {

using AutoLoadTest = DayBookTest;

TEST_F(AutoLoadTest, FlagWithAnEmptyNameTellsHowToOpenTheLedger)
{
    QFile file(FilePath("M_sys"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("1,\"\",1500,1200\r\n");
    file.close();
    Open();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, QStringLiteral("エラー"));
    EXPECT_TRUE(boxes.shown[0].text.contains(QStringLiteral("ファイルから読み出し")));
    EXPECT_FALSE(form->openLedger.LedgerOpen);
    EXPECT_EQ(form->pos(), QPoint(100, 80));
}

} // namespace
