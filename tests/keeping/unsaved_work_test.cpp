// Everything that replaces the ledger asks the same question about typed
// amounts first, with the answers its caller allows; what the user answers
// decides what is on disk and what the window shows afterwards.
#include "keeping_fixture.h"
#include "table_rows.h"

#include "backup_window.h"
#include "ledger_load.h"

#include <QAction>
#include <memory>

namespace {

enum class Caller { Closing, Open, Restore, NextYear };

struct GateCase : NamedRow {
    Caller caller;
    Answer answer;
    Buttons buttons; // of the question
    float onDisk; // 12 May, row 1 of 家計.ekb afterwards
    const char* shown; // row 1 of the window afterwards
    const char* title;
    bool wentOn; // the caller went on to replace, close or list
};

class UnsavedWorkTest : public KeepingTest, public testing::WithParamInterface<GateCase> {
protected:
    // 家計 is on disk with 700 and one kept version with 480; the window
    // shows 999 typed over it, not saved.
    void SetUp() override
    {
        KeepingTest::SetUp();
        LoadStoredLedger("家計", 480);
        Retype(1, "700");
        ButtonNamed(*form, "Command5")->click();
        ASSERT_EQ(BackupFiles().size(), 2u); // one version: its two files
        boxes.shown.clear();
        Retype(1, "999");
        ASSERT_TRUE(ledger.DataChanged);
    }

    // Runs the caller with the user's answer to the question, and the
    // answers its other boxes need; true when the caller went on.
    bool Run(Caller caller, Answer answer)
    {
        switch (caller) {
        case Caller::Closing: {
            boxes.Reply(answer);
            return form->close();
        }
        case Caller::Open:
            boxes.Reply(answer);
            MenuAction(*form, "menu4")->trigger();
            return !PanelNamed(*form, "Frame1")->isHidden();
        case Caller::Restore:
            boxes.Reply(Answer::Yes); // go back to this version
            boxes.Reply(answer);
            FromMenu(commands->restoreAction);
            commands->backupWindow->list->setCurrentRow(0);
            Click(commands->backupWindow->restoreButton);
            return Amount(1) == QStringLiteral("480");
        case Caller::NextYear:
            boxes.Reply(Answer::Yes); // open it now
            boxes.Reply(answer);
            FromMenu(commands->nextYearAction);
            return form->windowTitle() == QStringLiteral("もくれん帳　[家計2026]");
        }
        return false;
    }

    float OnDisk() const
    {
        auto read = std::make_unique<Ledger>();
        EXPECT_TRUE(ReadLedgerData(*read, folder.path().toStdString(), "家計"));
        return read->EntryAmount[5][12][1];
    }

    const ShownBox* Question() const
    {
        for (const ShownBox& box : boxes.shown) {
            if (box.title == QStringLiteral("保存確認")) {
                return &box;
            }
        }
        return nullptr;
    }
};

TEST_P(UnsavedWorkTest, AsksOnceAndDoesWhatTheAnswerSays)
{
    const GateCase& c = GetParam();
    EXPECT_EQ(Run(c.caller, c.answer), c.wentOn);

    const ShownBox* question = Question();
    ASSERT_NE(question, nullptr);
    EXPECT_TRUE(IsBox(*question,
        { QStringLiteral("内容が変更されています\r\n保存しますか？"), QStringLiteral("保存確認"), Icon::Question,
            c.buttons }));
    EXPECT_TRUE(Errors().empty()) << Errors().front().toStdString();
    EXPECT_EQ(OnDisk(), c.onDisk);
    EXPECT_EQ(Amount(1), QString::fromUtf8(c.shown));
    EXPECT_EQ(form->windowTitle(), QString::fromUtf8(c.title));
}

// Restore shows the version it went back to with both flags set; next year's
// ledger shows 0 on 12 May.
INSTANTIATE_TEST_SUITE_P(Callers, UnsavedWorkTest,
    testing::Values(GateCase { "ClosingYes", Caller::Closing, Answer::Yes, Buttons::YesNoCancel, 999, "999",
                        "もくれん帳　[家計]", true },
        GateCase {
            "ClosingNo", Caller::Closing, Answer::No, Buttons::YesNoCancel, 700, "999", "もくれん帳　[家計]", true },
        GateCase { "ClosingCancel", Caller::Closing, Answer::Cancel, Buttons::YesNoCancel, 700, "999",
            "もくれん帳　[家計]", false },
        GateCase { "OpenYes", Caller::Open, Answer::Yes, Buttons::YesNo, 999, "999", "もくれん帳　[家計]", true },
        GateCase { "OpenNo", Caller::Open, Answer::No, Buttons::YesNo, 700, "999", "もくれん帳　[家計]", true },
        GateCase {
            "RestoreYes", Caller::Restore, Answer::Yes, Buttons::YesNoCancel, 999, "480", "もくれん帳　[家計]", true },
        GateCase {
            "RestoreNo", Caller::Restore, Answer::No, Buttons::YesNoCancel, 700, "480", "もくれん帳　[家計]", true },
        GateCase { "RestoreCancel", Caller::Restore, Answer::Cancel, Buttons::YesNoCancel, 700, "999",
            "もくれん帳　[家計]", false },
        GateCase { "NextYearYes", Caller::NextYear, Answer::Yes, Buttons::YesNoCancel, 999, "",
            "もくれん帳　[家計2026]", true },
        GateCase {
            "NextYearNo", Caller::NextYear, Answer::No, Buttons::YesNoCancel, 700, "", "もくれん帳　[家計2026]", true },
        GateCase { "NextYearCancel", Caller::NextYear, Answer::Cancel, Buttons::YesNoCancel, 700, "999",
            "もくれん帳　[家計]", false }),
    RowName());

// キャンセル leaves the typed amount to be asked about again.
TEST_F(UnsavedWorkTest, CancelKeepsTheEntriesChanged)
{
    for (Caller caller : { Caller::Closing, Caller::Restore, Caller::NextYear }) {
        EXPECT_FALSE(Run(caller, Answer::Cancel));
        EXPECT_TRUE(ledger.DataChanged);
    }
    EXPECT_EQ(OnDisk(), 700);
}

// New asks its own question and never offers to save.
TEST_F(UnsavedWorkTest, NewDoesNotOfferToSave)
{
    boxes.Reply(Answer::Yes);
    MenuAction(*form, "menu1")->trigger();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(IsBox(boxes.shown[0],
        { QStringLiteral("現在の状態を初期化します"), QStringLiteral("確認"), Icon::Question, Buttons::YesNo }));
    EXPECT_EQ(OnDisk(), 700);
}

} // namespace
