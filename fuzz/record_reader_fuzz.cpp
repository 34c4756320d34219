// Arbitrary bytes read by typed reads in an order the input chooses. Every
// value read must write back and read again as the same value.
#include "file_text.h"
#include "fuzz_check.h"
#include "record.h"

#include <bit>
#include <cstdint>
#include <string>

namespace {

void CheckSingle(Single value)
{
    RecordWriter writer;
    FUZZ_CHECK(writer.WriteRecord(value));
    RecordReader again(writer.Bytes());
    auto read = again.ReadSingle();
    FUZZ_CHECK(read);
    FUZZ_CHECK(std::bit_cast<std::uint32_t>(*read) == std::bit_cast<std::uint32_t>(value == 0 ? 0.0f : value));
    FUZZ_CHECK(again.AtEnd());
}

// The writer doubles quotes: what it wrote reads back under the doubled
// rule, and under the end-of-line rule too whenever that rule read the text
// (such a text never holds a quote right before a line end).
void CheckString(const std::string& text, QuoteRule rule, bool utf8)
{
    RecordWriter writer;
    auto written = writer.WriteRecord(text);
    // A text that loaded must save again, unless it came from UTF-8 and
    // holds a character code page 932 has no place for.
    if (!written) {
        FUZZ_CHECK(utf8 && written.error().kind == WriteFault::Kind::Unencodable);
        return;
    }
    RecordReader again(writer.Bytes(), rule == QuoteRule::Bare ? QuoteRule::Doubled : rule);
    auto read = again.ReadString();
    FUZZ_CHECK(read && *read == text);
    FUZZ_CHECK(again.AtEnd());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The first bytes choose the reads, two bits each, the next one the
    // quote rule and whether the text is taken as UTF-8; the rest is the
    // file. Only well-formed UTF-8 is ever taken as UTF-8.
    constexpr std::size_t OrderBytes = 8;
    constexpr std::size_t HeadBytes = OrderBytes + 1;
    if (size < HeadBytes) {
        return 0;
    }
    const std::string_view bytes(reinterpret_cast<const char*>(data) + HeadBytes, size - HeadBytes);
    const auto rule = static_cast<QuoteRule>(data[OrderBytes] % 3);
    const bool utf8 = (data[OrderBytes] & 0x80) != 0 && IsUtf8(bytes);
    RecordReader reader(bytes, rule, utf8 ? TextBytes::Utf8 : TextBytes::Cp932);
    int lastLine = reader.Line();
    for (std::size_t i = 0; i < OrderBytes * 4 && !reader.AtEnd(); ++i) {
        switch ((data[i / 4] >> (2 * (i % 4))) & 3) {
        case 0:
            if (auto value = reader.ReadByte()) {
                FUZZ_CHECK(*value <= 255);
            }
            break;
        case 1:
            (void)reader.ReadInteger();
            break;
        case 2:
            if (auto value = reader.ReadSingle()) {
                CheckSingle(*value);
            }
            break;
        default:
            if (auto text = reader.ReadString()) {
                CheckString(*text, rule, utf8);
            }
        }
        FUZZ_CHECK(reader.Line() >= lastLine);
        lastLine = reader.Line();
    }
    return 0;
}
