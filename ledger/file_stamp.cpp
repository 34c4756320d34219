/*
 * Takes a file's identity, size and time from its stat data and compares them with an earlier
 * stamp. An empty name marks a stamp that could not be taken, which the comparison counts as
 * unchanged.
 */
#include "file_stamp.h"

#include <sys/stat.h>

namespace {

FileStamp FromStatus(const struct stat& status, const std::filesystem::path& file)
{
    FileStamp stamp;
    stamp.file = file;
    stamp.device = static_cast<std::uint64_t>(status.st_dev);
    stamp.inode = static_cast<std::uint64_t>(status.st_ino);
    stamp.size = static_cast<std::uint64_t>(status.st_size);
    // Seconds and nanoseconds in one number: 2 s and 5 ns give 2,000,000,005.
    stamp.modifiedNs = static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec;
    return stamp;
}

} // namespace

FileStamp StampOfOpenFile(int fd, const std::filesystem::path& file)
{
    struct stat status { };
    if (fstat(fd, &status) != 0) {
        return {};
    }
    return FromStatus(status, file);
}

FileStamp StampOfFile(const std::filesystem::path& file)
{
    struct stat status { };
    if (stat(file.c_str(), &status) != 0) {
        return {};
    }
    return FromStatus(status, file);
}

bool ChangedSince(const FileStamp& recorded, const std::filesystem::path& file)
{
    if (recorded.file.empty() || recorded.file != file) {
        return false;
    }
    const FileStamp now = StampOfFile(file);
    // The names already match here, so a difference lies in device, inode, size or time.
    return !now.file.empty() && now != recorded;
}
