// The main keyboard's plus key follows the layout: the key that types "+"
// with Shift, ";" on a Japanese keyboard and "=" on a US-style one. Its minus
// key is the key that types "-", with Shift held too, when it types "_" or
// "=". The keypad's keys and "+" itself count on every layout.
#include "day_book_fixture.h"
#include "table_rows.h"

#include "virtual_keys.h"

#include <QKeyEvent>

namespace {

// Unknown: a platform that cannot tell what a key types.
enum class Layout { Jis, Us, Unknown };

// What the key that typed an event's character types without and with
// Shift on each layout.
std::optional<KeyCharacters> Characters(Layout layout, const QKeyEvent& event)
{
    const bool jis = layout == Layout::Jis;
    switch (layout == Layout::Unknown ? Qt::Key_unknown : event.key()) {
    case Qt::Key_unknown:
        return std::nullopt;
    case Qt::Key_Semicolon:
        return jis ? KeyCharacters { U';', U'+' } : KeyCharacters { U';', U':' };
    case Qt::Key_Equal:
        // On the Japanese layout "=" is the minus key's shifted character.
        return jis ? KeyCharacters { U'-', U'=' } : KeyCharacters { U'=', U'+' };
    case Qt::Key_Minus:
        return jis ? KeyCharacters { U'-', U'=' } : KeyCharacters { U'-', U'_' };
    case Qt::Key_Underscore:
        // The Japanese layout types "_" with its own key beside right Shift.
        return jis ? KeyCharacters { U'\\', U'_' } : KeyCharacters { U'-', U'_' };
    default:
        return KeyCharacters { U'\0', U'\0' };
    }
}

struct KeyCase : NamedRow {
    Layout layout;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* text;
    int virtualKey;
};

// A day book whose keys come from one of the layouts.
class LayoutTest : public DayBookTest {
protected:
    void TearDown() override
    {
        SetKeyCharactersLookup(nullptr);
        DayBookTest::TearDown();
    }
    void UseLayout(Layout layout)
    {
        SetKeyCharactersLookup([layout](const QKeyEvent& event) { return Characters(layout, event); });
    }
};

class PlusKeyTest : public LayoutTest, public testing::WithParamInterface<KeyCase> { };

TEST_P(PlusKeyTest, KeyGivesItsLayoutsCode)
{
    const KeyCase& c = GetParam();
    UseLayout(c.layout);
    const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, QString::fromUtf8(c.text));
    EXPECT_EQ(VirtualKeyOf(event), c.virtualKey);
}

constexpr auto None = Qt::NoModifier;
constexpr auto Shift = Qt::ShiftModifier;
constexpr auto Keypad = Qt::KeypadModifier;

INSTANTIATE_TEST_SUITE_P(Table, PlusKeyTest,
    testing::Values(KeyCase { "jis_semicolon_key", Layout::Jis, Qt::Key_Semicolon, None, ";", VirtualKey::OemPlus },
        KeyCase { "jis_plus_sign", Layout::Jis, Qt::Key_Plus, Shift, "+", VirtualKey::OemPlus },
        KeyCase { "jis_shifted_minus_key", Layout::Jis, Qt::Key_Equal, Shift, "=", VirtualKey::OemMinus },
        KeyCase { "jis_underscore_key", Layout::Jis, Qt::Key_Underscore, Shift, "_", 0 },
        KeyCase { "jis_keypad_plus", Layout::Jis, Qt::Key_Plus, Keypad, "+", VirtualKey::Add },
        KeyCase { "jis_minus_key", Layout::Jis, Qt::Key_Minus, None, "-", VirtualKey::OemMinus },
        KeyCase { "us_equals_key", Layout::Us, Qt::Key_Equal, None, "=", VirtualKey::OemPlus },
        KeyCase { "us_plus_sign", Layout::Us, Qt::Key_Plus, Shift, "+", VirtualKey::OemPlus },
        KeyCase { "us_semicolon_key", Layout::Us, Qt::Key_Semicolon, None, ";", 0 },
        KeyCase { "us_keypad_plus", Layout::Us, Qt::Key_Plus, Keypad, "+", VirtualKey::Add },
        KeyCase { "us_keypad_minus", Layout::Us, Qt::Key_Minus, Keypad, "-", VirtualKey::Subtract },
        KeyCase { "us_shifted_minus_key", Layout::Us, Qt::Key_Underscore, Shift, "_", VirtualKey::OemMinus },
        KeyCase { "unknown_shifted_underscore", Layout::Unknown, Qt::Key_Underscore, Shift, "_", VirtualKey::OemMinus },
        KeyCase { "unknown_shifted_equals", Layout::Unknown, Qt::Key_Equal, Shift, "=", VirtualKey::OemMinus },
        KeyCase { "unknown_equals", Layout::Unknown, Qt::Key_Equal, None, "=", VirtualKey::OemPlus },
        KeyCase { "unknown_semicolon", Layout::Unknown, Qt::Key_Semicolon, None, ";", VirtualKey::OemPlus }),
    RowName());

