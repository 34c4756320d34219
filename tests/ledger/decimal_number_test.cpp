/*
 * Checks the scanner that finds a decimal number at the start of a text, the test for a text that
 * is one number throughout, and the removal of a leading plus.
 */
#include "decimal_number.h"
#include "table_rows.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// mantissa and length as LeadingDecimal gives them; whole: the text is one
// decimal number and nothing else.
struct DecimalCase : NamedRow {
    // The mantissa counts the sign, digits and point before any exponent, and length adds a
    // complete exponent: "1.234568E+07" gives 8 and 12. Both are 0 when no number is found.
    const char* text;
    std::size_t mantissa;
    std::size_t length;
    bool whole;
};

class DecimalNumberTest : public testing::TestWithParam<DecimalCase> { };

TEST_P(DecimalNumberTest, FindsTheLeadingNumberAndTellsAWholeOne)
{
    const DecimalCase& c = GetParam();
    const DecimalSpan span = LeadingDecimal(c.text);
    EXPECT_EQ(span.mantissa, c.mantissa);
    EXPECT_EQ(span.length, c.length);
    EXPECT_EQ(IsDecimalNumber(c.text), c.whole);
}

// An exponent without digits is left out, so "12E" gives 2 and 2 and is not whole. Blanks are not
// skipped. Only the form counts, not the size: "1e-50" is whole although a float cannot hold it.
INSTANTIATE_TEST_SUITE_P(Table, DecimalNumberTest,
    testing::Values(DecimalCase { "digits", "500", 3, 3, true }, DecimalCase { "empty", "", 0, 0, false },
        DecimalCase { "minus", "-200", 4, 4, true }, DecimalCase { "plus", "+30", 3, 3, true },
        DecimalCase { "lone_sign", "-", 0, 0, false }, DecimalCase { "two_signs", "+-3", 0, 0, false },
        DecimalCase { "lone_point", ".", 0, 0, false }, DecimalCase { "signed_point", "-.", 0, 0, false },
        DecimalCase { "point_first", ".5", 2, 2, true }, DecimalCase { "point_last", "5.", 2, 2, true },
        DecimalCase { "second_point_stops", "1.2.3", 3, 3, false },
        DecimalCase { "trailing_letters", "12abc", 2, 2, false }, DecimalCase { "leading_blank", " 3", 0, 0, false },
        DecimalCase { "trailing_blank", "3 ", 1, 1, false }, DecimalCase { "exponent", "1.234568E+07", 8, 12, true },
        DecimalCase { "small_exponent", "1e-50", 1, 5, true },
        DecimalCase { "exponent_without_sign", "2E5", 1, 3, true },
        DecimalCase { "exponent_without_digits", "12E", 2, 2, false },
        DecimalCase { "exponent_sign_without_digits", "1E+", 1, 1, false },
        DecimalCase { "exponent_then_letters", "1E5x", 1, 3, false },
        DecimalCase { "point_then_exponent", "5.e3", 2, 4, true }),
    RowName());

// One plus at most is removed, and what follows is not examined, so the result need not be a
// number.
TEST(WithoutPlusTest, DropsOnlyALeadingPlus)
{
    EXPECT_EQ(WithoutPlus("+30"), "30");
    EXPECT_EQ(WithoutPlus("-30"), "-30");
    EXPECT_EQ(WithoutPlus("30+"), "30+");
    EXPECT_EQ(WithoutPlus("++3"), "+3");
    EXPECT_EQ(WithoutPlus(""), "");
}

} // namespace
