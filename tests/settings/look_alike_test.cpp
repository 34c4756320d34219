#include "settings_fixture.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

using LookAlikeBoxTest = SettingsTest;

// The ledger name and the item names show what their files will hold.
TEST_F(LookAlikeBoxTest, NameBoxesShowTheCodePagesCharacters)
{
    Form2* w = NewLedger();
    TypeText(w->Text3, QStringLiteral("家計\u301C2024"));
    EXPECT_EQ(w->Text3->text(), QStringLiteral("家計\uFF5E2024"));
    QGuiApplication::clipboard()->setText(QStringLiteral("\u2212雑費\u2014"));
    w->Text4->setFocus();
    w->Text4->paste();
    EXPECT_EQ(w->Text4->text(), QStringLiteral("\uFF0D雑費\u2015"));
    Click(w->Command3);
    Pick(w->Combo1, 1);
    Click(w->Command1);
    ASSERT_TRUE(boxes.shown.empty());
    EXPECT_EQ(ledger.LedgerName, "家計\uFF5E2024");
    EXPECT_EQ(ledger.ItemList.back(), "\uFF0D雑費\u2015");
    ASSERT_TRUE(form->SaveLedgerSettings());
    EXPECT_FALSE(FileBytes(QStringLiteral("家計\uFF5E2024_L")).isEmpty());
}

// A typed ¥ shows as ￥ and is yen for the currency rule.
TEST_F(LookAlikeBoxTest, TypedYenSignIsTheFullWidthYen)
{
    Form2* w = NewLedger();
    w->Combo3->setEditText(QString());
    TypeText(w->Combo3, QStringLiteral("\u00A5"));
    EXPECT_EQ(w->Combo3->currentText(), QStringLiteral("\uFFE5"));
    EXPECT_EQ(ledger.CurrencyText, "円");
    EXPECT_EQ(LabelNamed(*form, "Label3")->caption(), QStringLiteral("合計 ￥"));
    EXPECT_EQ(w->Label8->caption(), QStringLiteral("円以内におさえるぞ！"));
    // Leaving the box picks the matching entry, which runs the rule again.
    Click(w->Command2);
    EXPECT_EQ(ledger.CurrencyText, "円");
}

} // namespace
