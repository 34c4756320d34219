// Conversion between the model's UTF-8 text and code page 932, the character
// set of every ledger file. Each converter keeps one iconv descriptor open, so
// a file of hundreds of strings pays for opening it once.
#pragma once

#include <array>
#include <cstdint>
#include <expected>
#include <memory>
#include <string>
#include <string_view>

#include <iconv.h>

// Whether text is ASCII alone, whose bytes are the same in UTF-8 and in code
// page 932.
bool IsAscii(std::string_view text);

// The first character that could not be converted, as UTF-8 when it is a
// character at all, and where it starts in the input.
struct TextFault {
    std::string character;
    std::size_t offset = 0;
    bool noConverter = false; // the C library has no CP932 table installed
};

class Cp932Converter {
public:
    Cp932Converter(const char* to, const char* from);
    ~Cp932Converter();
    Cp932Converter(const Cp932Converter&) = delete;
    Cp932Converter& operator=(const Cp932Converter&) = delete;

    // Appends the converted text to out; on failure out is as it was.
    std::expected<void, TextFault> Append(std::string_view in, std::string& out);

private:
    bool Open();
    std::size_t ForeignRunEnd(std::string_view in, std::size_t at) const;
    std::expected<void, TextFault> Convert(std::string_view in, std::size_t from, std::size_t to, std::string& out);

    const char* to_;
    const char* from_;
    iconv_t descriptor_;
    bool tried_ = false;
    std::size_t growth_; // most output bytes one input byte can become
    bool fromCp932_;
};

// The code page 932 bytes of characters beyond ASCII that were converted and
// checked already, by code point. The conversion is the same for a
// character wherever it stands, and a file's memos and names use the same
// few hundred characters again and again.
class KnownCharacters {
public:
    // The character's bytes as one number (a lead byte in the high half), 0
    // while it is unknown.
    std::uint16_t Find(char16_t character) const
    {
        const auto& page = pages_[character >> 8];
        return page ? (*page)[character & 0xFF] : 0;
    }
    void Learn(char16_t character, std::uint16_t bytes);

private:
    using Page = std::array<std::uint16_t, 256>;
    std::array<std::unique_ptr<Page>, 256> pages_;
};

// UTF-8 to code page 932: refuses characters the code page has no place for.
// The C library maps a few such characters onto a neighbour (the yen sign
// onto the backslash, U+301C onto the full-width tilde); those would read
// back as another character, so they are refused as well.
class Cp932Encoder {
public:
    Cp932Encoder();
    std::expected<void, TextFault> Append(std::string_view utf8, std::string& out);

private:
    bool AppendKnown(std::string_view utf8, std::string& out) const;
    void Learn(std::string_view utf8, std::string_view cp932);
    std::expected<void, TextFault> FirstChangedCharacter(std::string_view utf8);

    Cp932Converter to_;
    Cp932Converter back_;
    std::string check_;
    KnownCharacters known_;
};

// Code page 932 to UTF-8: refuses byte sequences that are no character.
class Cp932Decoder : public Cp932Converter {
public:
    Cp932Decoder();
};
