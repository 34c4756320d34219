// Every control of the legend is found by its historical name and shows the
// legend's caption; the names are the window's own.
#include "control_named.h"
#include "day_book_fixture.h"

#include <QAction>
#include <QGroupBox>
#include <QMenu>
#include <set>
#include <string_view>

namespace {

// What the user reads on a control, whatever kind it is.
QString CaptionOf(const QObject* control)
{
    // Each kind of control keeps its text under another name, caption, text or title. qobject_cast
    // gives null for a kind that does not fit, so the first match answers.
    if (const auto* label = qobject_cast<const CaptionLabel*>(control)) {
        return label->caption();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        return button->text();
    }
    if (const auto* frame = qobject_cast<const QGroupBox*>(control)) {
        return frame->title();
    }
    if (const auto* menu = qobject_cast<const QMenu*>(control)) {
        return menu->title();
    }
    if (const auto* action = qobject_cast<const QAction*>(control)) {
        return action->text();
    }
    // A control of another kind has no caption to read; a legend entry that gives it one fails the
    // comparison.
    return QString();
}

// The control the legend's entry reaches in the window itself.
QObject* LegendControl(const Form1& window, const char* name)
{
    for (const ControlEntry& entry : ControlLegend()) {
        // Compares the characters; two const char* would compare as addresses.
        if (std::string_view(entry.name) == name) {
            return entry.of(window);
        }
    }
    // ADD_FAILURE marks the test as failed but does not stop it, so the caller still needs a
    // value.
    ADD_FAILURE() << "the legend names no " << name;
    return nullptr;
}

class LegendTest : public DayBookTest { };

TEST_F(LegendTest, EveryControlIsFoundByItsNameAndShowsItsCaption)
{
    // The legend also names controls of rows that the window does not have at the start, so every
    // row is made first.
    while (form->shown.RowCount < MaxItems) {
        Click(ButtonNamed(*form, "Command1"));
    }
    std::set<std::string> names;
    for (const ControlEntry& entry : ControlLegend()) {
        SCOPED_TRACE(entry.name);
        // insert reports false for a name that is already in the set.
        EXPECT_TRUE(names.insert(entry.name).second) << "named twice";
        QObject* control = ControlNamed<QObject>(*form, QString::fromUtf8(entry.name));
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control, entry.of(*form));
        // An empty caption in the legend means there is nothing to compare.
        if (*entry.caption != '\0') {
            EXPECT_EQ(CaptionOf(control), QString::fromUtf8(entry.caption));
        }
    }
}

TEST_F(LegendTest, RowsMadeLaterAreNamedAndTheirNamesGoWithThem)
{
    // The window starts with five rows, so this click makes row 6.
    Click(ButtonNamed(*form, "Command1"));
    auto* box = ControlNamed<TextBox>(*form, QStringLiteral("money(6)"));
    EXPECT_EQ(box, LegendControl(*form, "money(6)"));
    Click(ButtonNamed(*form, "Command2"));
    EXPECT_EQ(form->findChild<TextBox*>(QStringLiteral("money(6)")), nullptr);
    // Removing the row must leave the names of the remaining controls in place.
    EXPECT_EQ(ControlNamed<CaptionLabel>(*form, QStringLiteral("Label(5)")), LegendControl(*form, "Label(5)"));
}

} // namespace
