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

// The code point of the two- or three-byte UTF-8 character that starts at
// at, and its length; length 0 for any other character, and for bytes that
// are no character at all.
struct Utf8Character {
    char16_t code = 0;
    std::size_t length = 0;
};

Utf8Character CharacterOf(std::string_view in, std::size_t at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(in[at + i]); };
    const auto follows = [&](std::size_t i) { return at + i < in.size() && (byte(i) & 0xC0) == 0x80; };
    const unsigned lead = byte(0);
    if (lead >= 0xC2 && lead <= 0xDF && follows(1)) {
        return { static_cast<char16_t>((lead & 0x1F) << 6 | (byte(1) & 0x3F)), 2 };
    }
    if (lead >= 0xE0 && lead <= 0xEF && follows(1) && follows(2)) {
        const unsigned code = (lead & 0x0F) << 12 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F);
        const bool overlong = code < 0x800;
        const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
        if (!overlong && !surrogate) {
            return { static_cast<char16_t>(code), 3 };
        }
    }
    return {};
}

// Bytes in a code page 932 character that starts with lead.
std::size_t Cp932Length(unsigned char lead)
{
    return (lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC) ? 2 : 1;
}

// Calls each(character, bytes) for the characters of a text that converted
// and read back unchanged, beyond ASCII, which stands for itself. True when
// the two texts paired up to their ends, one character for one.
template <typename Each> bool PairCharacters(std::string_view utf8, std::string_view cp932, Each each)
{
    std::size_t in = 0;
    std::size_t out = 0;
    while (in < utf8.size() && out < cp932.size()) {
        const std::size_t length = Cp932Length(static_cast<unsigned char>(cp932[out]));
        if (static_cast<unsigned char>(utf8[in]) < 0x80) {
            if (utf8[in] != cp932[out]) {
                return false;
            }
            ++in;
            ++out;
            continue;
        }
        const Utf8Character character = CharacterOf(utf8, in);
        if (character.length == 0 || out + length > cp932.size()) {
            return false;
        }
        const auto lead = static_cast<unsigned char>(cp932[out]);
        const auto last = static_cast<unsigned char>(cp932[out + length - 1]);
        each(character.code, static_cast<std::uint16_t>(length == 2 ? lead << 8 | last : lead));
        in += character.length;
        out += length;
    }
    return in == utf8.size() && out == cp932.size();
}

} // namespace

void KnownCharacters::Learn(char16_t character, std::uint16_t bytes)
{
    auto& page = pages_[character >> 8];
    if (!page) {
        page = std::make_unique<Page>();
    }
    (*page)[character & 0xFF] = bytes;
}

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

// A text whose characters were all seen before is made from the known
// characters' bytes alone; the first text with a new character goes through
// iconv and the check back, and teaches its characters.
std::expected<void, TextFault> Cp932Encoder::Append(std::string_view utf8, std::string& out)
{
    if (AppendKnown(utf8, out)) {
        return {};
    }
    const std::size_t start = out.size();
    if (auto converted = to_.Append(utf8, out); !converted) {
        return converted;
    }
    const std::string_view cp932 = std::string_view(out).substr(start);
    check_.clear();
    if (back_.Append(cp932, check_) && check_ == utf8) {
        Learn(utf8, cp932);
        return {};
    }
    out.resize(start);
    return FirstChangedCharacter(utf8);
}

// No character takes more bytes in code page 932 than in UTF-8, so the
// text's own length is room enough.
bool Cp932Encoder::AppendKnown(std::string_view utf8, std::string& out) const
{
    const std::size_t start = out.size();
    bool known = true;
    out.resize_and_overwrite(start + utf8.size(), [&](char* data, std::size_t) {
        char* at = data + start;
        for (std::size_t i = 0; i < utf8.size();) {
            if (static_cast<unsigned char>(utf8[i]) < 0x80) {
                *at++ = utf8[i++];
                continue;
            }
            const Utf8Character character = CharacterOf(utf8, i);
            const std::uint16_t bytes = character.length == 0 ? 0 : known_.Find(character.code);
            if (bytes == 0) {
                known = false;
                return start;
            }
            if (bytes > 0xFF) {
                *at++ = static_cast<char>(bytes >> 8);
            }
            *at++ = static_cast<char>(bytes & 0xFF);
            i += character.length;
        }
        return static_cast<std::size_t>(at - data);
    });
    return known;
}

// Only a text whose characters pair up one for one teaches them: where
// they would not, no byte of the text could be told apart as a character's.
void Cp932Encoder::Learn(std::string_view utf8, std::string_view cp932)
{
    if (PairCharacters(utf8, cp932, [](char16_t, std::uint16_t) {})) {
        PairCharacters(
            utf8, cp932, [this](char16_t character, std::uint16_t bytes) { known_.Learn(character, bytes); });
    }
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
