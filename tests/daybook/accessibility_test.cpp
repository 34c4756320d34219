// What a screen reader is told: the windows' roles, and a name for every
// box, button and label whose caption does not say what it is.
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

QString SpokenName(QWidget* widget)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face != nullptr ? face->text(QAccessible::Name) : QString();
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
        { form->Label[1], u"1行目の項目" },
        { form->money[1], u"1行目の金額" },
        { form->Label[6], u"6行目の項目" },
        { form->money[6], u"6行目の金額" },
        { form->Combo1, u"支出項目" },
        { form->Command1, u"行を増やす" },
        { form->Command2, u"最後の行を消す" },
        { form->Label4, u"合計金額" },
        { form->File1, u"帳簿ファイルの一覧" },
        { form->Text3, u"集計を始める月" },
        { form->Text6, u"集計を終える日" },
        { form->memoWindow->Text1, u"メモ" },
    };
    for (const auto& [widget, name] : named) {
        SCOPED_TRACE(QString::fromUtf16(name).toStdString());
        EXPECT_EQ(SpokenName(widget), QString::fromUtf16(name));
    }
    // Captions stay as designed.
    EXPECT_EQ(form->Command[1]->text(), QStringLiteral("←"));
    EXPECT_EQ(form->Command1->text(), QStringLiteral("▼"));
}

} // namespace
