#include "statement_text.h"

#include "cp932.h"

#include <algorithm>

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view Utf8NoBreakSpace = "\xC2\xA0";
constexpr unsigned char Cp932NoBreakSpace = 0xA0;
// The converter's room for the last characters of a run.
constexpr std::size_t ConversionSlack = 16;

int LineAt(std::string_view bytes, std::size_t offset)
{
    return 1 + static_cast<int>(std::count(bytes.begin(), bytes.begin() + static_cast<long>(offset), '\n'));
}

StatementError EncodingError(std::string_view bytes, std::size_t offset)
{
    return { StatementError::Kind::Encoding, LineAt(bytes, offset), "UTF-8 でもシフトJIS でもない文字があります。" };
}

// The length of the UTF-8 character at text[at], or 0 where none starts.
std::size_t Utf8Length(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80)
        return 1;
    const std::size_t length = lead >= 0xC2 && lead <= 0xDF ? 2
        : lead >= 0xE0 && lead <= 0xEF                      ? 3
        : lead >= 0xF0 && lead <= 0xF4                      ? 4
                                                            : 0;
    if (length == 0 || at + length > text.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80)
            return 0;
    }
    const auto second = static_cast<unsigned char>(text[at + 1]);
    const bool overlong = (lead == 0xE0 && second < 0xA0) || (lead == 0xF0 && second < 0x90);
    const bool surrogate = lead == 0xED && second >= 0xA0;
    const bool tooHigh = lead == 0xF4 && second >= 0x90;
    return overlong || surrogate || tooHigh ? 0 : length;
}

// Where the text stops being UTF-8, or npos when all of it is.
std::size_t FirstNonUtf8(std::string_view text)
{
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = Utf8Length(text, at);
        if (length == 0)
            return at;
        at += length;
    }
    return std::string_view::npos;
}

std::string SpacedUtf8(std::string_view text)
{
    std::string spaced;
    spaced.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        if (text.substr(at, 2) == Utf8NoBreakSpace) {
            spaced += ' ';
            at += 2;
        } else {
            spaced += text[at++];
        }
    }
    return spaced;
}

bool IsCp932Lead(unsigned char byte)
{
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// 0xA0 is no character of the code page; where it stands alone, not as the
// second byte of a double-byte character, it is the no-break space.
std::string SpacedCp932(std::string_view bytes)
{
    std::string spaced { bytes };
    for (std::size_t at = 0; at < spaced.size(); ++at) {
        const auto byte = static_cast<unsigned char>(spaced[at]);
        if (IsCp932Lead(byte))
            ++at;
        else if (byte == Cp932NoBreakSpace)
            spaced[at] = ' ';
    }
    return spaced;
}

std::expected<StatementText, StatementError> FromUtf8(std::string_view bytes, std::size_t skipped)
{
    const std::string_view text = bytes.substr(skipped);
    if (const std::size_t bad = FirstNonUtf8(text); bad != std::string_view::npos)
        return std::unexpected(EncodingError(bytes, skipped + bad));
    return StatementText { StatementEncoding::Utf8, SpacedUtf8(text) };
}

// utf8Fault is where the bytes stopped being UTF-8: of two encodings that
// both fail, the one that read further is the file's, and its fault is named.
std::expected<StatementText, StatementError> FromCp932(std::string_view bytes, std::size_t utf8Fault = 0)
{
    StatementText text { StatementEncoding::Cp932, {} };
    // A two-byte character becomes three bytes of UTF-8 and ASCII stays as
    // it is: room for that, made at once, spares the copies of a text that
    // grows as it is converted.
    text.utf8.reserve(bytes.size() + bytes.size() / 2 + ConversionSlack);
    Cp932Decoder decoder;
    // Most files have no 0xA0 at all and are converted as they stand.
    const bool spaced = bytes.find(static_cast<char>(Cp932NoBreakSpace)) != std::string_view::npos;
    const std::string copy = spaced ? SpacedCp932(bytes) : std::string {};
    if (auto converted = decoder.Append(spaced ? std::string_view { copy } : bytes, text.utf8); !converted) {
        if (converted.error().noConverter)
            return std::unexpected(StatementError {
                StatementError::Kind::Encoding, 0, "シフトJIS を読むための変換表がこのコンピューターにありません。" });
        return std::unexpected(EncodingError(bytes, std::max(converted.error().offset, utf8Fault)));
    }
    return text;
}

} // namespace

std::expected<StatementText, StatementError> DecodeStatement(std::string_view bytes)
{
    if (bytes.starts_with(ByteOrderMark))
        return FromUtf8(bytes, ByteOrderMark.size());
    const std::size_t utf8Fault = FirstNonUtf8(bytes);
    if (utf8Fault == std::string_view::npos)
        return FromUtf8(bytes, 0);
    return FromCp932(bytes, utf8Fault);
}

std::expected<StatementText, StatementError> DecodeStatementAs(std::string_view bytes, StatementEncoding encoding)
{
    if (encoding == StatementEncoding::Cp932)
        return FromCp932(bytes);
    return FromUtf8(bytes, bytes.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0);
}
