/*
 * Runs RecordWriter and RecordReader over typed items and compares bytes, values, faults and line
 * numbers. Texts go in as UTF-8, stand in the record as CP932 between quotes, and come back as
 * UTF-8. The reader is told the type of each item by the method called, so a round trip has to
 * read items in the order and with the types they were written, and then find AtEnd() true. A
 * refused write has to leave the buffer as it was before that record.
 */
#include "record.h"
#include "table_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <clocale>
#include <cmath>
#include <limits>
#include <random>

namespace {

// The text is the item alone; the test adds the line end. Values have to be finite, since the
// write is asserted to succeed.
struct SingleCase : NamedRow {
    Single value;
    const char* text;
};

class SingleTextTest : public testing::TestWithParam<SingleCase> { };

TEST_P(SingleTextTest, WritesTheDescribedFormAndReadsItBack)
{
    RecordWriter writer;
    ASSERT_TRUE(writer.WriteRecord(GetParam().value));
    EXPECT_EQ(writer.Bytes(), std::string(GetParam().text) + "\r\n");
    RecordReader reader(writer.Bytes());
    auto value = reader.ReadSingle();
    ASSERT_TRUE(value);
    // Compared as bits because 0.0f == -0.0f holds: negative zero is written as "0" and so has to
    // come back with the sign bit clear, which a plain comparison would not notice.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(*value),
        std::bit_cast<std::uint32_t>(GetParam().value == 0 ? 0.0f : GetParam().value));
    EXPECT_TRUE(reader.AtEnd());
}

// The rows sit on the edges of the number format. A small value takes an exponent of at least two
// digits (1.5E-05), while 1e20f is spelled out as the exact whole number the float holds,
// 100000002004087734272. Around 2^24 = 16777216 floats stop holding every whole number: 16777217
// has no float of its own.
INSTANTIATE_TEST_SUITE_P(Table, SingleTextTest,
    testing::Values(SingleCase { "whole", 120, "120" }, SingleCase { "negative_whole", -300, "-300" },
        SingleCase { "zero", 0, "0" }, SingleCase { "negative_zero", -0.0f, "0" }, SingleCase { "half", 0.5f, "0.5" },
        SingleCase { "negative_fraction", -12.25f, "-12.25" }, SingleCase { "seven_digits", 123456.7f, "123456.7" },
        SingleCase { "small", 1.5e-5f, "1.5E-05" }, SingleCase { "large_whole", 1e20f, "100000002004087734272" },
        SingleCase { "subnormal", 1e-40f, "1E-40" }, SingleCase { "largest_typed", 9999999, "9999999" },
        SingleCase { "negative_largest_typed", -9999999, "-9999999" },
        SingleCase { "last_whole_below_2_24", 16777215, "16777215" },
        SingleCase { "two_to_the_24", 16777216, "16777216" },
        SingleCase { "negative_two_to_the_24", -16777216, "-16777216" }),
    RowName());

TEST(RecordWriterTest, WritesTypedItemsWithCommasAndCrLf)
{
    RecordWriter writer;
    // Numbers stand bare and only the string is quoted. The text is six bytes in UTF-8 but four in
    // the record, two for each character.
    ASSERT_TRUE(writer.WriteRecord(Byte { 255 }, Integer { -32768 }, Single { 3 }, std::string("食費")));
    ASSERT_TRUE(writer.WriteRecord(std::string("")));
    EXPECT_EQ(writer.Bytes(), "255,-32768,3,\"\x90\x48\x94\xEF\"\r\n\"\"\r\n");
}

TEST(RecordWriterTest, DoublesQuotesAndKeepsCommasAndLineBreaks)
{
    RecordWriter writer;
    ASSERT_TRUE(writer.WriteRecord(std::string("a,b\r\nsay \"hi\""), Byte { 1 }));
    // Each inner quote is doubled, so the text's final quote and the closing one stand as three in
    // a row. The comma and the line break stay as they are, protected by the outer quotes.
    EXPECT_EQ(writer.Bytes(), "\"a,b\r\nsay \"\"hi\"\"\",1\r\n");
}

