/*
 * Checks what the settings window shows when it opens: defaults for a first set-up, the ledger's
 * own values for an open ledger, and the load-at-start tick from the startup file. The tests
 * prepare the ledger or the file first, because the window takes its values while opening, and
 * then open it through a menu action or OpenSettingsWindow. The rest covers replacing a window
 * that is already open and the names a screen reader gets.
 */
#include "settings_fixture.h"
#include "table_rows.h"

#include "startup_file.h"

#include <QAccessible>
#include <QPointer>

namespace {

using OpeningTest = SettingsTest;

TEST_F(OpeningTest, FirstSetUpOffersTwoItemsAndLeavesTheModelAlone)
{
    // With the currency emptied, the checks below can tell showing from storing: the total line
    // reads ￥ while the ledger's text stays empty.
    ledger.CurrencyText = "";
    Form2* w = NewLedger();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->List1->count(), 2);
    EXPECT_EQ(w->List1->item(0)->text(), QStringLiteral("食費"));
    EXPECT_EQ(w->List1->item(1)->text(), QStringLiteral("光熱費"));
    ASSERT_EQ(w->Combo2->count(), 3);
    EXPECT_EQ(w->Combo2->itemText(0), QStringLiteral("食費"));
    EXPECT_EQ(w->Combo2->itemText(1), QStringLiteral("光熱費"));
    EXPECT_EQ(w->Combo2->itemText(2), QStringLiteral("使ったお金"));
    // The goal boxes have entries, but none is chosen until the user picks one.
    EXPECT_EQ(w->Combo1->currentText(), QString());
    EXPECT_EQ(w->Combo2->currentText(), QString());
    EXPECT_TRUE(w->Text3->isEnabled());
    EXPECT_FALSE(w->Check1->isChecked());
    EXPECT_FALSE(w->Check2->isChecked());
    EXPECT_EQ(ledger.CurrencyText, "");
    EXPECT_EQ(LabelNamed(*form, "Label3")->caption(), QStringLiteral("合計 ￥"));
    EXPECT_FALSE(w->isModal());
}

TEST_F(OpeningTest, OpenLedgerShowsWhatTheLedgerHolds)
{
    OpenLedger("家計簿", { "食費", "光熱費", "交通費" });
    ledger.TargetPeriod = 2;
    ledger.TargetItem = 1;
    ledger.TargetAmount = 1250.5f;
    ledger.CurrencyText = "ドル";
    ledger.StartRows = 7;
    ledger.ClosingDay = 25;
    ledger.LeapYear = 1;
    // Triggering a disabled action does nothing, so the menu entry is enabled by hand first.
    MenuAction(*form, "menu6")->setEnabled(true);
    MenuAction(*form, "menu6")->trigger();
    Form2* w = Settings();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Text3->text(), QStringLiteral("家計簿"));
    // The name of an open ledger is shown but cannot be edited here.
    EXPECT_FALSE(w->Text3->isEnabled());
    ASSERT_EQ(w->List1->count(), 3);
    EXPECT_EQ(w->List1->item(2)->text(), QStringLiteral("交通費"));
    ASSERT_EQ(w->Combo2->count(), 4);
    EXPECT_EQ(w->Combo2->itemText(3), QStringLiteral("使ったお金"));
    // Stored goals are zero-based entry indexes: period 2 shows the third entry, １年, and item 1
    // shows the second item, 光熱費.
    EXPECT_EQ(w->Combo1->currentText(), QStringLiteral("１年"));
    EXPECT_EQ(w->Combo2->currentText(), QStringLiteral("光熱費"));
    EXPECT_EQ(w->Combo3->currentText(), QStringLiteral("ドル"));
    EXPECT_EQ(w->Label8->caption(), QStringLiteral("ドル以内におさえるぞ！"));
    EXPECT_EQ(w->Text1->text(), QStringLiteral("7"));
    EXPECT_EQ(w->Text2->text(), QStringLiteral("1250.5"));
    EXPECT_EQ(w->Text5->text(), QStringLiteral("25"));
    EXPECT_TRUE(w->Check1->isChecked());
    // No startup file: the box stays clear and AutoLoad as it was.
    EXPECT_FALSE(w->Check2->isChecked());
}

// The stored pair goes into the startup file, autoLoadBefore into the ledger; ticked and
// autoLoadAfter are the results expected once the window has opened.
struct StartupCase : NamedRow {
    Byte storedFlag;
    const char* storedName;
    Byte autoLoadBefore;
    bool ticked;
    Byte autoLoadAfter;
};

class LoadAtStartTest : public SettingsTest, public testing::WithParamInterface<StartupCase> { };

TEST_P(LoadAtStartTest, TheStartupFileDecidesTheTick)
{
    const StartupCase& c = GetParam();
    const auto written = WriteStartupFile(folder.path().toStdString(), c.storedFlag, c.storedName, 5520, 3270);
    ASSERT_TRUE(written.has_value());
    OpenLedger("家計簿", { "食費" });
    ledger.AutoLoad = c.autoLoadBefore;
    program->settings.OpenSettingsWindow();
    ASSERT_NE(Settings(), nullptr);
    EXPECT_EQ(Settings()->Check2->isChecked(), c.ticked);
    EXPECT_EQ(ledger.AutoLoad, c.autoLoadAfter);
}

// The tick needs both a stored flag of 1 and the open ledger's name, but AutoLoad follows the flag
// alone. In the second row the name differs, so the box stays clear while AutoLoad still goes from
// 0 to 1; in the third it drops from 1 to 0.
INSTANTIATE_TEST_SUITE_P(Table, LoadAtStartTest,
    testing::Values(StartupCase { "this_ledger_flag_1", 1, "家計簿", 0, true, 1 },
        StartupCase { "other_ledger_flag_1", 1, "別の帳簿", 0, false, 1 },
        StartupCase { "this_ledger_flag_0", 0, "家計簿", 1, false, 0 }),
    RowName());

TEST_F(OpeningTest, OpeningAgainReplacesTheOpenWindow)
{
    // A QPointer becomes null when its object is destroyed, so the old window can still be asked
    // about after it is gone.
    QPointer<Form2> first = NewLedger();
    TypeText(first->Text3, QStringLiteral("古い"));
    boxes.Reply(Answer::Yes);
    MenuAction(*form, "menu1")->trigger();
    Form2* second = Settings();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->Text3->text(), QString());
    // The old window is deleted through a posted event. No event loop is running here to deliver
    // it, so the test does that itself before checking that one window is left.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(form->findChildren<Form2*>().size(), 1);
}

} // namespace

namespace {

// A screen reader hears a dialog, and boxes named after what they hold.
TEST_F(SettingsTest, TheWindowIsADialogWithNamedBoxes)
{
    Form2* window = NewLedger();
    ASSERT_NE(window, nullptr);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(window);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::Dialog);
    // Each box is paired with the name it must announce, kept as UTF-16 so that it converts
    // directly to a QString.
    const std::pair<QWidget*, const char16_t*> named[] = {
        { window->Text3, u"ファイル名" },
        { window->Check2, u"起動時にこのファイルを読み込む" },
        { window->Text2, u"目標の金額" },
    };
    for (const auto& [widget, name] : named) {
        SCOPED_TRACE(QString::fromUtf16(name).toStdString());
        // The name is read through the accessibility interface, the way a screen reader gets it,
        // and not from a widget property.
        EXPECT_EQ(QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name), QString::fromUtf16(name));
    }
}

} // namespace
