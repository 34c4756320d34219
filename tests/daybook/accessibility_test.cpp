// What a screen reader is told: the windows' roles, a name for every box and
// button whose caption does not say what it is, and for the labels that show
// data their place as description (their name is the data, see the totals'
// spoken text test).
#include "day_book_fixture.h"

#include "form3.h"

#include <QAccessible>

namespace {

using AccessibilityTest = DayBookTest;

QAccessible::Role RoleOf(QWidget* widget)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face != nullptr ? face->role() : QAccessible::NoRole;
}

QString Spoken(QWidget* widget, QAccessible::Text what)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face != nullptr ? face->text(what) : QString();
}

TEST_F(AccessibilityTest, WindowsHaveTheirRolesAndUncaptionedControlsTheirNames)
{
    Click(form->Command4);
    EXPECT_EQ(RoleOf(form), QAccessible::Window);
    EXPECT_EQ(RoleOf(form->memoWindow), QAccessible::Window);

    Click(form->Command1); // a sixth row, made at run time
    const std::pair<QWidget*, const char16_t*> named[] = {
        { form->Command[1], u"前の月" },
        { form->Command[2], u"次の月" },
        { form->Command[3], u"前の日" },
        { form->Command[4], u"次の日" },
        { form->Text1, u"表示している月" },
        { form->Text2, u"表示している日" },
        { form->money[1], u"1行目の金額" },
        { form->money[6], u"6行目の金額" },
        { form->Combo1, u"支出項目" },
        { form->Command1, u"行を増やす" },
        { form->Command2, u"最後の行を消す" },
        { form->File1, u"帳簿ファイルの一覧" },
        { form->Text3, u"集計を始める月" },
        { form->Text6, u"集計を終える日" },
        { form->memoWindow->Text1, u"メモ" },
    };
    for (const auto& [widget, name] : named) {
        SCOPED_TRACE(QString::fromUtf16(name).toStdString());
        EXPECT_EQ(Spoken(widget, QAccessible::Name), QString::fromUtf16(name));
    }
    const std::pair<QWidget*, const char16_t*> described[] = {
        { form->Label[1], u"1行目の項目" },
        { form->Label[6], u"6行目の項目" },
        { form->Label4, u"合計金額" },
        { form->Label7, u"目標" },
    };
    for (const auto& [widget, place] : described) {
        SCOPED_TRACE(QString::fromUtf16(place).toStdString());
        EXPECT_EQ(Spoken(widget, QAccessible::Description), QString::fromUtf16(place));
    }
    // Captions stay as designed.
    EXPECT_EQ(form->Command[1]->text(), QStringLiteral("←"));
    EXPECT_EQ(form->Command1->text(), QStringLiteral("▼"));
}

} // namespace
