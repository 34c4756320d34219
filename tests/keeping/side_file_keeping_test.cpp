// The side file goes where the ledger's two files go: into each kept
// version, back with a restored one, into next year's ledger as far as the
// features carry it, and through the question about unsaved work.
#include "keeping_fixture.h"
#include "table_rows.h"

#include "backup_window.h"
#include "ledger_load.h"
#include "next_year.h"
#include "side_file.h"
#include "side_members.h"
#include "startup_file.h"

#include <QAction>
#include <QCoreApplication>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class SideFileKeepingTest : public KeepingTest {
protected:
    fs::path Folder() const
    {
        return folder.path().toStdString();
    }
    bool SideFileThere() const
    {
        return fs::exists(Folder() / "家計_M.json");
    }
    void StoreBudget(int amount)
    {
        ASSERT_TRUE(StoreSideMember(ledger, "budgets", json { { "食費", amount } }));
    }
    std::unique_ptr<Ledger> OnDisk() const
    {
        auto read = std::make_unique<Ledger>();
        EXPECT_TRUE(ReadLedger(*read, Folder(), "家計"));
        return read;
    }
    // unsaved answers the question about the window's unsaved work, if asked.
    void Restore(int row, std::optional<Answer> unsaved = std::nullopt)
    {
        FromMenu(commands->restoreAction);
        ASSERT_NE(commands->backupWindow, nullptr);
        commands->backupWindow->list->setCurrentRow(row);
        boxes.Reply(Answer::Yes); // go back to this version
        if (unsaved) {
            boxes.Reply(*unsaved);
        }
        Click(commands->backupWindow->restoreButton);
    }
};

// 09:30:05 keeps the version without a side file; 10:00:00 keeps the one
// with the budget of the first save.
TEST_F(SideFileKeepingTest, EachVersionKeepsTheSideFileItWasSavedWith)
{
    LoadStoredLedger("家計", 480);
    StoreBudget(30000);
    ButtonNamed(*form, "Command5")->click();
    ASSERT_TRUE(SideFileThere());
    const std::string first = Bytes("家計_M.json");
    time = { 2025, 5, 12, 10, 0, 0 };
    StoreBudget(25000);
    ButtonNamed(*form, "Command5")->click();

    EXPECT_EQ(BackupFiles(),
        (std::vector<std::string> { "家計_20250512-093005.ekb", "家計_20250512-093005_L", "家計_20250512-100000.ekb",
            "家計_20250512-100000_L", "家計_20250512-100000_M.json" }));
    EXPECT_EQ(BackupBytes("家計_20250512-100000_M.json"), first);

    // Each version comes back with its own side data, or none.
    time = { 2025, 5, 12, 11, 0, 0 };
    Restore(0);
    EXPECT_EQ(SideMember(ledger.Side, "budgets"), (json { { "食費", 30000 } }));
    EXPECT_TRUE(ledger.SideChanged);
    Restore(1, Answer::No); // the restored version is not saved first
    EXPECT_FALSE(ledger.Side.HoldsData());
    EXPECT_TRUE(SideFileThere()) << "the ledger's own files wait for the save";
    ButtonNamed(*form, "Command5")->click();
    EXPECT_FALSE(SideFileThere());
    EXPECT_FALSE(OnDisk()->Side.HoldsData());
    EXPECT_TRUE(Errors().empty());
}

struct AnswerCase : NamedRow {
    Answer answer;
    bool saved;
};

class SideFileQuestionTest : public SideFileKeepingTest, public testing::WithParamInterface<AnswerCase> { };

// Side data alone is reason to ask, as typed amounts are; いいえ discards it
// with them.
TEST_P(SideFileQuestionTest, ClosingAsksAboutSideDataAsAboutEntries)
{
    LoadStoredLedger("家計", 480);
    StoreBudget(30000);
    ASSERT_FALSE(ledger.DataChanged);
    boxes.Reply(GetParam().answer);
    form->close();
    ASSERT_EQ(Asked(), 1);
    EXPECT_EQ(boxes.shown.front().text, QStringLiteral("内容が変更されています\r\n保存しますか？"));
    EXPECT_EQ(SideFileThere(), GetParam().saved);
    EXPECT_EQ(OnDisk()->Side.HoldsData(), GetParam().saved);
}

INSTANTIATE_TEST_SUITE_P(Answers, SideFileQuestionTest,
    testing::Values(AnswerCase { "Yes", Answer::Yes, true }, AnswerCase { "No", Answer::No, false },
        AnswerCase { "Cancel", Answer::Cancel, false }),
    RowName());

