// The window "明細の振り分け" driven as a user drives it: the menu item after
// "固定費…", adding, changing, ordering and removing rules through its form,
// a regular expression checked before it is kept, and the side file marked
// changed by every change.
#include "control_named.h"
#include "import_record.h"
#include "program_fixture.h"
#include "side_file.h"
#include "side_members.h"
#include "table_rows.h"

namespace {

const std::vector<std::string> Items { "食費", "日用品", "医療費" };

// Puts an open ledger with three items behind the rule window. Stored reads the rules from the
// ledger and Shown from the table, both in the same notation, so the two lists can be compared
// directly.
class StoreRuleWindowTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        form->SetItemList(Items);
        form->shown.LastItemIndex = 2;
        ledger.LedgerName = "家計2026";
        form->openLedger.LedgerOpen = true;
        MenuAction(*form, "menu9")->setEnabled(true);
    }
    StoreRuleWindow* OpenWindow()
    {
        program->storeRules.menuStoreRules->trigger();
        QCoreApplication::processEvents();
        return program->storeRules.window;
    }
    // Sets the form but clicks nothing. For an item not in the list findText gives -1, and setting
    // that index leaves the box with no selection.
    static void Fill(StoreRuleWindow* window, const QString& match, const QString& text, const QString& item)
    {
        window->match->setCurrentText(match);
        window->text->setText(text);
        // An empty item is one the ledger's list no longer holds.
        window->item->setCurrentIndex(window->item->findText(item));
    }
    static void Choose(StoreRuleWindow* window, int row)
    {
        window->table->setCurrentCell(row, StoreRuleWindow::TextColumn);
    }
    // The rules as the side file keeps them, one "text>item" a rule.
    std::vector<std::string> Stored() const
    {
        std::vector<std::string> texts;
        for (const StoreRule& rule : StoreRulesOf(ledger)) {
            // The slash in front marks a regular expression, so a rule that changed its kind but
            // not its text still compares as different.
            texts.push_back((rule.match == RuleMatch::Pattern ? "/" : "") + rule.text + ">" + rule.item);
        }
        return texts;
    }
    std::vector<std::string> Shown(StoreRuleWindow* window) const
    {
        std::vector<std::string> texts;
        for (int row = 0; row < window->table->rowCount(); ++row) {
            const bool pattern
                = window->table->item(row, StoreRuleWindow::MatchColumn)->text() == QStringLiteral("正規表現");
            texts.push_back((pattern ? "/" : "")
                + window->table->item(row, StoreRuleWindow::TextColumn)->text().toStdString() + ">"
                + window->table->item(row, StoreRuleWindow::ItemColumn)->text().toStdString());
        }
        return texts;
    }
};

TEST_F(StoreRuleWindowTest, FollowsTheFixedCostsBelowTheirSeparatorAndTheSideFile)
{
    const QList<QAction*> actions = MenuNamed(*form, "menu01")->actions();
    const qsizetype fixed = actions.indexOf(program->fixedCosts.menuFixedCosts);
    // indexOf gives -1 for an action that is not in the menu, so this also guards the index fixed
    // - 1 used below.
    ASSERT_GT(fixed, 0);
    ASSERT_EQ(actions.size(), fixed + 2);
    EXPECT_EQ(actions[fixed + 1], program->storeRules.menuStoreRules);
    EXPECT_EQ(actions[fixed + 1]->text(), QStringLiteral("明細の振り分け…"));
    EXPECT_TRUE(actions[fixed - 1]->isSeparator());

    EXPECT_TRUE(program->storeRules.menuStoreRules->isEnabled());
    MenuAction(*form, "menu9")->setEnabled(false);
    EXPECT_FALSE(program->storeRules.menuStoreRules->isEnabled());
    MenuAction(*form, "menu9")->setEnabled(true);
    ledger.Side = SideState::Unreadable("JSON ではありません");
    // The side state was set directly on the ledger, so the signal a menu sends before it opens is
    // emitted by hand to have the entry look at it.
    emit MenuNamed(*form, "menu01")->aboutToShow();
    EXPECT_FALSE(program->storeRules.menuStoreRules->isEnabled());
    EXPECT_EQ(program->storeRules.menuStoreRules->toolTip().toStdString(), SideFileWritable(ledger).error());
}

