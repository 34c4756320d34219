/*
 * Sends simulated keys to the amount boxes of the day window and checks the running calculator,
 * the day's total, the changed flag and the limit on typed length. The table cases play a list of
 * steps into whichever box has the focus, then compare the starting box's text, the focused row
 * and whether an operation still waits. The other tests address rows by number through the
 * fixture's helpers. Each test shows 14 June before it sends a key.
 */
#include "day_book_fixture.h"
#include "table_rows.h"

namespace {

// One step a user takes in an amount box: type text, or press a key.
struct Step {
    // Null marks a key press, for which key and modifiers count; with text set those two are
    // ignored.
    const char* typed = nullptr;
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

Step Type(const char* text)
{
    return Step { text };
}
Step Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    return Step { nullptr, key, modifiers };
}
const Step KeypadPlus = Press(Qt::Key_Plus, Qt::KeypadModifier);
const Step KeypadMinus = Press(Qt::Key_Minus, Qt::KeypadModifier);
const Step Enter = Press(Qt::Key_Return);

struct CalculatorCase : NamedRow {
    // Counted from 1. The cases start in rows 1 to 5, and row 5 is the last one here.
    int row;
    std::vector<Step> steps;
    const char* boxText; // text of the row's box afterwards
    int focusRow; // the box with the focus afterwards
    bool pending; // an operation still waiting
};

class CalculatorTest : public DayBookTest, public testing::WithParamInterface<CalculatorCase> { };

TEST_P(CalculatorTest, KeysWorkTheRunningCalculator)
{
    const CalculatorCase& c = GetParam();
    ShowDay(6, 14);
    TextBox* box = RowAmount(*form, c.row);
    box->setFocus();
    for (const Step& step : c.steps) {
        if (step.typed != nullptr) {
            // Keys go to the widget that has the focus at this moment, not to the starting box, so
            // a step after a move lands where a user's typing would.
            QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf8(step.typed));
        } else {
            QTest::keyClick(QApplication::focusWidget(), step.key, step.modifiers);
        }
    }
    // Still the starting box, even when the focus has moved on: in down_completes_and_moves the
    // 150 stands in row 1 while row 2 has the focus.
    EXPECT_EQ(box->text(), QString::fromUtf8(c.boxText));
    EXPECT_TRUE(RowAmount(*form, c.focusRow)->hasFocus());
    EXPECT_EQ(form->shown.calculator.PlusPending != 0 || form->shown.calculator.MinusPending != 0, c.pending);
}

// Enter completes a waiting operation and stays in the row; with nothing waiting it moves down. A
// second operator completes the first: 100 plus 20 makes 120, and minus 5 then gives 115. While an
// operation waits the box starts with its sign, so 30 typed after minus reads -30. In the single
// precision case 1.1 is held as a float, about 1.10000002384186, and adding 2 makes that rounding
// visible.
INSTANTIATE_TEST_SUITE_P(Table, CalculatorTest,
    testing::Values(CalculatorCase { "plus", 1, { Type("120"), KeypadPlus, Type("30"), Enter }, "150", 1, false },
        CalculatorCase { "minus", 1, { Type("120"), KeypadMinus, Type("30"), Enter }, "90", 1, false },
        CalculatorCase { "chained_left_to_right", 1,
            { Type("100"), KeypadPlus, Type("20"), KeypadMinus, Type("5"), Enter }, "115", 1, false },
        CalculatorCase { "main_keyboard_plus_and_minus", 1,
            { Type("100"), Press(Qt::Key_Plus), Type("20"), Press(Qt::Key_Minus), Type("5"), Enter }, "115", 1, false },
        CalculatorCase {
            "sign_is_typed_into_the_emptied_box", 1, { Type("120"), KeypadMinus, Type("30") }, "-30", 1, true },
        CalculatorCase { "down_completes_and_moves", 1, { Type("120"), KeypadPlus, Type("30"), Press(Qt::Key_Down) },
            "150", 2, false },
        CalculatorCase {
            "up_completes_and_moves", 3, { Type("120"), KeypadPlus, Type("30"), Press(Qt::Key_Up) }, "150", 2, false },
        CalculatorCase { "up_in_row_1_keeps_it_waiting", 1, { Type("120"), KeypadPlus, Type("30"), Press(Qt::Key_Up) },
            "+30", 1, true },
        CalculatorCase { "down_in_last_row_keeps_it_waiting", 5,
            { Type("120"), KeypadPlus, Type("30"), Press(Qt::Key_Down) }, "+30", 5, true },
        CalculatorCase { "enter_moves_to_the_next_row", 2, { Type("12"), Enter }, "12", 3, false },
        CalculatorCase { "enter_in_last_row_does_nothing", 5, { Type("12"), Enter }, "12", 5, false },
        CalculatorCase {
            "plus_then_enter_gives_the_amount_back", 1, { Type("120"), KeypadPlus, Enter }, "120", 1, false },
        CalculatorCase {
            "plus_twice_keeps_the_amount_waiting", 1, { Type("120"), KeypadPlus, KeypadPlus }, "+", 1, true },
        CalculatorCase { "emptied_box_completes_with_zero", 1,
            { Type("120"), KeypadPlus, Press(Qt::Key_Backspace), Enter }, "120", 1, false },
        CalculatorCase { "single_precision_first_operand", 1, { Type("1.1"), KeypadPlus, Type("2"), Enter },
            "3.10000002384186", 1, false },
        CalculatorCase { "eight_digit_result_shown_in_full", 1, { Type("9999999"), KeypadPlus, Type("999999"), Enter },
            "10999998", 1, false }),
    RowName());

