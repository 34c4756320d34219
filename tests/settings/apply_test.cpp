/*
 * Drives the settings window through its widgets and checks what the apply button, Command1,
 * leaves in the model, the main window, the message boxes and the folder. Most tests start from
 * NewLedger, fill the boxes, clear or delete items where the case needs it, and click apply last.
 * A refused apply shows one box, keeps the window open and leaves the ledger unopened; an accepted
 * one hides the window, opens the ledger and writes the startup file M_sys. The ledger's own files
 * appear only after a later save.
 */
#include "settings_fixture.h"
#include "table_rows.h"

#include "design.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

// Every row breaks one requirement and keeps the other inputs acceptable, so the expected message
// can come from that requirement alone.
struct RefusalCase : NamedRow {
    const char* ledgerName;
    int period; // -1 leaves the goal period empty
    const char* rows;
    bool emptyList;
    const char* message;
};

// WithParamInterface is used because SettingsTest is already a gtest fixture; TestWithParam would
// bring in a second testing::Test base.
class RefusalTest : public SettingsTest, public testing::WithParamInterface<RefusalCase> { };

TEST_P(RefusalTest, ApplyRefusesAndChangesNothing)
{
    const RefusalCase& c = GetParam();
    Form2* w = NewLedger();
    TypeText(w->Text3, QString::fromUtf8(c.ledgerName));
    // Drops anything shown up to here, so the count of one below covers only the later steps and
    // the apply itself.
    boxes.shown.clear();
    if (c.period >= 0) {
        Pick(w->Combo1, c.period);
    }
    w->Text1->setText(QString::fromUtf8(c.rows));
    // The new ledger's list already holds entries, so a case about an empty list has to clear it
    // first.
    if (c.emptyList) {
        Click(w->Command4);
    }
    Click(w->Command1);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(IsBox(
        boxes.shown[0], { QString::fromUtf8(c.message), QStringLiteral("エラー"), Icon::Exclamation, Buttons::Ok }));
    // The window stays open with the typed name in place, so the user can correct it and apply
    // again.
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->Text3->text(), QString::fromUtf8(c.ledgerName));
    EXPECT_FALSE(form->openLedger.LedgerOpen);
    EXPECT_EQ(ledger.LedgerName, "");
    EXPECT_FALSE(ledger.SettingsChanged);
    EXPECT_TRUE(ledger.ItemList.empty());
    // A successful apply enables this menu entry, so finding it disabled shows that the main
    // window was not switched to an open ledger either.
    EXPECT_FALSE(MenuAction(*form, "menu3")->isEnabled());
    EXPECT_FALSE(QFile::exists(FilePath(QStringLiteral("M_sys"))));
}

// The row with -0.5 shows that the range is checked before the fraction is dropped: cut to a whole
// number it would become 0, which lies within 0 to 10. An accepted 7.9 does become 7, as the first
// set-up test shows.
INSTANTIATE_TEST_SUITE_P(Table, RefusalTest,
    testing::Values(RefusalCase { "no_name", "", 1, "5", false, "ファイル名を入れて下さい" },
        RefusalCase { "no_goal_period_with_a_name", "家計", -1, "5", false, "目標を入れて下さい" },
        RefusalCase { "slash_in_the_name", "家計/2024", 1, "5", false,
            "帳簿の名前「家計/2024」には「/」を使えません。\r\n設定で「/」のない名前を付けてください。" },
        RefusalCase { "dot_dot_name", "..", 1, "5", false,
            "帳簿の名前「..」はファイル名に使えません。\r\n設定で別の名前を付けてください。" },
        RefusalCase {
            "negative_rows", "家計", 1, "-1", false, "スタート時の項目ボックスの数は0から10までにして下さい" },
        RefusalCase { "negative_fraction_of_rows", "家計", 1, "-0.5", false,
            "スタート時の項目ボックスの数は0から10までにして下さい" },
        RefusalCase { "empty_item_list", "家計", 1, "5", true, "項目を1つ以上入れて下さい" }),
    RowName());

using ApplyTest = SettingsTest;

