/*
 * Checks the pocket calculator behind the amount boxes, which keeps one operand and a flag for the
 * waiting operation while the second operand is still text in the box. Starting an operation reads
 * the first text, and completing it reads the second and returns the sum as text. The table covers
 * how texts are read and rounded, and the last test follows the state through a chain of
 * operations.
 */
#include "calculator.h"
#include "table_rows.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One operation as a user works it: first is what the box shows when plus or
// minus is pressed, second what it shows when the completing key is.
struct OperationCase : NamedRow {
    const char* first;
    Operation operation;
    const char* second;
    const char* result;
};

class CalculatorTest : public testing::TestWithParam<OperationCase> { };

// The operation must be waiting before it is completed, so that is asserted first.
TEST_P(CalculatorTest, CompletesWithTheSecondOperandTheBoxShows)
{
    const OperationCase& c = GetParam();
    Calculator calculator;
    StartOperation(calculator, c.operation, c.first);
    ASSERT_TRUE(OperationPending(calculator));
    EXPECT_EQ(CompletedText(calculator, c.second), c.result);
}

// The second text brings its own sign and is added: 120 with "-30" gives 90 under Minus. Text
// without a readable number at its start counts as 0. The first operand is held in single
// precision, so 1.1 becomes 1.10000002384186 and 16777217 becomes 16777216, while the sum is
// formed more exactly: 9999999 twice gives 19999998.
INSTANTIATE_TEST_SUITE_P(Table, CalculatorTest,
    testing::Values(OperationCase { "plus", "120", Operation::Plus, "+30", "150" },
        OperationCase { "minus_by_the_typed_sign", "120", Operation::Minus, "-30", "90" },
        OperationCase { "unsigned_second", "120", Operation::Plus, "30", "150" },
        OperationCase { "fraction", "12.5", Operation::Plus, "+0.25", "12.75" },
        OperationCase { "operand_in_single_precision", "1.1", Operation::Plus, "+2", "3.10000002384186" },
        OperationCase { "whole_operand_past_single_exactness", "16777217", Operation::Plus, "+0", "16777216" },
        OperationCase { "eight_digit_result", "9999999", Operation::Plus, "+9999999", "19999998" },
        OperationCase { "box_emptied_again", "120", Operation::Plus, "", "120" },
        OperationCase { "lone_sign", "120", Operation::Minus, "-", "120" },
        OperationCase { "two_signs", "120", Operation::Plus, "+-3", "120" },
        OperationCase { "second_with_letters_reads_its_lead", "120", Operation::Plus, "+3abc", "123" },
        OperationCase { "layout_character_before_the_digits", "120", Operation::Plus, ";3", "120" },
        OperationCase { "first_with_letters_reads_its_lead", "12abc", Operation::Plus, "+1", "13" },
        OperationCase { "first_empty", "", Operation::Minus, "-5", "-5" },
        OperationCase { "amount_text_exponent", "1.234568E+07", Operation::Plus, "+2", "12345682" }),
    RowName());

// At most one of the two flags may be set, so starting the minus has to clear the plus.
TEST(CalculatorStateTest, OneFlagWaitsAndEndingKeepsTheOperand)
{
    Calculator calculator;
    EXPECT_FALSE(OperationPending(calculator));

    StartOperation(calculator, Operation::Plus, "100");
    EXPECT_EQ(calculator.PlusPending, True);
    EXPECT_EQ(calculator.MinusPending, False);
    EXPECT_EQ(calculator.PendingOperand, 100.0f);

    // Chained: the waiting plus completes into the box, and the minus then
    // waits with the sum as its operand.
    const std::string sum = CompletedText(calculator, "+20");
    // The sum passes through its text form, "120", and is read again as the next first operand,
    // just as if the user had typed it.
    StartOperation(calculator, Operation::Minus, sum);
    EXPECT_EQ(calculator.PlusPending, False);
    EXPECT_EQ(calculator.MinusPending, True);
    EXPECT_EQ(calculator.PendingOperand, 120.0f);
    EXPECT_EQ(CompletedText(calculator, "-5"), "115");

    // Only the flags are cleared; the operand of 120 remains, so a waiting operation must be
    // recognised by the flags and not by the operand.
    EndOperation(calculator);
    EXPECT_FALSE(OperationPending(calculator));
    EXPECT_EQ(calculator.PendingOperand, 120.0f);
}

} // namespace
