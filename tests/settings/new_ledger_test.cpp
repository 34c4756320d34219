// New: the user's answer, what the emptied window keeps, and the settings
// window of the first set-up it opens.
#include "settings_fixture.h"

namespace {

class NewLedgerTest : public SettingsTest {
protected:
    bool SettingsShown() const
    {
        return Settings() != nullptr;
    }
};

TEST_F(NewLedgerTest, NewAsksAndOnNoChangesNothing)
{
    SetUpUnsavedLedger("家計");
    ledger.EntryAmount[5][12][1] = 500;
    // The answer is set beforehand because trigger() runs the whole question before it returns.
    boxes.Reply(Answer::No);
    MenuAction(*form, "menu1")->trigger();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(IsBox(boxes.shown[0],
        { QStringLiteral("現在の状態を初期化します"), QStringLiteral("確認"), Icon::Question, Buttons::YesNo }));
    // The amount was written straight into the model, so finding it unchanged shows that No
    // cleared nothing.
    EXPECT_EQ(ledger.EntryAmount[5][12][1], 500.0f);
    EXPECT_TRUE(form->openLedger.LedgerOpen);
    EXPECT_FALSE(SettingsShown());
}

TEST_F(NewLedgerTest, NewKeepsTheRowsAndTheItemListAndOpensTheSettings)
{
    SetUpUnsavedLedger("家計");
    // Three more rows bring the form to the eight that New has to keep.
    for (int i = 0; i < 3; ++i) {
        Click(ButtonNamed(*form, "Command1"));
    }
    ShowDay(5, 12);
    ledger.EntryItem[5][12][1] = 1;
    // The item was written behind the form's back, so the day is shown again to bring it into the
    // rows before typing.
    ShowDay(5, 12);
    TypeInto(8, QStringLiteral("70"));
    // Row 10 lies beyond the eight rows on screen and 29 February exists only in leap years, so
    // New has to clear the whole model and not just what is visible.
    ledger.EntryAmount[2][29][10] = 3;
    ledger.DayMemo[2][29] = "メモ";
    boxes.Reply(Answer::Yes);
    MenuAction(*form, "menu1")->trigger();

    EXPECT_EQ(form->shown.RowCount, 8);
    for (int r = 1; r <= 8; ++r) {
        EXPECT_EQ(RowLabel(*form, r)->caption(), QString()) << r;
        EXPECT_EQ(Amount(r), QString()) << r;
    }
    // The main form still offers the two old items although their ledger is gone.
    EXPECT_EQ(ComboNamed(*form, "Combo1")->count(), 2);
    EXPECT_FALSE(form->openLedger.LedgerOpen);
    EXPECT_EQ(ledger.LedgerName, "");
    EXPECT_EQ(ledger.EntryItem[5][12][1], 0);
    EXPECT_EQ(ledger.EntryAmount[2][29][10], 0.0f);
    EXPECT_EQ(ledger.DayMemo[2][29], "");
    EXPECT_TRUE(MenuAction(*form, "menu3")->isEnabled());
    EXPECT_TRUE(ButtonNamed(*form, "Command5")->isEnabled());
    EXPECT_TRUE(SettingsShown());
}

// The parameter is the one file present on disk. Either the day file or the settings file alone is
// enough to make the name taken.
class NewLedgerOnDiskTest : public NewLedgerTest, public testing::WithParamInterface<const char*> { };

// A ledger on disk that is not loaded keeps its files: its name is refused
// at the apply, and the window stays as the user left it.
TEST_P(NewLedgerOnDiskTest, SetUpRefusesTheNameOfALedgerOnDisk)
{
    const QString file = QString::fromUtf8(GetParam());
    WriteFile(file, "kept");
    Form2* w = NewLedger();
    ASSERT_NE(w, nullptr);
    FillRequired(w, QStringLiteral("家計"));
    // Counting from here leaves out boxes shown while the set-up was opened.
    const std::size_t before = boxes.shown.size();
    Click(w->Command1);
    ASSERT_EQ(boxes.shown.size(), before + 1);
    EXPECT_TRUE(IsBox(boxes.shown.back(),
        { QStringLiteral("帳簿「家計」はもうあります。\r\n別の名前を付けてください。"), QStringLiteral("エラー"),
            Icon::Exclamation }));
    EXPECT_EQ(Settings(), w);
    EXPECT_FALSE(form->openLedger.LedgerOpen);
    // The refused name must not leave a lock file behind either.
    EXPECT_FALSE(QFile::exists(FilePath(QStringLiteral(".家計.lock"))));
    // The content is no real ledger; it only shows that the refused apply did not write to the
    // file.
    EXPECT_EQ(FileBytes(file), QByteArray("kept"));

    // Another name is taken as before.
    w->Text3->selectAll();
    TypeText(w->Text3, QStringLiteral("新しい家計"));
    Click(w->Command1);
    EXPECT_TRUE(form->openLedger.LedgerOpen);
}

// Test names may hold only letters, digits and underscores, so the file names cannot serve. The
// index picks the name instead, which ties the lambda to the order of the values.
INSTANTIATE_TEST_SUITE_P(Files, NewLedgerOnDiskTest, testing::Values("家計.ekb", "家計_L"),
    [](const auto& info) { return info.index == 0 ? std::string("DayFile") : std::string("SettingsFile"); });

} // namespace
