/*
 * Checks how a single field of a statement becomes an amount or a calendar date. Two tables drive
 * ParseAmount and ParseDate, each row pairing a field with the value it must give. A field that
 * cannot be read whole must give nullopt instead of a part of its value, as with 100円 or
 * 2026/5/3x.
 */
#include "statement_fields.h"
#include "table_rows.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace std::chrono;

struct AmountCase : NamedRow {
    const char* field;
    std::optional<long long> amount;
};

class AmountTest : public testing::TestWithParam<AmountCase> { };

TEST_P(AmountTest, ReadsTheAmount)
{
    EXPECT_EQ(ParseAmount(GetParam().field), GetParam().amount);
}

// An amount may have 15 digits but not 16. The minus may stand on either side of the yen sign but
// not on both. A backslash counts as a yen sign, since Japanese systems show that byte of code
// page 932 as one. Commas must stand between digits, so 1,,000 and ,100 are refused.
INSTANTIATE_TEST_SUITE_P(Table, AmountTest,
    testing::Values(AmountCase { "plain", "480", 480 }, AmountCase { "grouped", "1,234,567", 1234567 },
        AmountCase { "full_width_yen", "￥1,200", 1200 }, AmountCase { "yen_sign", "¥800", 800 },
        AmountCase { "code_page_yen", "\\300", 300 }, AmountCase { "refund", "-1,100", -1100 },
        AmountCase { "minus_after_yen", "￥-50", -50 }, AmountCase { "minus_before_yen", "-￥50", -50 },
        AmountCase { "spaces_around", " 12\u3000", 12 }, AmountCase { "zero", "0", 0 },
        AmountCase { "fifteen_digits", "999999999999999", 999999999999999LL },
        AmountCase { "sixteen_digits", "1000000000000000", std::nullopt }, AmountCase { "empty", "", std::nullopt },
        AmountCase { "yen_alone", "￥", std::nullopt }, AmountCase { "two_minus_signs", "-￥-5", std::nullopt },
        AmountCase { "doubled_comma", "1,,000", std::nullopt }, AmountCase { "trailing_comma", "1,000,", std::nullopt },
        AmountCase { "leading_comma", ",100", std::nullopt }, AmountCase { "decimal_point", "12.5", std::nullopt },
        AmountCase { "word_after", "100円", std::nullopt }, AmountCase { "letters", "abc", std::nullopt }),
    RowName());

struct DateCase : NamedRow {
    const char* field;
    // The caller names the form and the parser does not guess: 2026/05/03 is refused when asked
    // for as Compact.
    DateForm form;
    std::optional<year_month_day> date;
};

class DateTest : public testing::TestWithParam<DateCase> { };

TEST_P(DateTest, ReadsTheDate)
{
    EXPECT_EQ(ParseDate(GetParam().field, GetParam().form), GetParam().date);
}

constexpr year_month_day May3 = year { 2026 } / 5 / 3;

// Slashed takes a month and day of one or two digits after a four-digit year, Dashed wants both
// padded, and Compact wants exactly eight digits. Fitting the form is not enough, the day must
// exist too: 2028/2/29 is read and 2026/2/29 is refused.
INSTANTIATE_TEST_SUITE_P(Table, DateTest,
    testing::Values(DateCase { "slashed_short", "2026/5/3", DateForm::Slashed, May3 },
        DateCase { "slashed_padded", "2026/05/03", DateForm::Slashed, May3 },
        DateCase { "slashed_spaces", " 2026/05/03 ", DateForm::Slashed, May3 },
        DateCase { "slashed_leap_day", "2028/2/29", DateForm::Slashed, year { 2028 } / 2 / 29 },
        DateCase { "slashed_no_leap_day", "2026/2/29", DateForm::Slashed, std::nullopt },
        DateCase { "slashed_month_13", "2026/13/1", DateForm::Slashed, std::nullopt },
        DateCase { "slashed_day_0", "2026/5/0", DateForm::Slashed, std::nullopt },
        DateCase { "slashed_two_digit_year", "26/5/3", DateForm::Slashed, std::nullopt },
        DateCase { "slashed_three_digit_day", "2026/5/003", DateForm::Slashed, std::nullopt },
        DateCase { "slashed_text_after", "2026/5/3x", DateForm::Slashed, std::nullopt },
        DateCase { "compact", "20260503", DateForm::Compact, May3 },
        DateCase { "compact_too_short", "2026053", DateForm::Compact, std::nullopt },
        DateCase { "compact_too_long", "202605031", DateForm::Compact, std::nullopt },
        DateCase { "slashed_five_digit_year", "20260/5/3", DateForm::Slashed, std::nullopt },
        DateCase { "compact_bad_day", "20260532", DateForm::Compact, std::nullopt },
        DateCase { "compact_given_slashes", "2026/05/03", DateForm::Compact, std::nullopt },
        DateCase { "dashed", "2026-05-03", DateForm::Dashed, May3 },
        DateCase { "dashed_short", "2026-5-3", DateForm::Dashed, std::nullopt },
        DateCase { "japanese", "2026年5月3日", DateForm::Japanese, May3 },
        DateCase { "japanese_padded", "2026年05月03日", DateForm::Japanese, May3 },
        DateCase { "empty", "", DateForm::Slashed, std::nullopt }),
    RowName());

} // namespace
