// The messages a failed read or save shows the user, in a box titled
// "エラー": which file, and why, in words a household user can act on.
#pragma once

#include "record.h"

#include <string>
#include <string_view>

struct FileError {
    std::string message;
};

FileError ReadFailure(std::string_view fileName, std::string_view reason);
FileError SaveFailure(std::string_view fileName, std::string_view reason);

// The reason for an errno value of a failed open, read or write.
std::string SystemReason(int error);

// The reason for a record that could not be read; place says which data the
// item belongs to ("3月5日のデータ").
std::string RecordReason(std::string_view place, const ReadError& error);

// The reason for an item that could not be written; place names the text or
// amount that holds it ("3月5日のメモ").
std::string WriteReason(std::string_view place, const WriteFault& fault);