TEST(RecordWriterTest, DecimalPointIsAPointInACommaLocale)
{
    // Copied into a string because the pointer setlocale returns may be overwritten by the next
    // setlocale call.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    // A refused setlocale returns null and leaves the locale alone, so the second name is tried
    // from the same state, and a skip leaves nothing to restore.
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr && std::setlocale(LC_ALL, "fr_FR.UTF-8") == nullptr) {
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    }
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    RecordWriter writer;
    ASSERT_TRUE(writer.WriteRecord(Single { 0.5f }));
    // The comma after 2.5 ends the item. Parsing by the locale would take the point for a foreign
    // character and stop after the 2.
    RecordReader reader("2.5,\r\n");
    auto value = reader.ReadSingle();
    // Put back before the results are checked, since a failed ASSERT below returns at once and
    // would leave the comma locale to later tests.
    std::setlocale(LC_ALL, before.c_str());
    EXPECT_EQ(writer.Bytes(), "0.5\r\n");
    ASSERT_TRUE(value);
    EXPECT_EQ(*value, 2.5f);
}

TEST(RecordWriterTest, RefusesWhatTheFileCannotHoldAndKeepsTheBuffer)
{
    struct Case {
        std::string text;
        std::string character;
    };
    // The second text is split into two literals because a hex escape takes every hex digit after
    // it: "\xA5100" would be one escape. In the last row the byte is not part of any character, so
    // the fault names it by its value, "0xFF", instead of repeating it.
    for (const Case& c : { Case { "ok \xF0\x9F\x98\x80", "\xF0\x9F\x98\x80" },
             Case { "\xC2\xA5"
                    "100",
                 "\xC2\xA5" },
             Case { "\xE3\x80\x9C", "\xE3\x80\x9C" }, Case { "bad \xFF", "0xFF" } }) {
        RecordWriter writer;
        ASSERT_TRUE(writer.WriteRecord(Byte { 1 }));
        // The good Byte comes first so that the refusal strikes with half a record already made.
        // Items count from 1, so the text is item 2, and neither the 2 nor its comma may stay in
        // the buffer.
        auto written = writer.WriteRecord(Byte { 2 }, c.text);
        ASSERT_FALSE(written) << c.text;
        EXPECT_EQ(written.error().kind, WriteFault::Kind::Unencodable);
        EXPECT_EQ(written.error().item, 2);
        EXPECT_EQ(written.error().character, c.character);
        EXPECT_EQ(writer.Bytes(), "1\r\n");
    }
    RecordWriter writer;
    // With no earlier record the buffer has to go back to empty, not merely lose its last item.
    auto written = writer.WriteRecord(Single { 1 }, std::numeric_limits<Single>::infinity());
    ASSERT_FALSE(written);
    EXPECT_EQ(written.error().kind, WriteFault::Kind::NotFinite);
    EXPECT_EQ(written.error().item, 2);
    EXPECT_EQ(writer.Bytes(), "");
}

TEST(RecordWriterTest, KeepsCharactersThatMapBothWays)
{
    RecordWriter writer;
    ASSERT_TRUE(writer.WriteRecord(std::string("～－￥①ｶﾅ")));
    // The four full-width characters take two bytes each and the two half-width katakana one each,
    // ten bytes between the quotes. The reader has to give back the same characters, not
    // lookalikes.
    EXPECT_EQ(writer.Bytes(), "\"\x81\x60\x81\x7C\x81\x8F\x87\x40\xB6\xC5\"\r\n");
    RecordReader reader(writer.Bytes());
    EXPECT_EQ(reader.ReadString().value(), "～－￥①ｶﾅ");
}

// Characters of many kinds: kana, kanji, half-width katakana, full-width
// forms, Greek, Cyrillic, box drawing, NEC and IBM extensions.
const std::string ManyKinds = "あいうえおアイウエオ漢字家計簿牛乳ｶﾀｶﾅﾟ～－￥①Ⅹⅰ㈱αΩЖж─┼纊褜鍈銈";

// Each character converted alone gives the bytes it gives inside a text,
// so the bytes of characters seen earlier in a file stand for them in the
// texts after.
TEST(RecordWriterTest, CharactersConvertTheSameAloneAsInAText)
{
    std::string alone;
    for (std::size_t at = 0; at < ManyKinds.size();) {
        const auto lead = static_cast<unsigned char>(ManyKinds[at]);
        // Enough for ManyKinds, which holds only two-byte and three-byte UTF-8 characters. Adding
        // ASCII or a four-byte character there would cut the text in the wrong places.
        const std::size_t length = lead >= 0xE0 ? 3 : 2;
        // A new writer for each character, so that nothing remembered from an earlier one can take
        // part in the conversion.
        RecordWriter writer;
        ASSERT_TRUE(writer.WriteString(ManyKinds.substr(at, length)));
        // WriteString puts out the item without a line end, so dropping the first and last byte
        // leaves the character. A two-byte character gives four bytes in all, and substr(1, 2)
        // takes the middle.
        alone += writer.Bytes().substr(1, writer.Bytes().size() - 2);
        at += length;
    }
    RecordWriter writer;
    ASSERT_TRUE(writer.WriteString(ManyKinds));
    EXPECT_EQ(writer.Bytes(), '"' + alone + '"');
}

