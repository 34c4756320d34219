// The goal boxes set the goal only from an entry the user chose: a typed
// period or item, even one spelled like an entry, changes only the box text.
#include "settings_fixture.h"

#include <QApplication>
#include <QLineEdit>

namespace {

using GoalChoiceTest = SettingsTest;

void PressIn(QComboBox* box, Qt::Key key)
{
    box->setFocus();
    QTest::keyClick(QApplication::focusWidget(), key);
}

TEST_F(GoalChoiceTest, TypedEntryTextWithEnterOrLeftSetsNoGoal)
{
    Form2* w = NewLedger();
    const struct {
        const char* name;
        QComboBox* box;
        const char* typed;
    } cases[] = { { "period", w->Combo1, "月" }, { "item", w->Combo2, "光熱費" } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.box->setFocus();
        c.box->lineEdit()->selectAll();
        TypeText(c.box, QString::fromUtf8(c.typed));
        PressIn(c.box, Qt::Key_Return);
        EXPECT_EQ(c.box->currentText(), QString::fromUtf8(c.typed));
        w->Text5->setFocus();
        EXPECT_EQ(ledger.TargetPeriod, 0);
        EXPECT_EQ(ledger.TargetItem, 0);
    }
    EXPECT_EQ(w->Combo1->count(), 3);
    EXPECT_EQ(w->Combo2->count(), 3);
}

TEST_F(GoalChoiceTest, ArrowKeysStillChooseTheGoal)
{
    Form2* w = NewLedger();
    PressIn(w->Combo1, Qt::Key_Down);
    PressIn(w->Combo1, Qt::Key_Down);
    EXPECT_EQ(ledger.TargetPeriod, 1);
    EXPECT_EQ(w->Combo1->currentText(), QStringLiteral("月"));
    PressIn(w->Combo2, Qt::Key_Down);
    PressIn(w->Combo2, Qt::Key_Down);
    EXPECT_EQ(ledger.TargetItem, 1);
}

} // namespace
