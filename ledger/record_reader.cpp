#include "record.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <system_error>

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool IsLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string_view TrimTrailingBlanks(std::string_view text)
{
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::size_t SkipDigits(std::string_view text, std::size_t i)
{
    while (i < text.size() && IsDigit(text[i])) {
        ++i;
    }
    return i;
}

// Whether text is a decimal number as the files hold them: an optional
// sign, digits with an optional point (".5" and "5." included) and an
// optional exponent such as "E+05".
bool IsNumberText(std::string_view text)
{
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        ++i;
    }
    const std::size_t intStart = i;
    i = SkipDigits(text, i);
    std::size_t digits = i - intStart;
    if (i < text.size() && text[i] == '.') {
        const std::size_t fracStart = ++i;
        i = SkipDigits(text, i);
        digits += i - fracStart;
    }
    if (digits == 0) {
        return false;
    }
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
            ++i;
        }
        const std::size_t expStart = i;
        i = SkipDigits(text, i);
        if (i == expStart) {
            return false;
        }
    }
    return i == text.size();
}

// The text from_chars takes: it knows no leading plus sign.
std::string_view WithoutPlus(std::string_view text)
{
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    return text;
}

} // namespace

RecordReader::RecordReader(std::string_view bytes)
    : bytes_(bytes)
{
}

bool RecordReader::AtLineEnd() const
{
    return pos_ < bytes_.size() && IsLineEnd(bytes_[pos_]);
}

// Blanks before an item are skipped. Where an item would start a line, lines
// holding nothing but blanks are skipped too: a file edited by hand often
// gains an empty line at its end or between records, and no record of these
// files is ever an empty line.
void RecordReader::SkipToItem()
{
    while (true) {
        while (pos_ < bytes_.size() && IsBlank(bytes_[pos_])) {
            ++pos_;
        }
        if (!atLineStart_ || !AtLineEnd()) {
            return;
        }
        ConsumeDelimiter();
    }
}

// A comma, or a line end: CR LF as the files are written, a lone LF or CR as
// an editor may have left it.
void RecordReader::ConsumeDelimiter()
{
    if (pos_ >= bytes_.size()) {
        return;
    }
    if (bytes_[pos_] == ',') {
        ++pos_;
        atLineStart_ = false;
        return;
    }
    if (bytes_[pos_] == '\r') {
        ++pos_;
    }
    if (pos_ < bytes_.size() && bytes_[pos_] == '\n') {
        ++pos_;
    }
    ++line_;
    atLineStart_ = true;
}

// A quote inside a string closes it only when blanks and then a comma, a line
// end or the end of the file follow; any other quote belongs to the text, so
// older files with a bare quote inside a memo still read.
bool RecordReader::QuoteCloses(std::size_t quote) const
{
    std::size_t i = quote + 1;
    while (i < bytes_.size() && IsBlank(bytes_[i])) {
        ++i;
    }
    return i == bytes_.size() || bytes_[i] == ',' || IsLineEnd(bytes_[i]);
}

// Most strings hold no quote, and their text is a view of the file's bytes;
// only a string with a quote inside is copied.
std::expected<void, ReadError> RecordReader::ScanQuoted(RawItem& item)
{
    const std::size_t start = ++pos_;
    while (true) {
        const std::size_t quote = bytes_.find('"', pos_);
        const std::size_t stop = quote == std::string_view::npos ? bytes_.size() : quote;
        const std::string_view chunk = bytes_.substr(pos_, stop - pos_);
        const char* end = chunk.data() + chunk.size();
        for (const char* c = chunk.data(); (c = static_cast<const char*>(std::memchr(c, '\n', end - c))); ++c) {
            ++line_;
        }
        if (item.copied) {
            item.owned.append(chunk);
        }
        if (quote == std::string_view::npos) {
            pos_ = bytes_.size();
            item.view = bytes_.substr(start);
            return std::unexpected(Fault(ReadFault::UnexpectedEnd, item));
        }
        if (QuoteCloses(quote) && !(quote + 1 < bytes_.size() && bytes_[quote + 1] == '"')) {
            item.view = bytes_.substr(start, quote - start);
            pos_ = quote + 1;
            while (pos_ < bytes_.size() && IsBlank(bytes_[pos_])) {
                ++pos_;
            }
            return {};
        }
        if (!item.copied) {
            item.owned.assign(bytes_.substr(start, quote - start));
            item.copied = true;
        }
        item.owned += '"';
        const bool doubled = quote + 1 < bytes_.size() && bytes_[quote + 1] == '"';
        pos_ = quote + (doubled ? 2 : 1);
    }
}