TEST_F(ApplyTest, FirstSetUpOpensTheLedgerInTheDayBook)
{
    Form2* w = NewLedger();
    FillRequired(w, QStringLiteral("家計"));
    Pick(w->Combo2, 0);
    w->Text2->setText(QStringLiteral("800"));
    w->Text2->setFocus();
    w->Text1->setText(QStringLiteral("7.9"));
    Click(w->Check1);
    Click(w->Command1);

    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(ledger.ItemList, (std::vector<std::string> { "食費", "光熱費" }));
    ASSERT_EQ(ComboNamed(*form, "Combo1")->count(), 2);
    EXPECT_EQ(ComboNamed(*form, "Combo1")->itemText(1), QStringLiteral("光熱費"));
    EXPECT_EQ(ComboNamed(*form, "Combo1")->currentText(), QStringLiteral("項目内容"));
    EXPECT_TRUE(ComboNamed(*form, "Combo1")->isEnabled());
    // The index counts from zero, so two items give 1.
    EXPECT_EQ(form->shown.LastItemIndex, 1);
    EXPECT_EQ(ledger.StartRows, 7);
    EXPECT_EQ(ledger.ClosingDay, 20);
    EXPECT_EQ(ledger.LeapYear, 1);
    EXPECT_EQ(ledger.LedgerName, "家計");
    EXPECT_EQ(ledger.AutoLoad, 0);
    EXPECT_TRUE(form->openLedger.LedgerOpen);
    // Apply marks only the settings as changed; no day has been edited, so the data flag stays
    // down.
    EXPECT_TRUE(ledger.SettingsChanged);
    EXPECT_FALSE(ledger.DataChanged);
    EXPECT_EQ(LabelNamed(*form, "Label7")->caption(), QStringLiteral("目標：月の食費は800円以内におさえるぞ！"));
    for (const char* name : { "menu3", "menu6", "menu7", "menu2", "menu5", "menu9" }) {
        QAction* action = MenuAction(*form, name);
        EXPECT_TRUE(action->isEnabled()) << action->text().toStdString();
    }
    EXPECT_TRUE(ButtonNamed(*form, "Command5")->isEnabled());
    EXPECT_FALSE(MenuAction(*form, "menu8")->isEnabled());
    EXPECT_EQ(form->focusWidget(), RowAmount(*form, 1));
    // The rows and the title wait for the next day shown or ledger loaded.
    EXPECT_EQ(form->shown.RowCount, 5);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("もくれん帳"));
    // Nothing of the ledger is saved yet; the startup file names it.
    EXPECT_FALSE(QFile::exists(FilePath(QStringLiteral("家計.ekb"))));
    EXPECT_FALSE(QFile::exists(FilePath(QStringLiteral("家計_L"))));
    // The record is the load-at-start flag, the quoted name in code page 932 (家 is 89 C6, 計 is 8C
    // 76), then the window's left and top in twips. The position is computed from the live form,
    // since it can differ between runs.
    EXPECT_EQ(FileBytes(QStringLiteral("M_sys")),
        QByteArray("0,\"\x89\xc6\x8c\x76\",") + QByteArray::number(Twips(form->x())) + ","
            + QByteArray::number(Twips(form->y())) + "\r\n");
}

// The box shows "円" from the start; a set-up that never touches it keeps
// that word, in the model, in the file and after a reload.
TEST_F(ApplyTest, FirstSetUpKeepsTheCurrencyTheBoxShows)
{
    Form2* w = NewLedger();
    ASSERT_EQ(w->Combo3->currentText(), QStringLiteral("円"));
    FillRequired(w, QStringLiteral("家計"));
    w->Text2->setFocus();
    TypeText(w->Text2, QStringLiteral("500"));
    Click(w->Command1);
    EXPECT_EQ(ledger.CurrencyText, "円");
    EXPECT_EQ(LabelNamed(*form, "Label7")->caption(), QStringLiteral("目標：月の食費は500円以内におさえるぞ！"));
    // Apply alone leaves no settings file, so this save has to come before the bytes are read.
    Click(ButtonNamed(*form, "Command5"));
    // The fourth field is the typed amount, 500, and the last is 円 in code page 932, the bytes 89
    // 7E.
    EXPECT_TRUE(
        FileBytes(QStringLiteral("家計_L")).startsWith("5,1,0,500,0,0,\"\x89\xc6\x8c\x76\",20,\"\x89\x7e\"\r\n"));

    // An emptied model and a reopened main window make sure that the captions below come from the
    // saved file and not from values left in memory.
    ledger = Ledger {};
    Open();
    form->openLedger.LoadName = "家計";
    ASSERT_TRUE(form->LoadLedger());
    EXPECT_EQ(LabelNamed(*form, "Label3")->caption(), QStringLiteral("合計 ￥"));
    EXPECT_EQ(LabelNamed(*form, "Label7")->caption(), QStringLiteral("目標：月の食費は500円以内におさえるぞ！"));
}

