#include "single_text.h"
#include "table_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace {

// The spelling by the general conversion alone: the digits of a whole
// amount below 2^24, the fixed form of a larger whole one, otherwise the
// shortest form with an upper-case exponent. The quick paths of the writer
// must give exactly these bytes.
std::string GeneralSpelling(float value)
{
    if (value == 0) {
        return "0";
    }
    char text[64];
    const bool whole = std::trunc(value) == value;
    std::to_chars_result result;
    if (whole && std::fabs(value) < 16777216.0f) {
        result = std::to_chars(text, text + sizeof text, static_cast<long>(value));
    } else if (whole) {
        result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    } else {
        result = std::to_chars(text, text + sizeof text, value);
    }
    std::replace(text, result.ptr, 'e', 'E');
    return std::string(text, result.ptr);
}

std::string Spelling(float value)
{
    char text[SingleTextRoom];
    return std::string(text, WriteSingleText(text, value));
}

struct SpellingCase : NamedRow {
    float value;
    const char* text;
};

class SingleSpellingTest : public testing::TestWithParam<SpellingCase> { };

TEST_P(SingleSpellingTest, MatchesTheGeneralConversion)
{
    EXPECT_EQ(Spelling(GetParam().value), GetParam().text);
    EXPECT_EQ(GeneralSpelling(GetParam().value), GetParam().text);
}

constexpr float Largest = std::numeric_limits<float>::max();

INSTANTIATE_TEST_SUITE_P(Table, SingleSpellingTest,
    testing::Values(SpellingCase { "zero", 0.0f, "0" }, SpellingCase { "negative_zero", -0.0f, "0" },
        SpellingCase { "tenth", 0.1f, "0.1" }, SpellingCase { "quarter", 0.25f, "0.25" },
        SpellingCase { "negative_quarter", -0.25f, "-0.25" }, SpellingCase { "hundredth", 0.01f, "0.01" },
        SpellingCase { "below_a_hundredth", 0.0099999f, "0.0099999" }, SpellingCase { "tiny", 1e-7f, "1E-07" },
        SpellingCase { "negative_tiny", -1e-7f, "-1E-07" },
        SpellingCase { "smallest_normal", std::numeric_limits<float>::min(), "1.1754944E-38" },
        SpellingCase { "subnormal", 1e-45f, "1E-45" }, SpellingCase { "seven_digits", 123456.7f, "123456.7" },
        SpellingCase { "negative_seven_digits", -123456.7f, "-123456.7" },
        SpellingCase { "rounds_at_the_seventh_digit", 1234567.8f, "1234567.8" },
        SpellingCase { "third", 1.0f / 3, "0.33333334" }, SpellingCase { "point_three", 0.3f, "0.3" },
        SpellingCase { "nine_digits", 1234.5675f, "1234.5675" },
        SpellingCase { "half_below_2_23", 8388607.5f, "8388607.5" },
        SpellingCase { "halfway_between_two_shortest", 2097152.25f, "2097152.2" },
        SpellingCase { "negative_halfway", -2097152.75f, "-2097152.8" },
        SpellingCase { "two_to_the_24_and_one", 16777217.0f, "16777216" },
        SpellingCase { "negative_largest_typed", -9999999.0f, "-9999999" },
        SpellingCase { "large_whole", 1.5e15f, "1500000014041088" },
        SpellingCase { "largest", Largest, "340282346638528859811704183484516925440" },
        SpellingCase { "negative_largest", -Largest, "-340282346638528859811704183484516925440" }),
    RowName());

// The quick paths take every amount below 2^24 that is not tiny; a stride
// through all their bit patterns, both signs, catches a spelling that
// differs anywhere in the range, and each text reads back as its value.
TEST(SingleSpellingTest, MatchesTheGeneralConversionAcrossTheQuickRange)
{
    const std::uint32_t from = std::bit_cast<std::uint32_t>(0.001f);
    const std::uint32_t to = std::bit_cast<std::uint32_t>(33554432.0f);
    int differing = 0;
    for (std::uint32_t bits = from; bits < to; bits += 251) {
        for (const std::uint32_t sign : { 0u, 0x80000000u }) {
            const float value = std::bit_cast<float>(bits | sign);
            const std::string text = Spelling(value);
            float back = 0;
            std::from_chars(text.data(), text.data() + text.size(), back);
            if (text != GeneralSpelling(value) || back != value) {
                ADD_FAILURE() << text << " for " << GeneralSpelling(value);
                ASSERT_LT(++differing, 10);
            }
        }
    }
}

} // namespace
