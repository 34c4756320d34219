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
    Click(ButtonNamed(*form, "Command4"));
    EXPECT_EQ(RoleOf(form), QAccessible::Window);
    EXPECT_EQ(RoleOf(MemoWindow(*form)), QAccessible::Window);

    Click(ButtonNamed(*form, "Command1")); // a sixth row, made at run time
    const std::pair<QWidget*, const char16_t*> named[] = {
        { Arrow(*form, 1), u"前の月" },
        { Arrow(*form, 2), u"次の月" },
        { Arrow(*form, 3), u"前の日" },
        { Arrow(*form, 4), u"次の日" },
        { BoxNamed(*form, "Text1"), u"表示している月" },
        { BoxNamed(*form, "Text2"), u"表示している日" },
        { RowAmount(*form, 1), u"1行目の金額" },
        { RowAmount(*form, 6), u"6行目の金額" },
        { ComboNamed(*form, "Combo1"), u"支出項目" },
        { ButtonNamed(*form, "Command1"), u"行を増やす" },
        { ButtonNamed(*form, "Command2"), u"最後の行を消す" },
        { ListNamed(*form, "File1"), u"帳簿ファイルの一覧" },
        { BoxNamed(*form, "Text3"), u"集計を始める月" },
        { BoxNamed(*form, "Text6"), u"集計を終える日" },
        { MemoWindow(*form)->Text1, u"メモ" },
    };
    for (const auto& [widget, name] : named) {
        SCOPED_TRACE(QString::fromUtf16(name).toStdString());
        EXPECT_EQ(Spoken(widget, QAccessible::Name), QString::fromUtf16(name));
    }
    const std::pair<QWidget*, const char16_t*> described[] = {
        { RowLabel(*form, 1), u"1行目の項目" },
        { RowLabel(*form, 6), u"6行目の項目" },
        { LabelNamed(*form, "Label4"), u"合計金額" },
        { LabelNamed(*form, "Label7"), u"目標" },
    };
    for (const auto& [widget, place] : described) {
        SCOPED_TRACE(QString::fromUtf16(place).toStdString());
        EXPECT_EQ(Spoken(widget, QAccessible::Description), QString::fromUtf16(place));
    }
    // Captions stay as designed.
    EXPECT_EQ(Arrow(*form, 1)->text(), QStringLiteral("←"));
    EXPECT_EQ(ButtonNamed(*form, "Command1")->text(), QStringLiteral("▼"));
}

} // namespace