TEST_F(SideFileKeepingTest, ADamagedSideFileIsToldOnceAndKeptBeforeTheSave)
{
    StoreLedger("家計", 480);
    const std::string damaged = "{\"format\": 1, \"budgets\": ";
    std::ofstream(Folder() / "家計_M.json", std::ios::binary) << damaged;
    form->openLedger.LoadName = "家計";
    ASSERT_TRUE(form->LoadLedger());
    EXPECT_TRUE(boxes.shown.empty()) << "said once the window shows the ledger";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    QCoreApplication::processEvents();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown.front().text.contains(QStringLiteral("「家計_M.json」")));
    EXPECT_TRUE(boxes.shown.front().text.contains(QStringLiteral("JSON として読めません")));
    EXPECT_EQ(ledger.EntryAmount[5][12][1], 480.0f);
    EXPECT_EQ(Bytes("家計_M.json"), damaged);

    ButtonNamed(*form, "Command5")->click();
    EXPECT_EQ(BackupBytes("家計_M.damaged-20250512-093005.json"), damaged);
    EXPECT_FALSE(SideFileThere());
}

// At start the ledger is loaded before the window is shown: a damaged side
// file is said once the window has painted, and only once.
TEST_F(SideFileKeepingTest, ADamagedSideFileAtStartIsToldOnceTheWindowIsShown)
{
    StoreLedger("家計", 480);
    std::ofstream(Folder() / "家計_M.json", std::ios::binary) << "{\"format\": 1, \"budgets\": ";
    ASSERT_TRUE(WriteStartupFile(Folder(), 1, "家計", 0, 0));
    OpenWithCommands();
    ASSERT_EQ(ledger.LedgerName, "家計");
    EXPECT_TRUE(boxes.shown.empty());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    QCoreApplication::processEvents();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown.front().text.contains(QStringLiteral("「家計_M.json」")));
    EXPECT_TRUE(boxes.shown.front().text.contains(QStringLiteral("JSON として読めません")));

    form->hide();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    form->repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(boxes.shown.size(), 1u) << "painted again, the window says nothing more";
}

// What a save, its backup or next year's ledger make straight after the
// load, before the window painted and before anything read the side file,
// is what they make of the file once read.
TEST_F(SideFileKeepingTest, KeepingStraightAfterTheLoadUsesTheSideFileAsRead)
{
    StoreLedger("家計", 480);
    const std::string stored = R"({"zeta":[1],"format":1,"income":{"5":1},"budgets":{"食費":30000}})";
    std::ofstream(Folder() / "家計_M.json", std::ios::binary) << stored;
    Ledger read;
    KeepSideFile(read, stored, "家計_M.json");
    read.Side.Read();
    const std::string encoded = EncodeSideFile(read, "家計_M.json").value();

    form->openLedger.LoadName = "家計";
    ASSERT_TRUE(form->LoadLedger());
    ASSERT_TRUE(ledger.Side.Pending());
    ASSERT_TRUE(CreateNextYearLedger(ledger, Folder(), "家計2026", 2026));
    EXPECT_EQ(Bytes("家計2026_M.json"), "{\n  \"budgets\": {\n    \"食費\": 30000\n  },\n  \"format\": 1\n}\n");

    ASSERT_TRUE(form->LoadLedger());
    ASSERT_TRUE(ledger.Side.Pending());
    ShowDay(5, 12);
    Retype(1, QStringLiteral("500"));
    ButtonNamed(*form, "Command5")->click();
    EXPECT_EQ(BackupBytes("家計_20250512-093005_M.json"), stored);
    EXPECT_EQ(Bytes("家計_M.json"), encoded);
    EXPECT_EQ(OnDisk()->Side.Data(), read.Side.Data());
    EXPECT_TRUE(Errors().empty());
}

TEST_F(SideFileKeepingTest, NextYearsLedgerTakesWhatTheFeaturesCarry)
{
    LoadStoredLedger("家計", 480);
    StoreBudget(30000);
    ASSERT_TRUE(StoreSideMember(ledger, "income", json { { "5", 250000 } }));
    ASSERT_TRUE(CreateNextYearLedger(ledger, Folder(), "家計2026", 2026));
    auto next = std::make_unique<Ledger>();
    ASSERT_TRUE(ReadLedger(*next, Folder(), "家計2026"));
    EXPECT_EQ(next->Side.Data().Members, (std::map<std::string, std::string> { { "budgets", R"({"食費":30000})" } }));

    // A recorded year is the year the next ledger follows, before the name's.
    EXPECT_EQ(NextLedgerYear(ledger, 2025), 2026);
    ASSERT_TRUE(RecordLedgerYear(ledger, 2030));
    EXPECT_EQ(NextLedgerYear(ledger, 2025), 2031);

    // Without side data, next year's ledger has no side file either.
    ledger.Side = {};
    ASSERT_TRUE(CreateNextYearLedger(ledger, Folder(), "家計2027", 2027));
    EXPECT_FALSE(fs::exists(Folder() / "家計2027_M.json"));
}

} // namespace
