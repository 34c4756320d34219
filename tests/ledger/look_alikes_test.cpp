/*
 * Checks that characters an input method produces but CP932 lacks are swapped for their CP932
 * twins, and that other text passes through unchanged. The encoder and decoder confirm the reason
 * for the swap: the typed form cannot be encoded, the stored form survives a round trip.
 */
#include "cp932.h"
#include "look_alikes.h"
#include "table_rows.h"

#include <gtest/gtest.h>

namespace {

struct LookAlike : NamedRow {
    const char* typed;
    const char* stored;
};

class LookAlikeTest : public testing::TestWithParam<LookAlike> { };

// What the input method types cannot be saved; what it becomes can, and
// reads back as itself.
TEST_P(LookAlikeTest, BecomesTheCodePagesOwnCharacter)
{
    const LookAlike& c = GetParam();
    const std::string typed = std::string("10時") + c.typed + "12時";
    const std::string stored = std::string("10時") + c.stored + "12時";
    EXPECT_EQ(MapLookAlikes(typed), stored);

    Cp932Encoder encoder;
    std::string bytes;
    // The same buffer is used again after this refusal, so any bytes left behind by it would show
    // up in the decoded text.
    EXPECT_FALSE(encoder.Append(typed, bytes));
    ASSERT_TRUE(encoder.Append(stored, bytes));
    Cp932Decoder decoder;
    std::string back;
    ASSERT_TRUE(decoder.Append(bytes, back));
    EXPECT_EQ(back, stored);
}

INSTANTIATE_TEST_SUITE_P(Table, LookAlikeTest,
    testing::Values(LookAlike { "wave_dash", "\u301C", "\uFF5E" }, LookAlike { "minus_sign", "\u2212", "\uFF0D" },
        LookAlike { "double_vertical_line", "\u2016", "\u2225" }, LookAlike { "cent_sign", "\u00A2", "\uFFE0" },
        LookAlike { "pound_sign", "\u00A3", "\uFFE1" }, LookAlike { "not_sign", "\u00AC", "\uFFE2" },
        LookAlike { "em_dash", "\u2014", "\u2015" }, LookAlike { "yen_sign", "\u00A5", "\uFFE5" }));

TEST(LookAlikesTest, KeepsEverythingElse)
{
    // Covers the replacements themselves, which must not be mapped again, and broken UTF-8: E3 80
    // begins a wave dash and C2 a yen sign, but neither is complete.
    for (const std::string& text :
        { std::string(), std::string("家計 2024"), std::string("\uFF5E\uFF0D\u2225\uFFE0\uFFE1\uFFE2\u2015\uFFE5\\~-"),
            std::string("\xF0\x9F\x8D\x99 emoji"), std::string("\xE3\x80 cut\xC2"), std::string("a\0b", 3) }) {
        EXPECT_EQ(MapLookAlikes(text), text);
    }
    // Neighbours are mapped one by one, and the text may grow: the yen sign goes from two bytes to
    // three.
    EXPECT_EQ(MapLookAlikes("\u301C\u301C\u00A5"), "\uFF5E\uFF5E\uFFE5");
}

} // namespace