TEST_F(ApplyTest, LoadAtStartTickedWritesFlagOne)
{
    Form2* w = NewLedger();
    FillRequired(w, QStringLiteral("abc"));
    // The click goes to the caption beside the check box, which must tick it just as the box
    // itself would.
    Click(w->Check2Caption);
    Click(w->Command1);
    EXPECT_EQ(ledger.AutoLoad, 1);
    EXPECT_TRUE(FileBytes(QStringLiteral("M_sys")).startsWith("1,\"abc\","));
}

// The index counts from zero in the goal list as it stands after one deletion: 光熱費 is 0 and the
// entry for all money is 1, so 2 is the first index past the end.
struct GoalWordCase : NamedRow {
    Byte targetItem;
    const char* line;
};

class GoalWordTest : public SettingsTest, public testing::WithParamInterface<GoalWordCase> { };

// After deletions the goal item may point at or past the goal list's end.
TEST_P(GoalWordTest, GoalLineTakesTheItemFromTheGoalList)
{
    const GoalWordCase& c = GetParam();
    Form2* w = NewLedger();
    FillRequired(w, QStringLiteral("家計"));
    Pick(w->Combo1, 0);
    // Removes 食費, which moves 光熱費 up to index 0.
    DoubleClickEntry(w->List1, 0);
    // Set straight in the model after the deletion, because an index past the end is not one the
    // list offers for picking.
    ledger.TargetItem = c.targetItem;
    ledger.TargetAmount = 300;
    ledger.CurrencyText = "円";
    Click(w->Command1);
    EXPECT_EQ(LabelNamed(*form, "Label7")->caption(), QString::fromUtf8(c.line));
    // The goal line a load of this ledger shows.
    program->totals.ShowGoalLine();
    EXPECT_EQ(LabelNamed(*form, "Label7")->caption(), QString::fromUtf8(c.line));
}

// An index past the end gives an empty word, so the line reads 1日のは with nothing between の and は.
INSTANTIATE_TEST_SUITE_P(Table, GoalWordTest,
    testing::Values(GoalWordCase { "first_item", 0, "目標：1日の光熱費は300円以内におさえるぞ！" },
        GoalWordCase { "all_money_entry", 1, "目標：1日の使ったお金は300円以内におさえるぞ！" },
        GoalWordCase { "one_past_the_list", 2, "目標：1日のは300円以内におさえるぞ！" },
        GoalWordCase { "far_past_the_list", 5, "目標：1日のは300円以内におさえるぞ！" }),
    RowName());

// Entries store an item's position counted from one, not its name. Deleting 食費 leaves the stored
// code 1 untouched, and that code now names 光熱費, the new first item.
TEST_F(ApplyTest, LaterApplyOfAnOpenLedgerKeepsItsNameAndItemCodes)
{
    OpenLedger("家計", { "食費", "光熱費", "交通費" });
    ledger.EntryItem[5][12][1] = 1;
    program->settings.OpenSettingsWindow();
    Form2* w = Settings();
    Pick(w->Combo1, 1);
    DoubleClickEntry(w->List1, 0);
    Click(w->Command1);
    EXPECT_EQ(ledger.LedgerName, "家計");
    EXPECT_EQ(ledger.ItemList, (std::vector<std::string> { "光熱費", "交通費" }));
    EXPECT_EQ(form->shown.LastItemIndex, 1);
    EXPECT_EQ(ledger.EntryItem[5][12][1], 1);
    EXPECT_EQ(ItemNameOf(ledger, 1), "光熱費");
}