TEST_F(StoreRuleWindowTest, AddsChangesOrdersAndRemovesRulesMarkingTheSideFile)
{
    ASSERT_TRUE(LearnStoreRule(ledger, "もくれんスーパー", "食費"));
    // Learning the rule is setup; the flag is cleared so that the check after the first add speaks
    // for the window alone.
    ledger.SideChanged = false;
    StoreRuleWindow* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("明細の振り分け"));
    EXPECT_EQ(Shown(window), std::vector<std::string> { "もくれんスーパー>食費" });

    Fill(window, QStringLiteral("含む"), QStringLiteral("薬局"), QStringLiteral("医療費"));
    window->addButton->click();
    EXPECT_TRUE(ledger.SideChanged);
    Fill(window, QStringLiteral("正規表現"), QStringLiteral("^ﾄﾞﾗｯｸﾞ|ドラッグ"), QStringLiteral("日用品"));
    window->addButton->click();
    EXPECT_EQ(
        Stored(), (std::vector<std::string> { "もくれんスーパー>食費", "薬局>医療費", "/^ﾄﾞﾗｯｸﾞ|ドラッグ>日用品" }));

    Choose(window, 2);
    window->upButton->click();
    window->upButton->click();
    // Two clicks bring the rule from row 2 to row 0, since the selection moves with it; this third
    // one finds it at the top and changes nothing.
    window->upButton->click();
    EXPECT_EQ(
        Stored(), (std::vector<std::string> { "/^ﾄﾞﾗｯｸﾞ|ドラッグ>日用品", "もくれんスーパー>食費", "薬局>医療費" }));
    // Leaves もくれんスーパー on row 0, the pattern on row 1 and 薬局 on row 2; the choices of rows 2 and 0
    // below count on that.
    window->downButton->click();
    EXPECT_EQ(window->table->currentRow(), 1);

    Choose(window, 2);
    // Choosing a row loads its rule into the form, so one field can be changed while the others
    // keep their values.
    EXPECT_EQ(window->text->text(), QStringLiteral("薬局"));
    EXPECT_EQ(window->item->currentText(), QStringLiteral("医療費"));
    window->item->setCurrentText(QStringLiteral("日用品"));
    window->changeButton->click();
    Choose(window, 0);
    window->removeButton->click();
    EXPECT_EQ(Stored(), (std::vector<std::string> { "/^ﾄﾞﾗｯｸﾞ|ドラッグ>日用品", "薬局>日用品" }));
    EXPECT_EQ(Shown(window), Stored());
    EXPECT_TRUE(boxes.shown.empty());

    StoreRules rules { StoreRulesOf(ledger) };
    EXPECT_EQ(rules.FirstMatch("ﾄﾞﾗｯｸﾞもくれん"), 0u) << "the stored order is the order of matching";
}

struct RefusedCase : NamedRow {
    const char* match;
    const char* text;
    const char* item;
    const char* message;
};

// The window fixture already derives from testing::Test, so the parameter comes from
// WithParamInterface; TestWithParam would bring in a second testing::Test base.
class StoreRuleRefusedTest : public StoreRuleWindowTest, public testing::WithParamInterface<RefusedCase> { };

TEST_P(StoreRuleRefusedTest, IsRefusedWithAMessageAndNothingChanges)
{
    const RefusedCase& c = GetParam();
    ASSERT_TRUE(LearnStoreRule(ledger, "もくれんスーパー", "食費"));
    ledger.SideChanged = false;
    StoreRuleWindow* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    // The change needs a chosen row to act on. The form is filled afterwards, because choosing a
    // row loads its rule over what the form holds.
    Choose(window, 0);
    Fill(window, QString::fromUtf8(c.match), QString::fromUtf8(c.text), QString::fromUtf8(c.item));
    window->changeButton->click();
    window->addButton->click();

    // One box comes from the change and one from the add, so both buttons must refuse the same
    // form.
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_TRUE(IsBox(boxes.shown[0],
        { QString::fromUtf8(c.message), QStringLiteral("明細の振り分け"), Icon::Exclamation, Buttons::Ok }));
    EXPECT_FALSE(ledger.SideChanged);
    EXPECT_EQ(Stored(), std::vector<std::string> { "もくれんスーパー>食費" });
    EXPECT_EQ(Shown(window), Stored());
}

// The unclosed pattern has ten characters, the half-width mark ﾟ counted as one, and the fault is
// found at its end, so the message names character 11. An empty item name leaves nothing selected,
// which is how an item gone from the list looks to the form.
INSTANTIATE_TEST_SUITE_P(Rules, StoreRuleRefusedTest,
    testing::Values(RefusedCase { { "UnclosedGroup" }, "正規表現", "ﾓｸﾚﾝ(ｽｰﾊﾟｰ", "食費",
                        "正規表現の 11 文字目が正しくありません（missing closing parenthesis）。" },
        RefusedCase { { "EmptyText" }, "含む", "", "食費", "店名の条件が空です。" },
        RefusedCase { { "ItemNoLongerListed" }, "含む", "薬局", "", "項目を選んでください。" }),
    RowName());

} // namespace