// A writer that has written many characters already writes each text as a
// new writer does, refusals included: the same bytes, or the same fault
// naming the same character, with nothing of the record left behind.
TEST(RecordWriterTest, TextsAfterKnownCharactersAreWrittenAsByANewWriter)
{
    // The first two texts can be written; the others are refused after a good character. Among
    // them are a character cut short, a surrogate, and overlong forms: E0 8E B1 carries the bits
    // of U+03B1, the α the seasoned writer already knows, yet has to be refused just as a new
    // writer refuses it.
    for (const std::string& text :
        { std::string("牛乳と卵、\r\n\"家計\"ｶﾅ①"), "漢字" + ManyKinds + "abc", std::string("牛乳\xC2\xA5"),
            std::string("家計\xE3\x80\x9C"), std::string("簿\xE5\xAE"), std::string("字\xE5\xAE\xB6\xF0\x9F\x98\x80"),
            std::string("卵\xED\xA0\x80"), std::string("\xE0\x8E\xB1"), std::string("計\xC0\xBF") }) {
        RecordWriter fresh;
        RecordWriter seasoned;
        ASSERT_TRUE(seasoned.WriteRecord(ManyKinds + "と卵、"));
        const std::string before = seasoned.Bytes();
        auto first = fresh.WriteRecord(text);
        auto again = seasoned.WriteRecord(text);
        // Asserted first because the branches below rely on both writers having agreed: one reads
        // the error of each, the other the bytes of each.
        ASSERT_EQ(first.has_value(), again.has_value()) << text;
        if (first) {
            EXPECT_EQ(seasoned.Bytes(), before + fresh.Bytes()) << text;
        } else {
            EXPECT_EQ(again.error().kind, first.error().kind) << text;
            EXPECT_EQ(again.error().character, first.error().character) << text;
            EXPECT_EQ(seasoned.Bytes(), before) << text;
        }
    }
}

TEST(RecordReaderTest, ReadsNumbersInEveryAcceptedForm)
{
    // Covers a missing digit on either side of the point, an exponent for a whole item, a plus
    // sign, spaces and a tab around an item, and a number in quotes.
    RecordReader reader("  .5,-.25,5.,1.5E-05,2e3,+7,\t-0.125 ,\"12\"\r\n");
    EXPECT_EQ(reader.ReadSingle().value(), 0.5f);
    EXPECT_EQ(reader.ReadSingle().value(), -0.25f);
    EXPECT_EQ(reader.ReadSingle().value(), 5.0f);
    EXPECT_EQ(reader.ReadSingle().value(), 1.5e-5f);
    EXPECT_EQ(reader.ReadInteger().value(), 2000);
    EXPECT_EQ(reader.ReadByte().value(), 7);
    EXPECT_EQ(reader.ReadSingle().value(), -0.125f);
    EXPECT_EQ(reader.ReadByte().value(), 12);
    EXPECT_TRUE(reader.AtEnd());
}

// Short numbers with a point are read without the full text-to-float reading;
// every one of them must give the float that reading gives, bit for bit:
// all numbers of up to five digits with the point at every place, and
// random ones of six and seven digits, signed, some with leading zeros.
TEST(RecordReaderTest, ShortFractionsReadAsTheFullReadingDoes)
{
    std::vector<std::string> texts;
    for (int n = 0; n < 100000; ++n) {
        const std::string digits = std::to_string(n);
        // Both ends are included, so 120 gives ".120", "1.20", "12.0" and "120.". A number of d
        // digits gives d + 1 texts, 588890 in all.
        for (std::size_t point = 0; point <= digits.size(); ++point) {
            texts.push_back(digits.substr(0, point) + "." + digits.substr(point));
        }
    }
    // The seed is fixed so that a failing text turns up again on the next run.
    std::mt19937 random(20261224);
    std::uniform_int_distribution<int> sevenDigits(0, 9999999);
    std::uniform_int_distribution<int> place(0, 7);
    for (int i = 0; i < 200000; ++i) {
        std::string digits = std::to_string(sevenDigits(random));
        // Pads to seven digits when i is even and to six when it is odd: 42 becomes "0000042" or
        // "000042". The min keeps the unsigned subtraction from wrapping when a seven-digit number
        // meets an odd i, where 7 - 8 would ask for a huge count of zeros.
        digits.insert(0, 7 - std::min<std::size_t>(7, digits.size() + i % 2), '0');
        // The place may be 7 while the text has six digits; substr throws for a start past the
        // end.
        const std::size_t point = std::min<std::size_t>(place(random), digits.size());
        texts.push_back((i % 3 == 0 ? "-" : "") + digits.substr(0, point) + "." + digits.substr(point));
    }
    std::string file;
    for (const std::string& text : texts) {
        file += text + "\r\n";
    }
    // One reader takes all the texts in turn, so an item that used up too few or too many bytes
    // would also spoil the next one.
    RecordReader reader(file);
    for (const std::string& text : texts) {
        Single expected = 0;
        // from_chars gives the nearest float whatever the locale, which makes it the measure for
        // the shorter way.
        std::from_chars(text.data(), text.data() + text.size(), expected);
        const auto read = reader.ReadSingle();
        ASSERT_TRUE(read) << text;
        ASSERT_EQ(std::bit_cast<std::uint32_t>(*read), std::bit_cast<std::uint32_t>(expected)) << text;
    }
    EXPECT_TRUE(reader.AtEnd());
}

