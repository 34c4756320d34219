// The text records every ledger file is made of: typed items separated by
// commas, one record a line, CR LF line ends, strings in double quotes, text
// in code page 932. The writer builds a file's bytes in memory and the reader
// parses bytes already in memory; touching the disk is the callers' job, so
// that nothing reaches a file before the whole of it could be encoded.
#pragma once

#include "cp932.h"
#include "ledger.h"

#include <cstdint>
#include <expected>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

// Why an item could not be written, and which item of its record it was
// (counted from 1), so the caller can tell the user where it stands.
struct WriteFault {
    enum class Kind { Unencodable, NotFinite, NoConverter };
    Kind kind = Kind::Unencodable;
    int item = 0;
    std::string character; // the refused character, for Unencodable
};

class RecordWriter {
public:
    void WriteByte(Byte value);
    void WriteInteger(Integer value);
    // An infinite or undefined amount has no text form the reader accepts,
    // so it is refused instead of written into a file that would not load.
    std::expected<void, WriteFault> WriteSingle(Single value);
    // A double quote inside the text is written doubled; every other
    // character goes out unchanged, commas and line breaks included.
    std::expected<void, WriteFault> WriteString(std::string_view utf8);
    void EndRecord();

    // One whole record. Items are Byte, Integer, Single or text; on failure
    // nothing of the record stays in the buffer.
    template <typename... Items> std::expected<void, WriteFault> WriteRecord(const Items&... items);

    // Room for a file of about this many bytes, so that a large file is not
    // copied again and again as it grows.
    void Reserve(std::size_t bytes)
    {
        bytes_.reserve(bytes);
    }

    const std::string& Bytes() const
    {
        return bytes_;
    }

    // The bytes handed over without a copy, for a file that is done.
    std::string TakeBytes()
    {
        return std::move(bytes_);
    }

private:
    void StartItem();
    template <typename Write> void PutItem(std::size_t room, Write write);
    template <typename Item> std::expected<void, WriteFault> WriteItem(const Item& item);

    std::string bytes_;
    int item_ = 0; // items written in the current record
    Cp932Encoder encoder_;
};

enum class ReadFault {
    UnexpectedEnd, // no item left where one is needed, or a string never closed
    NotANumber,
    OutOfRange, // a number that does not fit the item's type
    BadText, // bytes that are no code page 932 character
};

struct ReadError {
    ReadFault fault = ReadFault::UnexpectedEnd;
    int line = 1; // the physical line the item starts on, counted from 1
    std::string item; // the item's text as far as it can be shown, in UTF-8
};

// How a quote inside a string is told from the quote that closes it. Files
// of this program double a quote inside a string; files written on Windows
// by the ledger's first writer hold it bare.
enum class QuoteRule {
    // "" is one quote; a lone quote closes the string where a comma, a line
    // end or the end of the file follows it, and belongs to the text
    // elsewhere.
    Doubled,
    // As Doubled, except that "" right before a line end or the end of the
    // file closes the string and keeps one quote: for strings that never
    // hold a line break, where a bare quote at the end of the text can only
    // look like that.
    DoubledOrEndOfLine,
    // A quote before a comma, a line end or the end of the file always
    // closes the string; every other quote belongs to the text as it stands.
    Bare,
};

// What the strings' bytes are: code page 932 as the files are written, or
// UTF-8 (a whole file converted before it is read, or one that another
// editor saved in UTF-8).
enum class TextBytes { Cp932, Utf8 };

class RecordReader {
public:
    explicit RecordReader(
        std::string_view bytes, QuoteRule rule = QuoteRule::Doubled, TextBytes text = TextBytes::Cp932);

    std::expected<Byte, ReadError> ReadByte();
    std::expected<Integer, ReadError> ReadInteger();
    std::expected<Single, ReadError> ReadSingle();
    std::expected<std::string, ReadError> ReadString();

    // True when no item is left: everything up to the line end after the
    // last item has been read. Blanks and blank lines at the end hold none.
    bool AtEnd();

    // True when the item just read was the last of its line: a line end or
    // the end of the file followed it.
    bool EndedLine() const
    {
        return atLineStart_ || pos_ >= bytes_.size();
    }

    // The line the next item starts on.
    int Line() const
    {
        return line_;
    }

private:
    struct RawItem {
        std::string_view view; // code page 932, quotes removed, inside the file's bytes
        std::string owned; // the text instead, when quotes inside had to be undone
        bool copied = false;
        int line = 1;

        std::string_view Text() const
        {
            return copied ? std::string_view(owned) : view;
        }
    };

    std::expected<RawItem, ReadError> NextItem();
    template <typename T> std::expected<T, ReadError> NextNumber(RawItem& item);
    struct PlainNumber {
        std::size_t end = 0; // where the item's text ends in bytes_
        bool negative = false;
        bool point = false;
        std::uint64_t digits = 0; // the digits without sign and point, as one number
        int count = 0; // digits seen
        int fraction = 0; // digits seen after the point
    };
    bool ScanPlainNumber(PlainNumber& number) const;
    bool NextPlainWhole(double low, double high, double& value);
    bool NextPlainSingle(Single& value);
    std::expected<double, ReadError> NextWholeNumber(double low, double high);
    void SkipToItem();
    bool AtLineEnd() const;
    void ConsumeDelimiter();
    std::expected<void, ReadError> ScanQuoted(RawItem& item);
    void ScanBare(RawItem& item);
    bool QuoteCloses(std::size_t quote) const;
    bool QuotePairCloses(std::size_t quote) const;
    std::string ShownText(std::string_view text);
    ReadError Fault(ReadFault fault, const RawItem& item);

    std::string_view bytes_;
    std::size_t pos_ = 0;
    int line_ = 1;
    bool atLineStart_ = true;
    QuoteRule rule_;
    TextBytes text_;
    Cp932Decoder decoder_;
};

// Stores a value just read into its field and passes a failure on, so that a
// record's fields read as one chain: if (!((read = ReadInto(..)) && ..)).
template <typename T> std::expected<void, ReadError> ReadInto(std::expected<T, ReadError>&& value, T& field)
{
    if (!value) {
        return std::unexpected(std::move(value.error()));
    }
    field = std::move(*value);
    return {};
}

template <typename Item> std::expected<void, WriteFault> RecordWriter::WriteItem(const Item& item)
{
    if constexpr (std::is_same_v<Item, Byte>) {
        WriteByte(item);
        return {};
    } else if constexpr (std::is_same_v<Item, Integer>) {
        WriteInteger(item);
        return {};
    } else if constexpr (std::is_same_v<Item, Single>) {
        return WriteSingle(item);
    } else {
        static_assert(std::is_convertible_v<const Item&, std::string_view>, "items are Byte, Integer, Single or text");
        return WriteString(item);
    }
}

template <typename... Items> std::expected<void, WriteFault> RecordWriter::WriteRecord(const Items&... items)
{
    const std::size_t start = bytes_.size();
    std::expected<void, WriteFault> result;
    if (!((result = WriteItem(items)) && ...)) {
        bytes_.resize(start);
        item_ = 0;
        return result;
    }
    EndRecord();
    return {};
}
