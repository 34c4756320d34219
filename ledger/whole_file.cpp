#include "whole_file.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

WholeFileError SystemFailure(int error)
{
    return WholeFileError { WholeFileError::Kind::System, error != 0 ? error : EIO };
}

class Descriptor {
public:
    explicit Descriptor(int fd)
        : fd_(fd)
    {
    }
    ~Descriptor()
    {
        if (fd_ >= 0) {
            close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const
    {
        return fd_;
    }

private:
    int fd_;
};

std::expected<void, WholeFileError> CheckKind(const struct stat& status)
{
    const auto refuse = [](WholeFileError::Kind kind) { return std::unexpected(WholeFileError { kind, 0 }); };
    switch (status.st_mode & S_IFMT) {
    case S_IFREG:
        break;
    case S_IFDIR:
        return refuse(WholeFileError::Kind::Folder);
    case S_IFIFO:
        return refuse(WholeFileError::Kind::Pipe);
    case S_IFSOCK:
        return refuse(WholeFileError::Kind::Socket);
    default:
        return refuse(WholeFileError::Kind::Device);
    }
    if (static_cast<std::uint64_t>(status.st_size) > LargestReadableFile) {
        return refuse(WholeFileError::Kind::TooLarge);
    }
    return {};
}

// The file may grow while it is read, so the cap holds for what arrives, not
// for the size it claimed at the start.
std::expected<std::string, WholeFileError> ReadAll(int fd)
{
    std::string bytes;
    char buffer[64 * 1024];
    while (true) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return std::unexpected(SystemFailure(errno));
        }
        if (got == 0) {
            return bytes;
        }
        if (bytes.size() + static_cast<std::size_t>(got) > LargestReadableFile) {
            return std::unexpected(WholeFileError { WholeFileError::Kind::TooLarge, 0 });
        }
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
}

// A socket cannot be opened at all (ENXIO); saying what it is helps more
// than the number.
WholeFileError OpenFailure(const std::filesystem::path& path, int error)
{
    struct stat status { };
    if (stat(path.c_str(), &status) == 0) {
        if (auto kind = CheckKind(status); !kind) {
            return kind.error();
        }
    }
    return SystemFailure(error);
}

} // namespace

std::expected<WholeFile, WholeFileError> ReadWholeFile(const std::filesystem::path& path)
{
    // Opening a FIFO for reading waits for a writer unless it is opened
    // without blocking; what was opened is then told apart by fstat.
    const Descriptor fd(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0) {
        return std::unexpected(OpenFailure(path, errno));
    }
    struct stat status { };
    if (fstat(fd.get(), &status) != 0) {
        return std::unexpected(SystemFailure(errno));
    }
    if (auto kind = CheckKind(status); !kind) {
        return std::unexpected(kind.error());
    }
    // Taken before reading: a writer busy meanwhile leaves the file unlike
    // the stamp, and the next save asks before replacing it.
    FileStamp stamp = StampOfOpenFile(fd.get(), path);
    auto bytes = ReadAll(fd.get());
    if (!bytes) {
        return std::unexpected(bytes.error());
    }
    return WholeFile { std::move(*bytes), std::move(stamp) };
}