TEST(RecordReaderTest, RoundsWholeItemsHalfToEven)
{
    // Ties go to the even neighbour: 2.5 to 2, 3.5 to 4, -2.5 to -2. The range applies to the
    // rounded number, so 255.4 is still a Byte and -32768.4 still an Integer.
    RecordReader reader("2.5,3.5,-2.5,255.4,-32768.4\r\n");
    EXPECT_EQ(reader.ReadByte().value(), 2);
    EXPECT_EQ(reader.ReadByte().value(), 4);
    EXPECT_EQ(reader.ReadInteger().value(), -2);
    EXPECT_EQ(reader.ReadByte().value(), 255);
    EXPECT_EQ(reader.ReadInteger().value(), -32768);
}

TEST(RecordReaderTest, ReadsStringsAcrossLinesWithDoubledAndBareQuotes)
{
    // A quote inside a string closes it only before a comma or a line end; the ones around bare
    // are kept as text. In the fifth item the first two quotes after end make one character and
    // the third closes.
    RecordReader reader("\"a,b\r\nc\",\"say \"\"hi\"\"\",\"old \"bare\" quote\",\"\",\"end\"\"\"\r\n\"last\"");
    EXPECT_EQ(reader.ReadString().value(), "a,b\r\nc");
    EXPECT_EQ(reader.ReadString().value(), "say \"hi\"");
    EXPECT_EQ(reader.ReadString().value(), "old \"bare\" quote");
    EXPECT_EQ(reader.ReadString().value(), "");
    EXPECT_EQ(reader.ReadString().value(), "end\"");
    EXPECT_EQ(reader.Line(), 3);
    EXPECT_FALSE(reader.AtEnd());
    EXPECT_EQ(reader.ReadString().value(), "last");
    EXPECT_TRUE(reader.AtEnd());
}

TEST(RecordReaderTest, AtEndRightAfterTheLastLineEndAndPastBlankLines)
{
    RecordReader reader("1,\"x\"\r\n");
    EXPECT_FALSE(reader.AtEnd());
    EXPECT_EQ(reader.ReadByte().value(), 1);
    EXPECT_EQ(reader.ReadString().value(), "x");
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(reader.ReadString().error().fault, ReadFault::UnexpectedEnd);

    // Blank lines, even one holding spaces, count as nothing left to read.
    RecordReader padded("\"x\"\r\n\r\n  \r\n\n");
    EXPECT_EQ(padded.ReadString().value(), "x");
    EXPECT_TRUE(padded.AtEnd());

    // CR LF, LF and CR alone each end a line, and the blank line is skipped, not read as an empty
    // item.
    RecordReader between("1\r\n\r\n2\n3\r4");
    EXPECT_EQ(between.ReadByte().value(), 1);
    EXPECT_EQ(between.ReadByte().value(), 2);
    EXPECT_EQ(between.ReadByte().value(), 3);
    EXPECT_EQ(between.ReadByte().value(), 4);
    EXPECT_TRUE(between.AtEnd());
}

struct FailureCase : NamedRow {
    const char* bytes;
    char type; // b Byte, i Integer, s Single, t String
    ReadFault fault;
    int line;
    // The refused item as UTF-8 without its opening quote, or empty where there is none to show,
    // as at the end of the file or for bytes that are not CP932.
    const char* item;
};

class ReadFailureTest : public testing::TestWithParam<FailureCase> { };