void RecordReader::ScanBare(RawItem& item)
{
    const std::size_t start = pos_;
    while (pos_ < bytes_.size() && bytes_[pos_] != ',' && !IsLineEnd(bytes_[pos_])) {
        ++pos_;
    }
    item.view = TrimTrailingBlanks(bytes_.substr(start, pos_ - start));
}

std::expected<RecordReader::RawItem, ReadError> RecordReader::NextItem()
{
    SkipToItem();
    RawItem item;
    item.line = line_;
    if (pos_ >= bytes_.size()) {
        return std::unexpected(Fault(ReadFault::UnexpectedEnd, item));
    }
    if (bytes_[pos_] == '"') {
        if (auto scanned = ScanQuoted(item); !scanned) {
            return std::unexpected(scanned.error());
        }
    } else {
        ScanBare(item);
    }
    ConsumeDelimiter();
    return item;
}

bool RecordReader::AtEnd()
{
    SkipToItem();
    return pos_ >= bytes_.size();
}

ReadError RecordReader::Fault(ReadFault fault, const RawItem& item)
{
    ReadError error { fault, item.line, "" };
    // Shown in a message box, so a long stray text is cut; the cut may split
    // a two-byte character, hence the second try one byte shorter.
    constexpr std::size_t Shown = 40;
    for (std::size_t length : { Shown, Shown - 1 }) {
        std::string shown;
        if (decoder_.Append(item.Text().substr(0, length), shown)) {
            error.item = std::move(shown);
            break;
        }
    }
    return error;
}

// A number item: blanks after it are dropped, a leading "+" is allowed, and
// "." is the decimal point whatever the locale. item is the item read, for
// the caller's own range check.
template <typename T> std::expected<T, ReadError> RecordReader::NextNumber(RawItem& item)
{
    auto next = NextItem();
    if (!next) {
        return std::unexpected(next.error());
    }
    item = std::move(*next);
    const std::string_view text = TrimTrailingBlanks(item.Text());
    if (!IsNumberText(text)) {
        return std::unexpected(Fault(ReadFault::NotANumber, item));
    }
    const std::string_view digits = WithoutPlus(text);
    T value = 0;
    const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (parsed.ec != std::errc {}) {
        return std::unexpected(Fault(ReadFault::OutOfRange, item));
    }
    return value;
}

// Byte and Integer items are read as decimal numbers and rounded to the
// nearest whole number, halves to the even neighbour, before the range check.
std::expected<double, ReadError> RecordReader::NextWholeNumber(double low, double high)
{
    RawItem item;
    const auto value = NextNumber<double>(item);
    if (!value) {
        return std::unexpected(value.error());
    }
    const double whole = std::nearbyint(*value);
    if (!(whole >= low && whole <= high)) {
        return std::unexpected(Fault(ReadFault::OutOfRange, item));
    }
    return whole;
}

std::expected<Byte, ReadError> RecordReader::ReadByte()
{
    auto value = NextWholeNumber(0, 255);
    if (!value) {
        return std::unexpected(value.error());
    }
    return static_cast<Byte>(*value);
}

std::expected<Integer, ReadError> RecordReader::ReadInteger()
{
    auto value = NextWholeNumber(-32768, 32767);
    if (!value) {
        return std::unexpected(value.error());
    }
    return static_cast<Integer>(*value);
}

std::expected<Single, ReadError> RecordReader::ReadSingle()
{
    RawItem item;
    return NextNumber<Single>(item);
}

std::expected<std::string, ReadError> RecordReader::ReadString()
{
    auto item = NextItem();
    if (!item) {
        return std::unexpected(item.error());
    }
    std::string text;
    if (!decoder_.Append(item->Text(), text)) {
        return std::unexpected(ReadError { ReadFault::BadText, item->line, "" });
    }
    return text;
}
