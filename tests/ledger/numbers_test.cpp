/*
 * Fixes how numbers are read from text, rounded and written back. LeadingNumber takes as much of
 * the start of a text as makes a number, StrictNumber demands that nothing is left over, and
 * WholeNumberOf rounds what it reads with halves going to even. AmountText shows a float and
 * NumberText a double, with at most 7 and 15 digits.
 */
#include "numbers.h"
#include "table_rows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct LeadingCase : NamedRow {
    const char* text;
    double value;
};

class LeadingNumberTest : public testing::TestWithParam<LeadingCase> { };

TEST_P(LeadingNumberTest, ReadsLongestLeadingNumber)
{
    EXPECT_DOUBLE_EQ(LeadingNumber(GetParam().text), GetParam().value);
}

// An exponent counts only if it has digits and the result fits a float; otherwise reading stops
// before the E, so "1e39" gives 1 while "3.4e38" is read whole. Plain digits stop the same way: of
// the long row of nines 38 are kept, since a 39th would pass about 3.4e38, and the rest is dropped
// with its fraction. Tiny values are not limited to the float range: 1e-50 stays.
INSTANTIATE_TEST_SUITE_P(Table, LeadingNumberTest,
    testing::Values(LeadingCase { "digits", "500", 500 }, LeadingCase { "trailing_letters", "12abc", 12 },
        LeadingCase { "letters_only", "abc", 0 }, LeadingCase { "empty", "", 0 },
        LeadingCase { "negative", "-200", -200 }, LeadingCase { "fraction", "12.5", 12.5 },
        LeadingCase { "point_without_fraction", "7.", 7 }, LeadingCase { "fraction_without_zero", ".5", 0.5 },
        LeadingCase { "lone_minus", "-", 0 }, LeadingCase { "plus_sign", "+30", 30 },
        LeadingCase { "second_point_stops", "1.2.3", 1.2 }, LeadingCase { "sign_then_letters", "-x", 0 },
        LeadingCase { "lone_point", ".", 0 }, LeadingCase { "amount_text_exponent", "1.234568E+07", 12345680 },
        LeadingCase { "exponent_without_digits", "12E", 12 },
        LeadingCase { "exponent_sign_without_digits", "12e+x", 12 },
        LeadingCase { "exponent_past_single_stops", "1e39", 1 },
        LeadingCase { "negative_exponent_past_single_stops", "-2.5E+39", -2.5 },
        LeadingCase { "exponent_within_single", "3.4e38", 3.4e38 },
        LeadingCase { "huge_exponent_stops", "7E999999999999", 7 },
        LeadingCase { "small_exponent_stays", "1e-50", 1e-50 },
        LeadingCase { "exponent_below_double_reads_zero", "5e-999999", 0 },
        LeadingCase { "digits_past_single_stop", "1000000000000000000000000000000000000000", 1e38 },
        LeadingCase { "digits_before_a_point_past_single_stop", "99999999999999999999999999999999999999999.5",
            99999999999999999999999999999999999999.0 }),
    RowName());

// Whole means that the entire text is used: fractions and exponents are taken, but a leading blank
// is not. "1e39" fails because its exponent is too large to be read and is left over.
TEST(StrictNumberTest, AcceptsOnlyWholeNumbersWithOptionalSign)
{
    EXPECT_EQ(StrictNumber("+300"), 300);
    EXPECT_EQ(StrictNumber("-300"), -300);
    EXPECT_EQ(StrictNumber("300"), 300);
    EXPECT_EQ(StrictNumber("12.5"), 12.5);
    EXPECT_EQ(StrictNumber("1.234568E+07"), 12345680);
    for (const char* bad : { "", "+", "-", "+-3", "--3", "12abc", "3+", " 3", ";3", ".", "1e39" }) {
        EXPECT_FALSE(StrictNumber(bad).has_value()) << bad;
    }
}

TEST(RoundHalfEvenTest, HalvesGoToTheEvenNeighbour)
{
    // A half goes to the even side, so 1.5 and 2.5 both give 2; other fractions go to the nearer
    // number.
    EXPECT_EQ(RoundHalfEven(0.5), 0);
    EXPECT_EQ(RoundHalfEven(1.5), 2);
    EXPECT_EQ(RoundHalfEven(2.5), 2);
    EXPECT_EQ(RoundHalfEven(2.4), 2);
    EXPECT_EQ(RoundHalfEven(2.6), 3);
    EXPECT_EQ(RoundHalfEven(-1.5), -2);
    EXPECT_EQ(WholeNumberOf("12.5"), 12);
    EXPECT_EQ(WholeNumberOf("13.5"), 14);
    EXPECT_EQ(WholeNumberOf(""), 0);
}

// Shared by the float and double tables; the float test narrows the value first.
struct TextCase : NamedRow {
    double value;
    const char* text;
};

class AmountTextTest : public testing::TestWithParam<TextCase> { };

TEST_P(AmountTextTest, ShowsAtMostSevenDigits)
{
    EXPECT_EQ(AmountText(static_cast<float>(GetParam().value)), GetParam().text);
}

// The exponent form starts at eight digits before the point: 9999999 is written out, 10000000
// becomes 1E+07. 12345678 is rounded to 1.234568E+07, which reads back as 12345680.
INSTANTIATE_TEST_SUITE_P(Table, AmountTextTest,
    testing::Values(TextCase { "whole", 500, "500" }, TextCase { "fraction", 1250.5, "1250.5" },
        TextCase { "negative", -200, "-200" }, TextCase { "zero", 0, "0" }, TextCase { "below_one", 0.25, "0.25" },
        TextCase { "seven_digits", 9999999, "9999999" }, TextCase { "ten_million", 10000000, "1E+07" },
        TextCase { "eight_digits_rounded", 12345678, "1.234568E+07" }, TextCase { "single_of_one_tenth", 0.1, "0.1" },
        TextCase { "many_decimals_rounded", 3.14159265, "3.141593" }),
    RowName());

class NumberTextTest : public testing::TestWithParam<TextCase> { };

TEST_P(NumberTextTest, ShowsUpToFifteenDigits)
{
    EXPECT_EQ(NumberText(GetParam().value), GetParam().text);
}

// 1.1f is really about 1.1000000238, and fifteen digits are enough to make that visible once 2 is
// added as a double.
INSTANTIATE_TEST_SUITE_P(Table, NumberTextTest,
    testing::Values(TextCase { "whole", 150, "150" }, TextCase { "negative", -200, "-200" },
        TextCase { "fraction", 12.5, "12.5" }, TextCase { "zero", 0, "0" },
        TextCase { "single_operand_sum", static_cast<double>(1.1f) + 2.0, "3.10000002384186" },
        TextCase { "eight_digits", 19999998, "19999998" }),
    RowName());

} // namespace
