// A settings window belongs to the ledger it was opened for: loading another
// ledger, or starting a new one, closes it before anything is replaced.
#include "settings_fixture.h"

#include "design.h"
#include "ledger_on_disk.h"

#include <QPointer>

namespace {

class StaleWindowTest : public SettingsTest {
protected:
    // Writes a ledger's files as a save does, and leaves nothing open.
    void SaveLedger(const std::string& name, const std::vector<std::string>& items, Single goal)
    {
        Ledger stored;
        stored.LedgerName = name;
        stored.ItemList = items;
        stored.StartRows = 5;
        stored.ClosingDay = 20;
        stored.TargetAmount = goal;
        ASSERT_TRUE(WriteLedgerFiles(folder.path().toStdString(), stored));
    }

    // "一般の設定" with a new goal amount typed and the focus still in its box.
    QPointer<Form2> EditGoalAmount(const QString& amount)
    {
        program->settings.menu6_Click();
        Form2* w = Activated(Settings());
        w->Text2->setFocus();
        w->Text2->selectAll();
        TypeText(w->Text2, amount);
        return w;
    }

    void LoadFromThePanel(const QString& file)
    {
        MenuAction(*form, "menu4")->trigger();
        const auto found = ListNamed(*form, "File1")->findItems(file, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        ListNamed(*form, "File1")->setCurrentItem(found[0]);
        Click(ButtonNamed(*form, "Command3"));
    }
};

TEST_F(StaleWindowTest, LoadingAnotherLedgerClosesTheWindowOfTheFirst)
{
    SaveLedger("家計A", { "食費", "光熱費" }, 100);
    SaveLedger("家計B", { "交通費", "趣味", "本" }, 200);
    const QByteArray fileA = FileBytes(QStringLiteral("家計A.ekb"));
    const QByteArray settingsA = FileBytes(QStringLiteral("家計A_L"));
    form->openLedger.LoadName = "家計A";
    ASSERT_TRUE(form->LoadLedger());

    QPointer<Form2> stale = EditGoalAmount(QStringLiteral("999"));
    LoadFromThePanel(QStringLiteral("家計B.ekb"));

    EXPECT_EQ(Settings(), nullptr);
    EXPECT_TRUE(stale.isNull() || !stale->isVisible());
    // What a user would do next with a window left open: apply it and save.
    if (Form2* left = Settings()) {
        Click(left->Command1);
    }
    Click(ButtonNamed(*form, "Command5"));
    EXPECT_EQ(ledger.LedgerName, "家計B");
    EXPECT_EQ(ledger.ItemList, (std::vector<std::string> { "交通費", "趣味", "本" }));
    EXPECT_EQ(ledger.TargetAmount, 200.0f);
    EXPECT_EQ(FileBytes(QStringLiteral("家計A.ekb")), fileA);
    EXPECT_EQ(FileBytes(QStringLiteral("家計A_L")), settingsA);
}

TEST_F(StaleWindowTest, NewClosesTheOpenLedgersWindowBeforeEmptyingTheModel)
{
    SaveLedger("家計A", { "食費", "光熱費" }, 100);
    form->openLedger.LoadName = "家計A";
    ASSERT_TRUE(form->LoadLedger());
    QPointer<Form2> stale = EditGoalAmount(QStringLiteral("999"));

    boxes.Reply(Answer::Yes);
    MenuAction(*form, "menu1")->trigger();

    EXPECT_TRUE(stale.isNull() || !stale->isVisible());
    EXPECT_EQ(ledger.TargetAmount, 0.0f);
    EXPECT_EQ(ledger.LedgerName, "");
    Form2* fresh = Settings();
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->Text3->isEnabled());
}

// "一般の設定" while the window is open brings that window forward with what
// was typed in it; nothing is applied or thrown away.
TEST_F(StaleWindowTest, SettingsMenuBringsTheOpenWindowForward)
{
    SaveLedger("家計A", { "食費", "光熱費" }, 100);
    form->openLedger.LoadName = "家計A";
    ASSERT_TRUE(form->LoadLedger());
    QPointer<Form2> first = EditGoalAmount(QStringLiteral("999"));
    form->activateWindow();

    program->settings.menu6_Click();
    EXPECT_EQ(Settings(), first.data());
    ASSERT_FALSE(first.isNull());
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->Text2->text(), QStringLiteral("999"));
    EXPECT_EQ(ledger.TargetAmount, 100.0f);
    EXPECT_EQ(form->findChildren<Form2*>(Qt::FindDirectChildrenOnly).size(), 1);
}

} // namespace
