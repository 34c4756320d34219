#include "file_text.h"

#include <algorithm>
#include <array>

namespace {

struct ByteOrderMark {
    std::string_view bytes;
    const char* name;
};

// UTF-8's mark first: its bytes are no prefix of the others.
constexpr std::array<ByteOrderMark, 3> Marks { ByteOrderMark { "\xEF\xBB\xBF", "UTF-8（BOM 付き）" },
    ByteOrderMark { "\xFF\xFE", "UTF-16（リトルエンディアン）" },
    ByteOrderMark { "\xFE\xFF", "UTF-16（ビッグエンディアン）" } };

bool IsContinuation(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}

// The length of the well-formed UTF-8 character at text[at], 0 when the
// bytes there are none: no overlong forms, no surrogates, nothing past
// U+10FFFF.
std::size_t Utf8CharacterLength(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (at + length > text.size()) {
        return 0;
    }
    const auto second = static_cast<unsigned char>(text[at + 1]);
    if (second < low || second > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (!IsContinuation(static_cast<unsigned char>(text[at + i]))) {
            return 0;
        }
    }
    return length;
}

// Whether the UTF-8 text holds a character of three or four bytes.
bool HasLongCharacter(std::string_view text)
{
    return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0xE0; });
}

} // namespace

bool IsUtf8(std::string_view text)
{
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = static_cast<unsigned char>(text[at]) < 0x80 ? 1 : Utf8CharacterLength(text, at);
        if (length == 0) {
            return false;
        }
        at += length;
    }
    return true;
}

std::expected<FileText, std::string> FileText::Of(std::string_view bytes)
{
    for (const ByteOrderMark& mark : Marks) {
        if (bytes.starts_with(mark.bytes)) {
            return std::unexpected("このファイルの文字コードは " + std::string(mark.name) + "です。"
                + "帳簿のファイルは Shift_JIS で保存されている必要があります。");
        }
    }
    FileText text;
    text.original_ = bytes;
    if (IsAscii(bytes)) {
        return text;
    }
    // Valid UTF-8 holding a character beyond ASCII is UTF-8: code page 932
    // text of any length practically never is. Short half-width katakana
    // can be ("ﾅｽ" is two bytes of UTF-8), so where the bytes are code page
    // 932 too, UTF-8 is taken only when it holds a character of three bytes
    // or more, as all kana and kanji are.
    if (IsUtf8(bytes)) {
        std::string converted;
        if (HasLongCharacter(bytes) || !Cp932Decoder().Append(bytes, converted)) {
            text.coding_ = FileCoding::Utf8;
        }
    }
    return text;
}

std::string ReadAsUtf8Notice(const std::vector<std::string>& fileNames)
{
    std::string names;
    for (const std::string& name : fileNames) {
        names += "「" + name + "」";
    }
    return "ファイル" + names + "は UTF-8 で保存されていたので、UTF-8 として読み込みました。\r\n"
        + "次に保存するときは Shift_JIS で保存します。";
}