TEST_P(ReadFailureTest, ReportsTheFaultWithLineAndItem)
{
    const FailureCase& c = GetParam();
    RecordReader reader(c.bytes);
    ASSERT_TRUE(reader.ReadByte()); // every case starts with a good item
    std::optional<ReadError> error;
    switch (c.type) {
    case 'b':
        error = reader.ReadByte().error();
        break;
    case 'i':
        error = reader.ReadInteger().error();
        break;
    case 's':
        error = reader.ReadSingle().error();
        break;
    default:
        error = reader.ReadString().error();
    }
    EXPECT_EQ(error->fault, c.fault);
    EXPECT_EQ(error->line, c.line);
    EXPECT_EQ(error->item, c.item);
}

// The range rows stand just past the limits: 256, -1, 32768, and 1E39 against a largest float of
// about 3.4E38. An exponent too long for any integer is still a number, so it is out of range,
// whereas "1E+" is not a number at all.
INSTANTIATE_TEST_SUITE_P(Table, ReadFailureTest,
    testing::Values(FailureCase { "byte_300", "1\r\n300\r\n", 'b', ReadFault::OutOfRange, 2, "300" },
        FailureCase { "byte_256", "1,256", 'b', ReadFault::OutOfRange, 1, "256" },
        FailureCase { "negative_byte", "1,-1", 'b', ReadFault::OutOfRange, 1, "-1" },
        FailureCase { "integer_32768", "1,32768", 'i', ReadFault::OutOfRange, 1, "32768" },
        FailureCase { "single_overflow", "1,1E39", 's', ReadFault::OutOfRange, 1, "1E39" },
        FailureCase { "huge_exponent", "1,1E999999999999", 'i', ReadFault::OutOfRange, 1, "1E999999999999" },
        FailureCase { "letters", "1,abc", 's', ReadFault::NotANumber, 1, "abc" },
        FailureCase { "empty_item", "1,,2", 'i', ReadFault::NotANumber, 1, "" },
        FailureCase { "exponent_without_digits", "1,1E+", 's', ReadFault::NotANumber, 1, "1E+" },
        FailureCase { "lone_point", "1,.", 's', ReadFault::NotANumber, 1, "." },
        FailureCase { "japanese_text", "1,\x90\x48\x94\xEF", 'b', ReadFault::NotANumber, 1, "食費" },
        FailureCase { "past_the_end", "1\r\n", 't', ReadFault::UnexpectedEnd, 2, "" },
        FailureCase { "string_never_closed", "1,\"open\r\nmemo", 't', ReadFault::UnexpectedEnd, 1, "open\r\nmemo" },
        FailureCase { "not_cp932", "1,\"\x81\x20\"", 't', ReadFault::BadText, 1, "" }),
    RowName());

TEST(RecordRoundTripTest, RandomItemsReadBackExactly)
{
    std::mt19937 random(20240601);
    std::uniform_int_distribution<std::uint32_t> bits;
    // These hold what the format itself uses. The text of quote, comma, quote is written as seven
    // characters, three quotes on each side of the comma, and must not be taken for two items.
    const std::vector<std::string> texts { "", "食費", "a,b", "\"", "x\"\r\n\"y", "１２月の\r\nメモ", " lead", "\",\"",
        "ｶﾅ" };
    RecordWriter writer;
    std::vector<Single> singles;
    for (int i = 0; i < 2000; ++i) {
        // Random bits reach subnormals and extreme exponents that a range of values would seldom
        // hit. One pattern in 256 is an infinity or a NaN, which the writer refuses, so i / 7
        // takes its place.
        Single value = std::bit_cast<Single>(bits(random));
        if (!std::isfinite(value)) {
            value = static_cast<Single>(i) / 7;
        }
        singles.push_back(value);
        const auto& text = texts[i % texts.size()];
        // The Integer runs from -1000 to 999, and the Byte wraps at 256, so i = 300 writes 44.
        ASSERT_TRUE(writer.WriteRecord(value, text, static_cast<Integer>(i - 1000), static_cast<Byte>(i)));
    }
    RecordReader reader(writer.Bytes());
    for (int i = 0; i < 2000; ++i) {
        const Single expected = singles[i] == 0 ? 0.0f : singles[i];
        ASSERT_EQ(std::bit_cast<std::uint32_t>(reader.ReadSingle().value()), std::bit_cast<std::uint32_t>(expected))
            << singles[i];
        ASSERT_EQ(reader.ReadString().value(), texts[i % texts.size()]);
        ASSERT_EQ(reader.ReadInteger().value(), i - 1000);
        ASSERT_EQ(reader.ReadByte().value(), static_cast<Byte>(i));
    }
    EXPECT_TRUE(reader.AtEnd());
}

} // namespace
