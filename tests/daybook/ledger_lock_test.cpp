#include "day_book_fixture.h"

#include "design.h"
#include "ledger_load.h"
#include "ledger_on_disk.h"
#include "startup_file.h"
#include "table_rows.h"

#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>

#include <unistd.h>

namespace {

const QString Refused = QStringLiteral("帳簿「家計」は別のウィンドウで開かれているため、読み込みませんでした。");

// Two windows on one working folder, each over its own year model, as two
// programs started in the same folder are.
class LedgerLockTest : public DayBookTest {
protected:
    void SetUp() override
    {
        DayBookTest::SetUp();
        WriteLedger("家計", 480);
        WriteLedger("別の帳簿", 0);
        ASSERT_TRUE(WriteStartupFile(Folder(), 1, "家計", 1500, 1200).has_value());
    }
    void TearDown() override
    {
        other.reset();
        DayBookTest::TearDown();
    }

    std::filesystem::path Folder() const
    {
        return folder.path().toStdString();
    }
    void WriteLedger(const std::string& name, Single amount)
    {
        Ledger stored;
        stored.LedgerName = name;
        stored.StartRows = 5;
        stored.ClosingDay = 20;
        stored.CurrencyText = "円";
        stored.ItemList = { "食費", "光熱費" };
        stored.EntryItem[5][12][1] = 1;
        stored.EntryAmount[5][12][1] = amount;
        ASSERT_TRUE(WriteLedgerFiles(Folder(), stored));
    }
    // The second window, started like the first: it reads "M_sys" and loads
    // the ledger named there.
    void StartOther()
    {
        other.reset();
        otherLedger = std::make_unique<Ledger>();
        other = std::make_unique<Form1>(*otherLedger, otherBoxes, clock, QDir(folder.path()));
        other->Form_Load();
        other->show();
    }
    void OpenIn(Form1& window, const QString& file)
    {
        MenuAction(window, "menu4")->trigger();
        QListWidget* list = ListNamed(window, "File1");
        const auto found = list->findItems(file, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(found[0]).center());
        ButtonNamed(window, "Command3")->click();
    }
    Single AmountOnDisk() const
    {
        Ledger reread;
        EXPECT_TRUE(ReadLedgerData(reread, Folder(), "家計").has_value());
        return reread.EntryAmount[5][12][1];
    }

