// Keys that type nothing leave the shown day untouched: Ctrl or Alt alone,
// and keys held with them, such as a menu's shortcut or Alt+F4, would
// otherwise make closing an untouched window ask to save. Keys that edit the
// box still mark the day changed, chords among them.
#include "day_book_fixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

namespace {

struct KeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool marks;
};

class QuietKeysTest : public DayBookTest, public testing::WithParamInterface<KeyCase> { };

TEST_P(QuietKeysTest, MarksTheDayOnlyForKeysThatTypeOrEdit)
{
    const KeyCase& c = GetParam();
    ShowDay(5, 12);
    RowAmount(*form, 1)->setText(QStringLiteral("120"));
    RowAmount(*form, 1)->selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("35"));
    ASSERT_FALSE(ledger.DataChanged);
    // Sent as the event itself: the test library has no text for AltGr.
    QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers, c.key == Qt::Key_5 ? QStringLiteral("5") : QString());
    QApplication::sendEvent(RowAmount(*form, 1), &press);
    EXPECT_EQ(ledger.DataChanged, c.marks);
}

INSTANTIATE_TEST_SUITE_P(Keys, QuietKeysTest,
    testing::Values(KeyCase { "CtrlAlone", Qt::Key_Control, Qt::ControlModifier, false },
        KeyCase { "AltAlone", Qt::Key_Alt, Qt::AltModifier, false },
        KeyCase { "AltGrAlone", Qt::Key_AltGr, Qt::NoModifier, false },
        KeyCase { "AltF4", Qt::Key_F4, Qt::AltModifier, false },
        KeyCase { "DisabledSaveShortcut", Qt::Key_S, Qt::ControlModifier, false },
        KeyCase { "Copy", Qt::Key_C, Qt::ControlModifier, false },
        KeyCase { "MenuMnemonic", Qt::Key_M, Qt::AltModifier, false },
        KeyCase { "Paste", Qt::Key_V, Qt::ControlModifier, true },
        KeyCase { "Cut", Qt::Key_X, Qt::ControlModifier, true },
        KeyCase { "ShiftAlone", Qt::Key_Shift, Qt::ShiftModifier, true },
        KeyCase { "Digit", Qt::Key_5, Qt::NoModifier, true },
        KeyCase { "Backspace", Qt::Key_Backspace, Qt::NoModifier, true }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QuietKeysTest, ClosingAfterShortcutsAsksNothing)
{
    ShowDay(5, 12);
    Key(1, Qt::Key_Control, Qt::ControlModifier);
    Key(1, Qt::Key_Alt, Qt::AltModifier);
    Key(1, Qt::Key_S, Qt::ControlModifier);
    form->close();
    EXPECT_TRUE(boxes.shown.empty()) << "no box may ask to save an untouched day";
}

} // namespace