using AmountKeysTest = DayBookTest;

// The waiting operation belongs to the window, not to a row: 120 and plus in row 1, then 5 and
// Enter in row 3, put 125 in row 3 and leave the bare sign in row 1.
TEST_F(AmountKeysTest, PendingOperationCompletesInAnotherBox)
{
    ShowDay(6, 14);
    TypeInto(1, QStringLiteral("120"));
    Key(1, Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(form->shown.calculator.PendingOperand, 120.0f);
    TypeInto(3, QStringLiteral("5"));
    Key(3, Qt::Key_Return);
    EXPECT_EQ(Amount(3), QStringLiteral("125"));
    EXPECT_EQ(Amount(1), QStringLiteral("+"));
}

// Text without a leading number counts as zero and whatever follows the digits is dropped, so 500,
// abc and 12abc add up to 512.
TEST_F(AmountKeysTest, DayTotalReadsEveryBoxByItsLeadingNumber)
{
    ShowDay(6, 14);
    TypeInto(1, QStringLiteral("500"));
    TypeInto(2, QStringLiteral("abc"));
    TypeInto(3, QStringLiteral("12abc"));
    EXPECT_EQ(Total(), QStringLiteral("512"));
    RowAmount(*form, 1)->clear();
    RowAmount(*form, 2)->clear();
    RowAmount(*form, 3)->clear();
    EXPECT_EQ(Total(), QStringLiteral("0"));
}

TEST_F(AmountKeysTest, TypingMarksTheDayChangedButMovingDoesNot)
{
    ShowDay(6, 14);
    Key(2, Qt::Key_Up);
    Key(1, Qt::Key_Down);
    Key(2, Qt::Key_Plus, Qt::KeypadModifier);
    Key(2, Qt::Key_Minus);
    EXPECT_FALSE(ledger.DataChanged);
    for (Qt::Key key : { Qt::Key_5, Qt::Key_Backspace, Qt::Key_Return }) {
        // Cleared before each key, so that each one has to set the flag by itself.
        ledger.DataChanged = false;
        Key(3, key);
        EXPECT_TRUE(ledger.DataChanged) << key;
    }
}

TEST_F(AmountKeysTest, UserTypesAtMostSevenCharactersButTheProgramMore)
{
    ShowDay(6, 14);
    TypeInto(1, QStringLiteral("123456789"));
    EXPECT_EQ(Amount(1), QStringLiteral("1234567"));
    // The box is full at seven characters, yet typing over a selection must work: the limit
    // applies to what remains after the replacement.
    RowAmount(*form, 1)->selectAll();
    QTest::keyClicks(RowAmount(*form, 1), QStringLiteral("89"));
    EXPECT_EQ(Amount(1), QStringLiteral("89"));
    // Text set by the program may be longer than seven characters, as a sum can be: 9999999 plus
    // 999999 has eight digits.
    RowAmount(*form, 2)->setText(QStringLiteral("19999998"));
    EXPECT_EQ(Amount(2), QStringLiteral("19999998"));
    EXPECT_FALSE(RowAmount(*form, 1)->testAttribute(Qt::WA_InputMethodEnabled));
}

} // namespace
