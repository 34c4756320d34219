// The text of a ledger file as the readers take it. The files are code page
// 932; a file another editor saved in UTF-8 is told apart and read as it is
// written, and one with a byte-order mark (which announces an encoding
// outright) is refused with the encoding it announces.
#pragma once

#include "record.h"

#include <expected>
#include <string>
#include <string_view>
#include <vector>

enum class FileCoding { Cp932, Utf8 };

class FileText {
public:
    // Refuses a file that starts with a byte-order mark; the error is the
    // reason for the message. bytes must outlive the FileText.
    static std::expected<FileText, std::string> Of(std::string_view bytes);

    // What the file was written in.
    FileCoding Coding() const
    {
        return coding_;
    }

    // The bytes to read, and how the reader is to take their strings. The
    // numbers, commas, quotes and line ends of code page 932 are ASCII and
    // no second byte of a character is one of them, so a code page 932 file
    // is read as it stands and the reader converts each string as it takes
    // it, naming the place of bytes that are no character.
    std::string_view Text() const
    {
        return original_;
    }
    TextBytes Bytes() const
    {
        return coding_ == FileCoding::Utf8 ? TextBytes::Utf8 : TextBytes::Cp932;
    }

private:
    FileCoding coding_ = FileCoding::Cp932;
    std::string_view original_;
};

// Whether text is well-formed UTF-8: no overlong forms, no surrogates,
// nothing past U+10FFFF.
bool IsUtf8(std::string_view text);

// The note shown once a ledger has been read of which these files were
// written in UTF-8.
std::string ReadAsUtf8Notice(const std::vector<std::string>& fileNames);
