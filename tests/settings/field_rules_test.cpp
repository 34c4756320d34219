/*
 * Drives the boxes of the settings window as a user would and checks what each does at once,
 * before the set-up is applied. Every test starts from NewLedger, types or picks in the returned
 * Form2, then reads the box, the shared ledger or the main form's labels. Goal and currency
 * choices go straight into the ledger and outlive a cancel, while the name and the items wait for
 * the apply. Two tables feed the parameterised tests for limits and currency words.
 */
#include "settings_fixture.h"
#include "table_rows.h"

namespace {

// The first value of each table row fills the NamedRow base, and the rest fill these members in
// order.
struct FieldCase : NamedRow {
    bool closingDay; // Text5, else Text1
    const char* typed;
    const char* shown;
};

class FieldRuleTest : public SettingsTest, public testing::WithParamInterface<FieldCase> { };

TEST_P(FieldRuleTest, BoxKeepsItsLimits)
{
    const FieldCase& c = GetParam();
    Form2* w = NewLedger();
    TextBox* box = c.closingDay ? w->Text5 : w->Text1;
    // Selecting everything first makes the typed text replace what the box already holds instead
    // of joining it.
    box->selectAll();
    TypeText(box, QString::fromUtf8(c.typed));
    EXPECT_EQ(box->text(), QString::fromUtf8(c.shown));
}

// The rows sit on both sides of each limit. Closing days 2 and 28 stay, while 1 and 29, one step
// outside, both become 20. A row count of 11 is cut to 10, but 0 and -3 are left in the box as
// typed.
INSTANTIATE_TEST_SUITE_P(Table, FieldRuleTest,
    testing::Values(FieldCase { "rows_11_become_10", false, "11", "10" }, FieldCase { "rows_0_stay", false, "0", "0" },
        FieldCase { "rows_10_stay", false, "10", "10" },
        FieldCase { "rows_negative_stay_for_the_apply", false, "-3", "-3" },
        FieldCase { "closing_day_1_becomes_20", true, "1", "20" },
        FieldCase { "closing_day_29_becomes_20", true, "29", "20" },
        FieldCase { "closing_day_28_stays", true, "28", "28" }, FieldCase { "closing_day_2_stays", true, "2", "2" }),
    RowName());

using NameBoxTest = SettingsTest;

TEST_F(NameBoxTest, EmptiedClosingDayBecomes20)
{
    Form2* w = NewLedger();
    // The box is given 15 first so that emptying it is a real change; Qt reports no text change
    // when the text stays the same.
    w->Text5->setText(QStringLiteral("15"));
    w->Text5->setText(QString());
    EXPECT_EQ(w->Text5->text(), QStringLiteral("20"));
}

TEST_F(NameBoxTest, EachFileNameCharacterIsWarnedAboutAndStillTyped)
{
    Form2* w = NewLedger();
    const QString warned = QStringLiteral("\"*+,/:<>?\\|");
    for (const QChar c : warned) {
        // Boxes from the previous character are dropped, so the count of one below belongs to this
        // character alone.
        boxes.shown.clear();
        w->Text3->clear();
        TypeText(w->Text3, QString(c));
        ASSERT_EQ(boxes.shown.size(), 1u) << QString(c).toStdString();
        EXPECT_TRUE(IsBox(boxes.shown[0],
            { QStringLiteral("それはファイル名に使えない文字です"), QStringLiteral("エラー"), Icon::Exclamation,
                Buttons::Ok }));
        EXPECT_EQ(w->Text3->text(), QString(c));
    }
    // Full stop, hyphen, underscore, space and digits are allowed in a name and must raise no box.
    boxes.shown.clear();
    TypeText(w->Text3, QStringLiteral("家計.-_ 2024"));
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(NameBoxTest, EnterInTheNameBoxMovesOnAndEnterInTheItemBoxAdds)
{
    Form2* w = NewLedger();
    // A widget has the focus only inside the active window, so the hasFocus check below depends on
    // this call.
    QApplication::setActiveWindow(w);
    TypeText(w->Text3, QStringLiteral("家計"));
    QTest::keyClick(w->Text3, Qt::Key_Return);
    EXPECT_EQ(w->Text3->text(), QStringLiteral("家計"));
    EXPECT_TRUE(w->Text4->hasFocus());
    TypeText(w->Text4, QStringLiteral("交通費"));
    QTest::keyClick(w->Text4, Qt::Key_Return);
    // Two offered items and the typed one make three. The assert stops the test before item(2)
    // could be a null pointer.
    ASSERT_EQ(w->List1->count(), 3);
    EXPECT_EQ(w->List1->item(2)->text(), QStringLiteral("交通費"));
    EXPECT_EQ(w->Text4->text(), QStringLiteral("交通費"));
    // The added name stays in the box but selected, so typing the next item replaces it.
    EXPECT_EQ(w->Text4->selectedText(), QStringLiteral("交通費"));
}

using GoalFieldTest = SettingsTest;

TEST_F(GoalFieldTest, GoalFieldsActAtOnceAndStayAfterCancel)
{
    Form2* w = NewLedger();
    QApplication::setActiveWindow(w);
    Pick(w->Combo1, 2);
    // The goal is stored as the zero-based index of the picked entry.
    EXPECT_EQ(ledger.TargetPeriod, 2);
    Pick(w->Combo2, 2);
    EXPECT_EQ(ledger.TargetItem, 2);
    TypeText(w->Text2, QStringLiteral("800円"));
    // The amount is taken over only when the box loses the focus. Until then the ledger keeps 0;
    // afterwards "800円" is read as 800, without the unit behind the digits.
    EXPECT_EQ(ledger.TargetAmount, 0.0f);
    w->Text5->setFocus();
    EXPECT_EQ(ledger.TargetAmount, 800.0f);
    // Typing into a goal box without picking changes only its text.
    TypeText(w->Combo1, QStringLiteral("週"));
    EXPECT_EQ(ledger.TargetPeriod, 2);

    // The caption is remembered after the goal is set, to show that cancelling does not redraw the
    // goal line.
    const QString goalLine = LabelNamed(*form, "Label7")->caption();
    Click(w->Command2);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(form->focusWidget(), RowAmount(*form, 1));
    EXPECT_EQ(ledger.TargetPeriod, 2);
    EXPECT_EQ(ledger.TargetItem, 2);
    EXPECT_EQ(ledger.TargetAmount, 800.0f);
    // The goal values stay in the ledger, yet a cancelled set-up neither marks the settings as
    // changed nor opens a ledger.
    EXPECT_FALSE(ledger.SettingsChanged);
    EXPECT_FALSE(form->openLedger.LedgerOpen);
    EXPECT_EQ(LabelNamed(*form, "Label7")->caption(), goalLine);
}

TEST_F(GoalFieldTest, CloseBoxActsAsCancel)
{
    Form2* w = NewLedger();
    FillRequired(w, QStringLiteral("家計"));
    EXPECT_TRUE(w->close());
    EXPECT_FALSE(form->openLedger.LedgerOpen);
    EXPECT_EQ(ledger.LedgerName, "");
    // The period from FillRequired was stored as soon as it was picked, so it survives the close;
    // the name and the items were never applied and stay empty.
    EXPECT_EQ(ledger.TargetPeriod, 1);
    EXPECT_TRUE(ledger.ItemList.empty());
}

// currencyText is what the ledger stores, and the two captions are what the windows show. They can
// differ: for yen the ledger holds 円 while the total line shows ￥.
struct CurrencyCase : NamedRow {
    const char* typed;
    const char* currencyText;
    const char* totalCaption;
    const char* unit;
};

class CurrencyTest : public SettingsTest, public testing::WithParamInterface<CurrencyCase> { };

TEST_P(CurrencyTest, WordSetsTheCurrencyAndBothCaptions)
{
    const CurrencyCase& c = GetParam();
    Form2* w = NewLedger();
    w->Combo3->lineEdit()->selectAll();
    TypeText(w->Combo3, QString::fromUtf8(c.typed));
    EXPECT_EQ(ledger.CurrencyText, c.currencyText);
    EXPECT_EQ(LabelNamed(*form, "Label3")->caption(), QString::fromUtf8(c.totalCaption));
    EXPECT_EQ(w->Label8->caption(), QString::fromUtf8(c.unit));
    // The currency is kept when the window is cancelled.
    Click(w->Command2);
    EXPECT_EQ(ledger.CurrencyText, c.currencyText);
    EXPECT_EQ(LabelNamed(*form, "Label3")->caption(), QString::fromUtf8(c.totalCaption));
}

// Three spellings of yen, a backslash, えん and ￥, all end as 円. ドル matches no yen spelling and is
// used unchanged in the ledger and in both captions.
INSTANTIATE_TEST_SUITE_P(Table, CurrencyTest,
    testing::Values(CurrencyCase { "backslash", "\\", "円", "合計 ￥", "円以内におさえるぞ！" },
        CurrencyCase { "hiragana_en", "えん", "円", "合計 ￥", "円以内におさえるぞ！" },
        CurrencyCase { "yen_sign", "￥", "円", "合計 ￥", "円以内におさえるぞ！" },
        CurrencyCase { "dollar", "ドル", "ドル", "合計 ドル", "ドル以内におさえるぞ！" }),
    RowName());

// This test shares the fixture of the table but runs once without a parameter, so GetParam must
// not be called in it.
TEST_F(CurrencyTest, PickingAnEntryRunsTheRule)
{
    Form2* w = NewLedger();
    Pick(w->Combo3, 0);
    EXPECT_EQ(ledger.CurrencyText, "＄");
    EXPECT_EQ(LabelNamed(*form, "Label3")->caption(), QStringLiteral("合計 ＄"));
    Pick(w->Combo3, 1);
    EXPECT_EQ(ledger.CurrencyText, "円");
    EXPECT_EQ(w->Label8->caption(), QStringLiteral("円以内におさえるぞ！"));
}

} // namespace
