#include "record.h"

#include "decimal_number.h"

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

// Powers of ten that a float holds exactly.
constexpr Single ExactPowersOfTen[] { 1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f };

std::string_view TrimTrailingBlanks(std::string_view text)
{
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

} // namespace

RecordReader::RecordReader(std::string_view bytes, QuoteRule rule, TextBytes text)
    : bytes_(bytes)
    , rule_(rule)
    , text_(text)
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

// A quote pair that ends the text right before a line end or the end of the
// file.
bool RecordReader::QuotePairCloses(std::size_t quote) const
{
    const std::size_t after = quote + 2;
    return after == bytes_.size() || IsLineEnd(bytes_[after]);
}

// Most strings hold no quote pair, and their text is a view of the file's
// bytes; only a string whose doubled quotes are undone is copied.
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
        const bool paired = rule_ != QuoteRule::Bare && quote + 1 < bytes_.size() && bytes_[quote + 1] == '"';
        const bool pairCloses = paired && rule_ == QuoteRule::DoubledOrEndOfLine && QuotePairCloses(quote);
        if (pairCloses || (!paired && QuoteCloses(quote))) {
            const std::size_t textEnd = pairCloses ? quote + 1 : quote;
            if (item.copied && pairCloses) {
                item.owned += '"';
            }
            item.view = bytes_.substr(start, textEnd - start);
            pos_ = textEnd + 1;
            while (pos_ < bytes_.size() && IsBlank(bytes_[pos_])) {
                ++pos_;
            }
            return {};
        }
        if (paired && !item.copied) {
            item.owned.assign(bytes_.substr(start, quote - start));
            item.copied = true;
        }
        if (item.copied) {
            item.owned += '"';
        }
        pos_ = quote + (paired ? 2 : 1);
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

// The item's text for a message box, so a long stray text is cut: at most
// 40 bytes of code page 932, whole characters only.
std::string RecordReader::ShownText(std::string_view text)
{
    constexpr std::size_t Shown = 40;
    if (text_ == TextBytes::Utf8) {
        std::size_t width = 0;
        std::size_t at = 0;
        while (at < text.size()) {
            const auto lead = static_cast<unsigned char>(text[at]);
            const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
            // Half-width katakana, U+FF61 to U+FF9F, take one byte there.
            const bool halfWidth
                = length == 3 && text.substr(at, 3) >= "\xEF\xBD\xA1" && text.substr(at, 3) <= "\xEF\xBE\x9F";
            width += length == 1 || halfWidth ? 1 : 2;
            if (width > Shown || at + length > text.size()) {
                break;
            }
            at += length;
        }
        return std::string(text.substr(0, at));
    }
    // The cut may split a two-byte character, hence the second try one byte
    // shorter.
    for (std::size_t length : { Shown, Shown - 1 }) {
        std::string shown;
        if (decoder_.Append(text.substr(0, length), shown)) {
            return shown;
        }
    }
    return "";
}

ReadError RecordReader::Fault(ReadFault fault, const RawItem& item)
{
    return ReadError { fault, item.line, ShownText(item.Text()) };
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
    if (!IsDecimalNumber(text)) {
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

// Nearly every number of a ledger is a plain one: an optional minus sign,
// digits, perhaps a point and digits, and right after it a comma or a line
// end. Such an item is read straight from the bytes; anything else (blanks,
// a plus sign, an exponent, a stray character) takes the general way, which
// also gives the messages.
bool RecordReader::ScanPlainNumber(PlainNumber& number) const
{
    const char* c = bytes_.data() + pos_;
    const char* const end = bytes_.data() + bytes_.size();
    if (c < end && *c == '-') {
        number.negative = true;
        ++c;
    }
    const char* const first = c;
    const char* point = nullptr;
    // More than 18 digits make the sum wrap; such a number is refused here
    // and takes the general way.
    std::uint64_t digits = 0;
    for (; c < end; ++c) {
        const unsigned digit = static_cast<unsigned>(static_cast<unsigned char>(*c)) - '0';
        if (digit <= 9) {
            digits = digits * 10 + digit;
        } else if (*c == '.' && point == nullptr) {
            point = c;
        } else {
            break;
        }
    }
    number.point = point != nullptr;
    number.count = static_cast<int>(c - first) - (number.point ? 1 : 0);
    number.fraction = number.point ? static_cast<int>(c - point - 1) : 0;
    number.digits = digits;
    number.end = static_cast<std::size_t>(c - bytes_.data());
    return number.count > 0 && number.count <= 18 && (c == end || *c == ',' || IsLineEnd(*c));
}

bool RecordReader::NextPlainWhole(double low, double high, double& value)
{
    SkipToItem();
    PlainNumber number;
    if (!ScanPlainNumber(number)) {
        return false;
    }
    double whole = 0;
    if (number.point) {
        double read = 0;
        const char* first = bytes_.data() + pos_;
        if (std::from_chars(first, bytes_.data() + number.end, read).ec != std::errc {}) {
            return false;
        }
        whole = std::nearbyint(read);
    } else {
        // Digits alone are a whole number already.
        whole = static_cast<double>(number.digits);
        whole = number.negative ? -whole : whole;
    }
    if (!(whole >= low && whole <= high)) {
        return false;
    }
    value = whole;
    pos_ = number.end;
    ConsumeDelimiter();
    return true;
}

bool RecordReader::NextPlainSingle(Single& value)
{
    SkipToItem();
    PlainNumber number;
    if (!ScanPlainNumber(number)) {
        return false;
    }
    // Up to seven digits a float holds exactly, and a power of ten up to
    // 10^7 too; one division of the two is rounded once, to the nearest, as
    // reading the text is. Longer numbers need the full reading.
    if (number.count <= 7) {
        const Single read = static_cast<Single>(number.digits) / ExactPowersOfTen[number.fraction];
        value = number.negative ? -read : read;
    } else if (std::from_chars(bytes_.data() + pos_, bytes_.data() + number.end, value).ec != std::errc {}) {
        return false;
    }
    pos_ = number.end;
    ConsumeDelimiter();
    return true;
}

// Byte and Integer items are read as decimal numbers and rounded to the
// nearest whole number, halves to the even neighbour, before the range check.
std::expected<double, ReadError> RecordReader::NextWholeNumber(double low, double high)
{
    if (double plain = 0; NextPlainWhole(low, high, plain)) {
        return plain;
    }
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
    if (Single plain = 0; NextPlainSingle(plain)) {
        return plain;
    }
    RawItem item;
    return NextNumber<Single>(item);
}

std::expected<std::string, ReadError> RecordReader::ReadString()
{
    auto item = NextItem();
    if (!item) {
        return std::unexpected(item.error());
    }
    if (text_ == TextBytes::Utf8) {
        return std::string(item->Text());
    }
    std::string text;
    if (!decoder_.Append(item->Text(), text)) {
        return std::unexpected(ReadError { ReadFault::BadText, item->line, "" });
    }
    return text;
}
