// The messages a failed read or save shows the user, in a box titled
// "エラー": which file, and why, in words a household user can act on.
#pragma once

#include "record.h"
#include "whole_file.h"

#include <string>
#include <string_view>

struct FileError {
    std::string message;
};

FileError ReadFailure(std::string_view fileName, std::string_view reason);
FileError SaveFailure(std::string_view fileName, std::string_view reason);

// A failed save says that the old file is still there only where it is: a
// new ledger's first save, or a folder that has gone, has no old file.
FileError UnsavedFile(std::string_view fileName, std::string_view reason);
void NoteOldFileKept(FileError& error);

// Why a file was not read: the errno value of a failed open or read, or a
// file that is not a regular file or is far larger than any ledger.
std::string ReadReason(const WholeFileError& error);

// Why a file that the user made read-only is not replaced.
std::string WriteProtectedReason();

// The reason for an errno value of a failed open, read or write.
std::string SystemReason(int error);

// The reason for a record that could not be read; place says which data the
// item belongs to ("3月5日のデータ").
std::string RecordReason(std::string_view place, const ReadError& error);

// The reason for an item that could not be written; place names the text or
// amount that holds it ("3月5日のメモ").
std::string WriteReason(std::string_view place, const WriteFault& fault);
