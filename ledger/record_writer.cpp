#include "record.h"
#include "single_text.h"

#include <charconv>
#include <cmath>

// Each item is written straight into the file's bytes, its comma with it:
// a full year is some seven thousand numbers, and a copy through a buffer
// of its own or a check of the room per character would cost more than
// the digits.
template <typename Write> void RecordWriter::PutItem(std::size_t room, Write write)
{
    const bool comma = item_ > 0;
    ++item_;
    const std::size_t start = bytes_.size();
    bytes_.resize_and_overwrite(start + room + 1, [&](char* data, std::size_t) {
        char* at = data + start;
        if (comma) {
            *at++ = ',';
        }
        return static_cast<std::size_t>(write(at) - data);
    });
}

void RecordWriter::StartItem()
{
    if (item_ > 0) {
        bytes_ += ',';
    }
    ++item_;
}

void RecordWriter::WriteByte(Byte value)
{
    PutItem(3, [value](char* at) { return std::to_chars(at, at + 3, value).ptr; });
}

void RecordWriter::WriteInteger(Integer value)
{
    PutItem(6, [value](char* at) { return std::to_chars(at, at + 6, value).ptr; });
}

std::expected<void, WriteFault> RecordWriter::WriteSingle(Single value)
{
    if (!std::isfinite(value)) {
        return std::unexpected(WriteFault { WriteFault::Kind::NotFinite, item_ + 1, "" });
    }
    PutItem(SingleTextRoom, [value](char* at) { return WriteSingleText(at, value); });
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
