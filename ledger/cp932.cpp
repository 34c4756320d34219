#include "cp932.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>

namespace {

const iconv_t NoDescriptor = reinterpret_cast<iconv_t>(-1);

// The bytes of the character that stopped the conversion, for the message
// that asks the user to remove it. Bytes that form no character are shown
// in hexadecimal.
std::string CharacterAt(std::string_view in, std::size_t offset, bool inputIsUtf8)
{
    const auto lead = static_cast<unsigned char>(in[offset]);
    std::size_t length = 1;
    if (inputIsUtf8) {
        length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    }
    length = std::min(length, in.size() - offset);
    bool wellFormed = inputIsUtf8 && lead >= 0xC0;
    for (std::size_t i = 1; i < length; ++i) {
        wellFormed = wellFormed && (static_cast<unsigned char>(in[offset + i]) & 0xC0) == 0x80;
    }
    if (wellFormed && length > 1) {
        return std::string(in.substr(offset, length));
    }
    char hex[8];
    std::snprintf(hex, sizeof hex, "0x%02X", lead);
    return hex;
}

// Where the run of ASCII bytes from at ends.
std::size_t AsciiRunEnd(std::string_view in, std::size_t at)
{
    while (at < in.size() && static_cast<unsigned char>(in[at]) < 0x80) {
        ++at;
    }
    return at;
}

} // namespace

bool IsAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

Cp932Converter::Cp932Converter(const char* to, const char* from)
    : to_(to)
    , from_(from)
    , descriptor_(NoDescriptor)
    , growth_(std::string_view(to) == "UTF-8" ? 3 : 1)
    , fromCp932_(std::string_view(from) == "CP932")
{
}

Cp932Converter::~Cp932Converter()
{
    if (descriptor_ != NoDescriptor) {
        iconv_close(descriptor_);
    }
}

// The C library's conversion module is loaded at the first text that needs
// it: a start with only ASCII in "M_sys" never pays for it.
bool Cp932Converter::Open()
{
    if (!tried_) {
        tried_ = true;
        descriptor_ = iconv_open(to_, from_);
    }
    return descriptor_ != NoDescriptor;
}

// Where the run of characters beyond ASCII from at ends. In code page 932
// the second byte of a two-byte character may look like ASCII ("\x95\x5C"
// is one character), so a lead byte always takes the byte after it; in
// UTF-8 every byte of such a character is 0x80 or above.
std::size_t Cp932Converter::ForeignRunEnd(std::string_view in, std::size_t at) const
{
    while (at < in.size()) {
        const auto c = static_cast<unsigned char>(in[at]);
        if (c < 0x80) {
            break;
        }
        const bool lead = fromCp932_ && ((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC));
        at += lead ? 2 : 1;
    }
    return std::min(at, in.size());
}

std::expected<void, TextFault> Cp932Converter::Convert(
    std::string_view in, std::size_t from, std::size_t to, std::string& out)
{
    iconv(descriptor_, nullptr, nullptr, nullptr, nullptr);
    const std::size_t start = out.size();
    out.resize(start + (to - from) * growth_ + 4);
    char* inPtr = const_cast<char*>(in.data()) + from;
    std::size_t inLeft = to - from;
    char* outPtr = out.data() + start;
    std::size_t outLeft = out.size() - start;
    while (inLeft > 0) {
        if (iconv(descriptor_, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) {
            const std::size_t offset = static_cast<std::size_t>(inPtr - in.data());
            return std::unexpected(TextFault { CharacterAt(in, offset, !fromCp932_), offset, false });
        }
    }
    out.resize(static_cast<std::size_t>(outPtr - out.data()));
    return {};
}

// ASCII is the same in both sets and is copied as it stands: numbers, commas
// and line ends make up most of a ledger file, and only the runs between
// them go through iconv.
std::expected<void, TextFault> Cp932Converter::Append(std::string_view in, std::string& out)
{
    const std::size_t start = out.size();
    for (std::size_t at = 0; at < in.size();) {
        const std::size_t ascii = AsciiRunEnd(in, at);
        out.append(in.substr(at, ascii - at));
        if (ascii == in.size()) {
            break;
        }
        if (!Open()) {
            out.resize(start);
            return std::unexpected(TextFault { "", 0, true });
        }
        at = ForeignRunEnd(in, ascii);
        if (auto converted = Convert(in, ascii, at, out); !converted) {
            out.resize(start);
            return converted;
        }
    }
    return {};
}

Cp932Encoder::Cp932Encoder()
    : to_("CP932", "UTF-8")
    , back_("UTF-8", "CP932")
{
}

std::expected<void, TextFault> Cp932Encoder::Append(std::string_view utf8, std::string& out)
{
    const std::size_t start = out.size();
    if (auto converted = to_.Append(utf8, out); !converted) {
        return converted;
    }
    if (IsAscii(utf8)) {
        return {};
    }
    check_.clear();
    if (back_.Append(std::string_view(out).substr(start), check_) && check_ == utf8) {
        return {};
    }
    out.resize(start);
    return FirstChangedCharacter(utf8);
}

std::expected<void, TextFault> Cp932Encoder::FirstChangedCharacter(std::string_view utf8)
{
    std::string there;
    std::string back;
    for (std::size_t at = 0; at < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[at]);
        const std::size_t length = std::min<std::size_t>(lead >= 0xF0 ? 4
                : lead >= 0xE0                                        ? 3
                : lead >= 0xC0                                        ? 2
                                                                      : 1,
            utf8.size() - at);
        const std::string_view character = utf8.substr(at, length);
        there.clear();
        back.clear();
        if (!to_.Append(character, there) || !back_.Append(there, back) || back != character) {
            return std::unexpected(TextFault { std::string(character), at, false });
        }
        at += length;
    }
    return std::unexpected(TextFault { "", 0, false });
}

Cp932Decoder::Cp932Decoder()
    : Cp932Converter("UTF-8", "CP932")
{
}
