// Reading a whole file into memory, so that parsing it is a separate step
// that works on bytes alone. Only a regular file of a sane size is read: a
// pipe or a device named like a ledger would hang the program or never end,
// and a ledger is far smaller than the cap.
#pragma once

#include "file_stamp.h"

#include <cstdint>
#include <expected>
#include <filesystem>
#include <string>

// A full year with long memos is well under 2 MiB.
inline constexpr std::uint64_t LargestReadableFile = 64 * 1024 * 1024;

struct WholeFileError {
    enum class Kind { System, Folder, Pipe, Device, Socket, TooLarge };
    Kind kind = Kind::System;
    int error = 0; // the errno value of a System failure
};

struct WholeFile {
    std::string bytes;
    FileStamp stamp;
};

// Follows links, never blocks on opening, and reads no more than the cap
// whatever size the file claims.
std::expected<WholeFile, WholeFileError> ReadWholeFile(const std::filesystem::path& path);
