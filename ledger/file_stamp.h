// What a ledger file on disk was when this program last read or wrote it,
// so that a save can tell whether something else (a sync program, a hand
// edit, a copy) has changed it since.
#pragma once

#include <cstdint>
#include <filesystem>

struct FileStamp {
    // The file as the program named it; empty while nothing was recorded.
    std::filesystem::path file;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modifiedNs = 0;

    bool operator==(const FileStamp&) const = default;
};

// The stamp of an open file, and of a named one through any link; a file
// that cannot be looked at gives a stamp with an empty name.
FileStamp StampOfOpenFile(int fd, const std::filesystem::path& file);
FileStamp StampOfFile(const std::filesystem::path& file);

// True when file is the one the stamp was taken of and is there now with
// another size, time or identity. A file the program never read or wrote
// under this name, or one that is gone, has nothing that a save could lose.
bool ChangedSince(const FileStamp& recorded, const std::filesystem::path& file);
