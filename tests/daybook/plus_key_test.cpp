// The main keyboard's plus key follows the layout: the key that types "+"
// with Shift, ";" on a Japanese keyboard and "=" on a US-style one. The
// keypad's keys and "+" itself count on every layout.
#include "day_book_fixture.h"
#include "table_rows.h"

#include "virtual_keys.h"

#include <QKeyEvent>

namespace {

enum class Layout { Jis, Us };

// What each layout's keys type with Shift, by the character they type without.
std::optional<char32_t> Shifted(Layout layout, const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Semicolon:
        return layout == Layout::Jis ? U'+' : U':';
    case Qt::Key_Equal:
        // On the Japanese layout "=" is the minus key's shifted character.
        return layout == Layout::Jis ? U'=' : U'+';
    default:
        return U'\0';
    }
}

struct KeyCase : NamedRow {
    Layout layout;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* text;
    int virtualKey;
};

class PlusKeyTest : public DayBookTest, public testing::WithParamInterface<KeyCase> {
protected:
    void TearDown() override
    {
        SetShiftedCharacterLookup(nullptr);
        DayBookTest::TearDown();
    }
    void UseLayout(Layout layout)
    {
        SetShiftedCharacterLookup([layout](const QKeyEvent& event) { return Shifted(layout, event); });
    }
};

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
        KeyCase { "jis_shifted_minus_key", Layout::Jis, Qt::Key_Equal, Shift, "=", 0 },
        KeyCase { "jis_keypad_plus", Layout::Jis, Qt::Key_Plus, Keypad, "+", VirtualKey::Add },
        KeyCase { "jis_minus_key", Layout::Jis, Qt::Key_Minus, None, "-", VirtualKey::OemMinus },
        KeyCase { "us_equals_key", Layout::Us, Qt::Key_Equal, None, "=", VirtualKey::OemPlus },
        KeyCase { "us_plus_sign", Layout::Us, Qt::Key_Plus, Shift, "+", VirtualKey::OemPlus },
        KeyCase { "us_semicolon_key", Layout::Us, Qt::Key_Semicolon, None, ";", 0 },
        KeyCase { "us_keypad_plus", Layout::Us, Qt::Key_Plus, Keypad, "+", VirtualKey::Add },
        KeyCase { "us_keypad_minus", Layout::Us, Qt::Key_Minus, Keypad, "-", VirtualKey::Subtract }),
    RowName());

using PlusKeyBoxTest = PlusKeyTest;

// A user on a US keyboard: ";" is typed like any character and starts no
// sum; the "=" key with Shift adds.
TEST_F(PlusKeyBoxTest, UsKeyboardAddsWithTheEqualsKeyOnly)
{
    UseLayout(Layout::Us);
    ShowDay(5, 12);
    TypeInto(1, QStringLiteral("50"));
    QTest::keyClick(form->money[1], Qt::Key_Semicolon, Qt::NoModifier);
    EXPECT_EQ(Amount(1), QStringLiteral("50;"));
    EXPECT_EQ(form->shown.calculator.PlusPending, False);

    form->money[1]->setText(QStringLiteral("50"));
    QTest::keyClick(form->money[1], Qt::Key_Plus, Qt::ShiftModifier);
    QTest::keyClicks(form->money[1], QStringLiteral("7"));
    Key(1, Qt::Key_Return);
    EXPECT_EQ(Amount(1), QStringLiteral("57"));
}

TEST_F(PlusKeyBoxTest, JapaneseKeyboardAddsWithTheSemicolonKey)
{
    UseLayout(Layout::Jis);
    ShowDay(5, 12);
    TypeInto(1, QStringLiteral("50"));
    QTest::keyClick(form->money[1], Qt::Key_Semicolon, Qt::NoModifier);
    EXPECT_EQ(form->shown.calculator.PlusPending, True);
    form->money[1]->setText(QStringLiteral("7"));
    Key(1, Qt::Key_Return);
    EXPECT_EQ(Amount(1), QStringLiteral("57"));
}

} // namespace