    std::unique_ptr<Ledger> otherLedger;
    ScriptedBoxes otherBoxes;
    std::unique_ptr<Form1> other;
};

TEST_F(LedgerLockTest, SecondWindowIsRefusedAndTheFirstWindowsEntriesReachTheDisk)
{
    Open();
    ASSERT_TRUE(form->openLedger.LedgerOpen);
    EXPECT_TRUE(QFile::exists(FilePath(QStringLiteral(".家計.lock"))));

    // At start through "M_sys": refused, and the window starts without a ledger.
    StartOther();
    ASSERT_EQ(otherBoxes.shown.size(), 1u);
    EXPECT_TRUE(otherBoxes.shown[0].text.startsWith(Refused)) << otherBoxes.shown[0].text.toStdString();
    EXPECT_EQ(otherBoxes.shown[0].title, QStringLiteral("エラー"));
    EXPECT_EQ(otherBoxes.shown[0].icon, Icon::Exclamation);
    EXPECT_FALSE(other->openLedger.LedgerOpen);
    EXPECT_EQ(other->windowTitle(), QStringLiteral("もくれん帳"));
    EXPECT_FALSE(MenuAction(*other, "menu3")->isEnabled());
    EXPECT_EQ(RowLabel(*other, 1)->caption(), QString());

    // Through "ファイルから読み出し": refused, the panel stays for another choice.
    OpenIn(*other, QStringLiteral("家計.ekb"));
    ASSERT_EQ(otherBoxes.shown.size(), 2u);
    EXPECT_TRUE(otherBoxes.shown[1].text.startsWith(Refused));
    EXPECT_FALSE(other->openLedger.LedgerOpen);
    EXPECT_TRUE(PanelNamed(*other, "Frame1")->isVisible());

    // The first window's entries are what the disk holds after it saves.
    RowAmount(*form, 1)->clear();
    TypeInto(1, QStringLiteral("1500"));
    Click(ButtonNamed(*form, "Command5"));
    EXPECT_EQ(AmountOnDisk(), 1500.0f);
    EXPECT_TRUE(form->close());
    other->close();
    EXPECT_EQ(AmountOnDisk(), 1500.0f);
}

TEST_F(LedgerLockTest, TheLockFollowsTheLedgerThroughOpenAndNew)
{
    Open();
    StartOther();
    ASSERT_FALSE(other->openLedger.LedgerOpen);

    // The first window turns to another ledger: the first one is free.
    OpenIn(*form, QStringLiteral("別の帳簿.ekb"));
    ASSERT_EQ(form->openLedger.LoadName, "別の帳簿");
    OpenIn(*other, QStringLiteral("家計.ekb"));
    EXPECT_TRUE(other->openLedger.LedgerOpen);
    EXPECT_EQ(other->windowTitle(), QStringLiteral("もくれん帳　[家計]"));

    // Now the first window is refused the ledger the second one holds.
    OpenIn(*form, QStringLiteral("家計.ekb"));
    EXPECT_EQ(form->openLedger.LoadName, "別の帳簿");
    ASSERT_FALSE(boxes.shown.empty());
    EXPECT_TRUE(boxes.shown.back().text.startsWith(Refused));

    // New gives the ledger up.
    otherBoxes.Reply(Answer::Yes);
    MenuAction(*other, "menu1")->trigger();
    OpenIn(*form, QStringLiteral("家計.ekb"));
    EXPECT_EQ(form->openLedger.LoadName, "家計");
    EXPECT_EQ(ledger.LedgerName, "家計");
}

// A save of the day file and the settings leaves its record beside the open
// ledger, for a power cut to finish its renames with; the record goes with
// the lock, once the renames are on the disk, when the window turns to
// another ledger or is closed.
TEST_F(LedgerLockTest, TheRecordOfTheLastSaveGoesWithTheLock)
{
    const QString record = FilePath(QStringLiteral(".家計.saving"));
    for (const bool closeWindow : { false, true }) {
        SCOPED_TRACE(closeWindow ? "closing the window" : "opening another ledger");
        Open();
        ASSERT_EQ(form->openLedger.LoadName, "家計");
        RowAmount(*form, 1)->clear();
        TypeInto(1, closeWindow ? QStringLiteral("2500") : QStringLiteral("1500"));
        ledger.TargetAmount = closeWindow ? 2500 : 1500;
        Click(ButtonNamed(*form, "Command5"));
        EXPECT_TRUE(QFile::exists(record));
        if (closeWindow) {
            Destroy();
        } else {
            OpenIn(*form, QStringLiteral("別の帳簿.ekb"));
            ASSERT_EQ(form->openLedger.LoadName, "別の帳簿");
        }
        EXPECT_FALSE(QFile::exists(record));
        EXPECT_FALSE(QFile::exists(FilePath(QStringLiteral(".家計.lock"))));
        EXPECT_EQ(AmountOnDisk(), closeWindow ? 2500.0f : 1500.0f);
    }
}

// A name from "M_sys" that reaches out of the working folder is refused as
// a name before any lock file is looked for out there.
TEST_F(LedgerLockTest, NameOutsideTheFolderIsRefusedBeforeAnyLock)
{
    QTemporaryDir outside;
    QFile planted(outside.filePath(QStringLiteral("家計.lock")));
    ASSERT_TRUE(planted.open(QIODevice::WriteOnly));
    planted.write("not a lock\n");
    planted.close();
    const std::string name = "/../../../../.." + outside.path().toStdString() + "/家計";
    ASSERT_TRUE(WriteStartupFile(Folder(), 1, name, 1500, 1200).has_value());
    Open();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.contains(QStringLiteral("「/」を使えません"))) << boxes.shown[0].text.toStdString();
    EXPECT_FALSE(form->openLedger.LedgerOpen);
    EXPECT_EQ(QDir(outside.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList { QStringLiteral("家計.lock") });
}

// Loading the ledger it shows again is no second window.
TEST_F(LedgerLockTest, TheWindowThatHoldsTheLedgerMayLoadItAgain)
{
    Open();
    OpenIn(*form, QStringLiteral("家計.ekb"));
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_FALSE(PanelNamed(*form, "Frame1")->isVisible());
    EXPECT_TRUE(form->openLedger.LedgerOpen);
}

// The real program holds the lock while it runs; killed, it leaves the lock
// file behind, and the lock of a program that is gone is taken over.
TEST_F(LedgerLockTest, AnotherProgramHoldsTheLedgerUntilItDies)
{
    QProcess program;
    program.setWorkingDirectory(folder.path());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(MOKUREN_PROGRAM), {});
    ASSERT_TRUE(program.waitForStarted());
    const QString lockFile = FilePath(QStringLiteral(".家計.lock"));
    for (int i = 0; i < 500 && !QFile::exists(lockFile); ++i) {
        QTest::qWait(20);
    }
    ASSERT_TRUE(QFile::exists(lockFile));

