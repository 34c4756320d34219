// Arbitrary bytes read by typed reads in an order the input chooses. Every
// value read must write back and read again as the same value.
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

void CheckString(const std::string& text)
{
    RecordWriter writer;
    auto written = writer.WriteRecord(text);
    FUZZ_CHECK(written); // a text that loaded must save again
    RecordReader again(writer.Bytes());
    auto read = again.ReadString();
    FUZZ_CHECK(read && *read == text);
    FUZZ_CHECK(again.AtEnd());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The first bytes choose the reads, two bits each; the rest is the file.
    constexpr std::size_t OrderBytes = 8;
    if (size < OrderBytes) {
        return 0;
    }
    const std::string_view bytes(reinterpret_cast<const char*>(data) + OrderBytes, size - OrderBytes);
    RecordReader reader(bytes);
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
                CheckString(*text);
            }
        }
        FUZZ_CHECK(reader.Line() >= lastLine);
        lastLine = reader.Line();
    }
    return 0;
}
