#include "cp932.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>

namespace {

const iconv_t NoDescriptor = reinterpret_cast<iconv_t>(-1);

bool IsAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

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

} // namespace

Cp932Converter::Cp932Converter(const char* to, const char* from)
    : to_(to)
    , from_(from)
    , descriptor_(NoDescriptor)
    , growth_(std::string_view(to) == "UTF-8" ? 3 : 1)
{
}

Cp932Converter::~Cp932Converter()
{
    if (descriptor_ != NoDescriptor) {
        iconv_close(descriptor_);
    }
}

bool Cp932Converter::Open()
{
    if (!tried_) {
        tried_ = true;
        descriptor_ = iconv_open(to_, from_);
    }
    return descriptor_ != NoDescriptor;
}

std::expected<void, TextFault> Cp932Converter::Append(std::string_view in, std::string& out)
{
    // Plain ASCII is the same in both sets: most numbers' neighbours and many
    // memos need no conversion at all.
    if (IsAscii(in)) {
        out.append(in);
        return {};
    }
    if (!Open()) {
        return std::unexpected(TextFault { "", 0, true });
    }
    iconv(descriptor_, nullptr, nullptr, nullptr, nullptr);
    const std::size_t start = out.size();
    out.resize(start + in.size() * growth_ + 4);
    char* inPtr = const_cast<char*>(in.data());
    std::size_t inLeft = in.size();
    char* outPtr = out.data() + start;
    std::size_t outLeft = out.size() - start;
    while (inLeft > 0) {
        if (iconv(descriptor_, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) {
            const std::size_t offset = static_cast<std::size_t>(inPtr - in.data());
            out.resize(start);
            return std::unexpected(TextFault { CharacterAt(in, offset, growth_ == 1), offset, false });
        }
    }
    out.resize(static_cast<std::size_t>(outPtr - out.data()));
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
