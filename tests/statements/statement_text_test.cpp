/*
 * Checks how the bytes of a statement become UTF-8 text, with the encoding either found from the
 * bytes or taken as the user chose it. A mark at the start settles on UTF-8 and is left out of the
 * text. Bytes that cannot be decoded are refused with the line they stand on.
 */
#include "statement_text.h"
#include "table_rows.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct EncodingCase : NamedRow {
    std::string bytes;
    StatementEncoding encoding;
    std::string utf8;
};

class StatementTextTest : public testing::TestWithParam<EncodingCase> { };

TEST_P(StatementTextTest, FindsTheEncodingFromTheBytes)
{
    const EncodingCase& c = GetParam();
    const auto text = DecodeStatement(c.bytes);
    ASSERT_TRUE(text.has_value()) << text.error().reason;
    EXPECT_EQ(text->encoding, c.encoding);
    EXPECT_EQ(text->utf8, c.utf8);
}

// Plain ASCII counts as UTF-8. In code page 932 the place of a byte decides its meaning: A0 alone
// is a no-break space, but after 88 it completes 唖, and 5C after 95 completes 表. A literal is
// split after a hex escape when the next letter, like the B here, would be taken as another hex
// digit.
INSTANTIATE_TEST_SUITE_P(Table, StatementTextTest,
    testing::Values(EncodingCase { "ascii", "a,1\r\n", StatementEncoding::Utf8, "a,1\r\n" },
        EncodingCase { "utf8_with_mark", "\xEF\xBB\xBF利用日,店\r\n", StatementEncoding::Utf8, "利用日,店\r\n" },
        EncodingCase { "utf8_without_mark", "利用日,①,ｶﾌｪ\n", StatementEncoding::Utf8, "利用日,①,ｶﾌｪ\n" },
        EncodingCase { "utf8_no_break_space",
            "A\xC2\xA0"
            "B",
            StatementEncoding::Utf8, "A B" },
        EncodingCase { "cp932_kanji", "\x97\x98\x97\x70\x93\xFA", StatementEncoding::Cp932, "利用日" },
        EncodingCase { "cp932_circled_one", "\x87\x40", StatementEncoding::Cp932, "①" },
        EncodingCase { "cp932_half_width_katakana", "\xB6\xCC\xAA", StatementEncoding::Cp932, "ｶﾌｪ" },
        EncodingCase { "cp932_full_width_yen", "\x81\x8F\x31", StatementEncoding::Cp932, "￥1" },
        EncodingCase { "cp932_no_break_space", "\x88\xA2\xA0\x88\xA2", StatementEncoding::Cp932, "阿 阿" },
        EncodingCase { "cp932_a0_as_second_byte_stays", "\x88\xA0", StatementEncoding::Cp932, "唖" },
        EncodingCase { "cp932_backslash_as_second_byte", "\x95\x5C", StatementEncoding::Cp932, "表" },
        EncodingCase { "empty", "", StatementEncoding::Utf8, "" }),
    RowName());

struct RefusedCase : NamedRow {
    std::string bytes;
    int line;
};

class RefusedTextTest : public testing::TestWithParam<RefusedCase> { };

TEST_P(RefusedTextTest, NamesTheLineOfTheByte)
{
    const auto text = DecodeStatement(GetParam().bytes);
    ASSERT_FALSE(text.has_value());
    EXPECT_EQ(text.error().kind, StatementError::Kind::Encoding);
    EXPECT_EQ(text.error().line, GetParam().line);
    EXPECT_FALSE(text.error().reason.empty());
}

INSTANTIATE_TEST_SUITE_P(Table, RefusedTextTest,
    testing::Values(RefusedCase { "byte_80_on_line_3", "a\r\nb\r\n\x80\r\n", 3 },
        RefusedCase { "byte_fd_after_cp932", "\x88\xA2\r\n\xFD", 2 },
        RefusedCase { "cut_double_byte_at_the_end", "\x88\xA2\n\x88", 2 },
        RefusedCase { "utf8_with_a_stray_byte", "利用日\n店\n\x80", 3 },
        RefusedCase { "marked_utf8_with_a_cp932_line",
            "\xEF\xBB\xBF"
            "a\n\x88\xA2\n",
            2 }),
    RowName());

TEST(ChosenEncodingTest, TheUsersChoiceWins)
{
    // UTF-8 that, read as code page 932, ends inside a character.
    const std::string bytes = "\xE3\x81\x82";
    EXPECT_EQ(DecodeStatement(bytes)->utf8, "あ");
    // E3 81 makes one character, which leaves 82 as a lead byte with no second byte.
    EXPECT_FALSE(DecodeStatementAs(bytes, StatementEncoding::Cp932).has_value());
    EXPECT_EQ(DecodeStatementAs("\x88\xA2", StatementEncoding::Cp932)->utf8, "阿");
    // 88 cannot begin a character in UTF-8, and the choice is not dropped for the encoding that
    // would fit.
    EXPECT_FALSE(DecodeStatementAs("\x88\xA2", StatementEncoding::Utf8).has_value());
}

} // namespace