struct NewNameCase : NamedRow {
    QString ledgerName;
    const char* message; // empty when the name is taken
};

class NewNameTest : public SettingsTest, public testing::WithParamInterface<NewNameCase> { };

// The name is pasted, as a long name or one holding a line break would come
// into the box.
TEST_P(NewNameTest, ApplyTakesOnlyANameEveryFileOfTheLedgerCanHave)
{
    const NewNameCase& c = GetParam();
    Form2* w = NewLedger();
    QGuiApplication::clipboard()->setText(c.ledgerName);
    w->Text3->setFocus();
    w->Text3->paste();
    // Makes sure the box kept the pasted text whole; had it dropped a line break or cut the
    // length, the case would be testing another name.
    ASSERT_EQ(w->Text3->text(), c.ledgerName);
    Pick(w->Combo1, 1);
    Click(w->Command1);
    if (std::string(c.message).empty()) {
        EXPECT_TRUE(boxes.shown.empty());
        EXPECT_TRUE(form->openLedger.LedgerOpen);
        EXPECT_EQ(Q(ledger.LedgerName), c.ledgerName);
        return;
    }
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(IsBox(boxes.shown[0], { QString::fromUtf8(c.message), QStringLiteral("エラー"), Icon::Exclamation }));
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(form->openLedger.LedgerOpen);
    EXPECT_EQ(ledger.LedgerName, "");
    EXPECT_FALSE(QFile::exists(FilePath(QStringLiteral("M_sys"))));
}

const char* const TooLong
    = "帳簿の名前が長すぎて、ファイル名にできません。\r\n全角で74文字、半角で224文字までの名前を付けてください。";
const char* const Control = "帳簿の名前に改行やタブは使えません。\r\n改行やタブのない名前を付けてください。";

// The limit is on bytes, not characters: U+5BB6 takes three in UTF-8, so 74 of them make 222 and
// fit within 224, while 75 make 225, the same as the 225 letters of the ASCII row.
INSTANTIATE_TEST_SUITE_P(Table, NewNameTest,
    testing::Values(NewNameCase { "full_width_at_the_limit", QString(74, QChar(0x5BB6)), "" },
        NewNameCase { "full_width_one_over", QString(75, QChar(0x5BB6)), TooLong },
        NewNameCase { "ascii_one_over", QString(225, QLatin1Char('a')), TooLong },
        NewNameCase { "crlf", QStringLiteral("家\r\n計"), Control },
        NewNameCase { "tab", QStringLiteral("家\t計"), Control }),
    RowName());

// A name set up in another window is locked from its apply on: a second
// window setting up the same name would save over it.
TEST_F(ApplyTest, NameOpenInAnotherWindowIsRefused)
{
    // A second program with its own model and boxes but the same folder, so the two can meet only
    // through the files there.
    Ledger otherLedger;
    ScriptedBoxes otherBoxes;
    Program other(otherLedger, otherBoxes, clock, QDir(folder.path()));
    // The answer is queued before the menu entry is triggered, so that it is ready when the
    // question comes up.
    otherBoxes.Reply(Answer::Yes);
    MenuAction(other.window, "menu1")->trigger();
    auto* first = other.window.findChild<Form2*>();
    ASSERT_NE(first, nullptr);
    first->Text3->setText(QStringLiteral("家計"));
    Pick(first->Combo1, 1);
    Click(first->Command1);
    // The refusal below depends on the first window really holding the name, so the test stops
    // here if it does not.
    ASSERT_TRUE(other.window.openLedger.LedgerOpen);

    Form2* w = NewLedger();
    FillRequired(w, QStringLiteral("家計"));
    Click(w->Command1);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text,
        QStringLiteral("帳簿「家計」は別のウィンドウで開かれています。\r\n別の名前を付けてください。"));
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(form->openLedger.LedgerOpen);

    // The same settings window goes on after the refusal. The shown boxes are not cleared, so a
    // count still at one means that the second apply raised none, and the lock file carries the
    // new name.
    w->Text3->setText(QStringLiteral("家計2"));
    Click(w->Command1);
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(form->openLedger.LedgerOpen);
    EXPECT_TRUE(QFile::exists(FilePath(QStringLiteral(".家計2.lock"))));
}

} // namespace