using PlusKeyBoxTest = PlusKeyTest;

// A user on a US keyboard: ";" is typed like any character and starts no
// sum; the "=" key with Shift adds.
TEST_F(PlusKeyBoxTest, UsKeyboardAddsWithTheEqualsKeyOnly)
{
    UseLayout(Layout::Us);
    ShowDay(5, 12);
    TypeInto(1, QStringLiteral("50"));
    QTest::keyClick(RowAmount(*form, 1), Qt::Key_Semicolon, Qt::NoModifier);
    EXPECT_EQ(Amount(1), QStringLiteral("50;"));
    EXPECT_EQ(form->shown.calculator.PlusPending, False);

    RowAmount(*form, 1)->setText(QStringLiteral("50"));
    QTest::keyClick(RowAmount(*form, 1), Qt::Key_Plus, Qt::ShiftModifier);
    QTest::keyClicks(RowAmount(*form, 1), QStringLiteral("7"));
    Key(1, Qt::Key_Return);
    EXPECT_EQ(Amount(1), QStringLiteral("57"));
}

TEST_F(PlusKeyBoxTest, JapaneseKeyboardAddsWithTheSemicolonKey)
{
    UseLayout(Layout::Jis);
    ShowDay(5, 12);
    TypeInto(1, QStringLiteral("50"));
    QTest::keyClick(RowAmount(*form, 1), Qt::Key_Semicolon, Qt::NoModifier);
    EXPECT_EQ(form->shown.calculator.PlusPending, True);
    RowAmount(*form, 1)->setText(QStringLiteral("7"));
    Key(1, Qt::Key_Return);
    EXPECT_EQ(Amount(1), QStringLiteral("57"));
}

struct ShiftedMinusCase : NamedRow {
    Layout layout;
    Qt::Key key;
    const char* text;
};

class ShiftedMinusTest : public LayoutTest, public testing::WithParamInterface<ShiftedMinusCase> { };

// Shift held with the minus key subtracts as the key alone does, and the
// box shows the minus sign the sum reads, not what Shift made the key type.
TEST_P(ShiftedMinusTest, ShiftedMinusKeySubtracts)
{
    const ShiftedMinusCase& c = GetParam();
    UseLayout(c.layout);
    ShowDay(5, 12);
    TypeInto(1, QStringLiteral("120"));
    QTest::sendKeyEvent(QTest::Click, RowAmount(*form, 1), c.key, QString::fromUtf8(c.text), Qt::ShiftModifier);
    EXPECT_EQ(form->shown.calculator.MinusPending, True);
    EXPECT_EQ(Amount(1), QStringLiteral("-"));
    QTest::keyClicks(RowAmount(*form, 1), QStringLiteral("30"));
    Key(1, Qt::Key_Return);
    EXPECT_EQ(Amount(1), QStringLiteral("90"));
    EXPECT_EQ(Total(), QStringLiteral("90"));
}

INSTANTIATE_TEST_SUITE_P(Table, ShiftedMinusTest,
    testing::Values(ShiftedMinusCase { "jis", Layout::Jis, Qt::Key_Equal, "=" },
        ShiftedMinusCase { "us", Layout::Us, Qt::Key_Underscore, "_" },
        ShiftedMinusCase { "unknown_layout", Layout::Unknown, Qt::Key_Underscore, "_" }),
    RowName());

} // namespace
