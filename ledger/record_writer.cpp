#include "record.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

template <typename Number> void AppendNumber(std::string& out, Number value)
{
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value);
    out.append(text, result.ptr);
}

// A whole amount is its digits alone, however large. Any other amount is the
// shortest text that reads back as the same single-precision value, with "."
// whatever the locale says and an upper-case exponent where one is shorter.
void AppendSingle(std::string& out, Single value)
{
    char text[64];
    if (value == 0) {
        out += '0'; // also for -0, which is no negative amount
        return;
    }
    const bool whole = std::trunc(value) == value;
    // Below 2^24 every whole number is a float of its own, so its shortest
    // text is its digits: typed amounts (seven characters at most) take
    // this path and skip the general conversion.
    if (whole && std::fabs(value) < 16777216.0f) {
        AppendNumber(out, static_cast<long>(value));
        return;
    }
    const auto result = whole ? std::to_chars(text, text + sizeof text, value, std::chars_format::fixed)
                              : std::to_chars(text, text + sizeof text, value);
    std::replace(text, result.ptr, 'e', 'E');
    out.append(text, result.ptr);
}

} // namespace

void RecordWriter::StartItem()
{
    if (item_ > 0) {
        bytes_ += ',';
    }
    ++item_;
}

void RecordWriter::WriteByte(Byte value)
{
    StartItem();
    AppendNumber(bytes_, static_cast<unsigned>(value));
}

void RecordWriter::WriteInteger(Integer value)
{
    StartItem();
    AppendNumber(bytes_, static_cast<int>(value));
}

std::expected<void, WriteFault> RecordWriter::WriteSingle(Single value)
{
    if (!std::isfinite(value)) {
        return std::unexpected(WriteFault { WriteFault::Kind::NotFinite, item_ + 1, "" });
    }
    StartItem();
    AppendSingle(bytes_, value);
    return {};
}

std::expected<void, WriteFault> RecordWriter::WriteString(std::string_view utf8)
{
    std::string doubled;
    if (utf8.find('"') != std::string_view::npos) {
        for (char c : utf8) {
            doubled += c;
            if (c == '"') {
                doubled += '"';
            }
        }
        utf8 = doubled;
    }
    const std::size_t start = bytes_.size();
    const int item = item_;
    StartItem();
    bytes_ += '"';
    if (auto converted = encoder_.Append(utf8, bytes_); !converted) {
        bytes_.resize(start);
        item_ = item;
        const auto kind = converted.error().noConverter ? WriteFault::Kind::NoConverter : WriteFault::Kind::Unencodable;
        return std::unexpected(WriteFault { kind, item + 1, converted.error().character });
    }
    bytes_ += '"';
    return {};
}

void RecordWriter::EndRecord()
{
    bytes_ += "\r\n";
    item_ = 0;
}