    Open();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.startsWith(Refused));
    EXPECT_FALSE(form->openLedger.LedgerOpen);

    program.kill();
    ASSERT_TRUE(program.waitForFinished());
    EXPECT_TRUE(QFile::exists(lockFile));
    boxes.shown.clear();
    Open();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_TRUE(form->openLedger.LedgerOpen);
    EXPECT_EQ(ledger.EntryAmount[5][12][1], 480.0f);
}

struct LeftLockCase : NamedRow {
    QByteArray content; // what a program that is gone left in the lock file
};

class LeftLockTest : public LedgerLockTest, public testing::WithParamInterface<LeftLockCase> { };

// A lock nobody holds is taken over, and then held: a second window is
// refused as by any lock.
TEST_P(LeftLockTest, ALockNobodyHoldsIsTakenOver)
{
    const QString lockFile = FilePath(QStringLiteral(".家計.lock"));
    {
        QFile left(lockFile);
        ASSERT_TRUE(left.open(QIODevice::WriteOnly));
        left.write(GetParam().content);
    }
    Open();
    EXPECT_TRUE(boxes.shown.empty()) << boxes.shown.front().text.toStdString();
    EXPECT_TRUE(form->openLedger.LedgerOpen);
    QLockFile taken(lockFile);
    qint64 pid = 0;
    QString host;
    QString application;
    ASSERT_TRUE(taken.getLockInfo(&pid, &host, &application));
    EXPECT_EQ(pid, QCoreApplication::applicationPid());

    StartOther();
    ASSERT_EQ(otherBoxes.shown.size(), 1u);
    EXPECT_TRUE(otherBoxes.shown[0].text.startsWith(Refused)) << otherBoxes.shown[0].text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Left, LeftLockTest,
    testing::Values(LeftLockCase { { "Empty" }, QByteArray() },
        LeftLockCase { { "Garbled" }, QByteArray("\x01\x02 not a lock") },
        LeftLockCase { { "OnlyANumber" }, QByteArray("4242\n") },
        LeftLockCase { { "DeadProcessOfThisHost" },
            QByteArray("4194303\nmokuren\n") + QSysInfo::machineHostName().toLocal8Bit() + "\n" }),
    RowName());

// A lock of another host may be held there: it refuses as ever.
TEST_F(LedgerLockTest, ALockOfAnotherHostRefuses)
{
    QFile left(FilePath(QStringLiteral(".家計.lock")));
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    left.write("4194303\nmokuren\nanother-host.invalid\n");
    left.close();
    Open();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.startsWith(Refused));
    EXPECT_FALSE(form->openLedger.LedgerOpen);
}

// A lock this user may not read cannot be told from a held one: refused,
// naming the file. The superuser reads every file, so there is no such lock.
TEST_F(LedgerLockTest, AnUnreadableLockRefusesNamingTheFile)
{
    if (geteuid() == 0) {
        GTEST_SKIP() << "the superuser may read every file";
    }
    QFile left(FilePath(QStringLiteral(".家計.lock")));
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    left.close();
    ASSERT_TRUE(left.setPermissions(QFileDevice::Permissions()));
    Open();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.startsWith(QStringLiteral("ファイル「.家計.lock」を読み込めませんでした。")))
        << boxes.shown[0].text.toStdString();
    EXPECT_FALSE(form->openLedger.LedgerOpen);
}

} // namespace
