#include "file_ops.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

std::unexpected<int> LastError()
{
    // An error of 0 would read as success, so EIO stands in for it.
    return std::unexpected(errno != 0 ? errno : EIO);
}

// The rest of source from where it stands, through the program's memory:
// for a kernel or file system that cannot copy between the two files.
SystemResult CopyThroughMemory(int source, int target)
{
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t read = ::read(source, buffer, sizeof buffer);
        if (read < 0 && errno == EINTR) {
            continue;
        }
        if (read <= 0) {
            return read == 0 ? SystemResult {} : LastError();
        }
        for (ssize_t done = 0; done < read;) {
            const ssize_t written = ::write(target, buffer + done, static_cast<std::size_t>(read - done));
            if (written < 0 && errno != EINTR) {
                return LastError();
            }
            done += std::max<ssize_t>(written, 0);
        }
    }
}

SystemResult CopyBytes(int source, int target)
{
    for (;;) {
        const ssize_t copied = copy_file_range(source, nullptr, target, nullptr, 1 << 30, 0);
        if (copied == 0) {
            return {};
        }
        if (copied > 0 || errno == EINTR) {
            continue;
        }
        // Both offsets stand after what was copied, so the slow way goes on
        // from there.
        if (errno == ENOSYS || errno == EXDEV || errno == EINVAL || errno == EOPNOTSUPP) {
            return CopyThroughMemory(source, target);
        }
        return LastError();
    }
}

class PosixFileOps : public FileOps {
public:
    std::expected<std::FILE*, int> Create(
        const std::filesystem::path& path, std::optional<std::filesystem::perms> permissions) override
    {
        // Without given bits, mode 0666 less the umask, as any file the
        // user's programs create. Given bits are set exactly once the file
        // exists, so it is never open to more users than the file it
        // replaces, not even before its first byte.
        const auto mode = permissions ? static_cast<mode_t>(*permissions) & 0777 : 0666;
        // O_EXCL fails with EEXIST rather than open a file that is already there.
        const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd < 0) {
            return LastError();
        }
        // The umask cuts the bits given to open: 0664 under umask 022 becomes 0644, and fchmod
        // restores 0664.
        if (permissions && fchmod(fd, mode) != 0) {
            // Saved first, since close and unlink can overwrite errno.
            const int error = errno;
            close(fd);
            unlink(path.c_str());
            return std::unexpected(error);
        }
        std::FILE* file = fdopen(fd, "wb");
        if (file == nullptr) {
            const int error = errno;
            close(fd);
            unlink(path.c_str());
            return std::unexpected(error);
        }
        return file;
    }

    SystemResult Write(std::FILE* file, std::string_view bytes) override
    {
        if (std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) {
            return LastError();
        }
        return {};
    }

    SystemResult Flush(std::FILE* file) override
    {
        if (std::fflush(file) != 0) {
            return LastError();
        }
        return {};
    }

    SystemResult Sync(std::FILE* file) override
    {
        if (fsync(fileno(file)) != 0) {
            return LastError();
        }
        return {};
    }

    SystemResult SyncData(std::FILE* file) override
    {
        if (fdatasync(fileno(file)) != 0) {
            return LastError();
        }
        return {};
    }

    SystemResult Close(std::FILE* file) override
    {
        // fclose also closes the descriptor, and the stream is gone even when it fails, so file
        // must not be used again.
        if (std::fclose(file) != 0) {
            return LastError();
        }
        return {};
    }

    SystemResult Rename(const std::filesystem::path& from, const std::filesystem::path& to) override
    {
        if (std::rename(from.c_str(), to.c_str()) != 0) {
            return LastError();
        }
        return {};
    }

    void Remove(const std::filesystem::path& path) override
    {
        unlink(path.c_str());
    }

    void SyncFolder(const std::filesystem::path& folder) override
    {
        // An empty folder path means the current directory.
        const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd >= 0) {
            fsync(fd);
            close(fd);
        }
    }
};

} // namespace

void FileOps::StartSync(std::FILE* file)
{
    // A hint only: whatever fails here fails again in the Sync that follows,
    // which is what the save relies on.
    (void)sync_file_range(fileno(file), 0, 0, SYNC_FILE_RANGE_WRITE);
}

std::expected<std::FILE*, int> FileOps::Overwrite(const std::filesystem::path& path)
{
    // Without blocking, so that a pipe put under the name is never waited
    // on; what was opened is then told apart by fstat.
    const int fd = open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        return LastError();
    }
    struct stat status { };
    const int error = fstat(fd, &status) != 0 ? errno
        : !S_ISREG(status.st_mode)            ? EINVAL
        : status.st_nlink != 1                ? EMLINK
                                              : 0;
    if (error != 0) {
        close(fd);
        return std::unexpected(error);
    }
    std::FILE* file = fdopen(fd, "wb");
    if (file == nullptr) {
        const int failed = errno;
        close(fd);
        return std::unexpected(failed);
    }
    return file;
}

SystemResult FileOps::EndHere(std::FILE* file)
{
    // Cutting a file costs the file system more than asking its size, and
    // the bytes written over it are mostly as many as before.
    const off_t end = ftello(file);
    struct stat status { };
    if (end < 0 || std::fflush(file) != 0 || fstat(fileno(file), &status) != 0
        || (status.st_size > end && ftruncate(fileno(file), end) != 0)) {
        return LastError();
    }
    return {};
}

SystemResult FileOps::SyncData(std::FILE* file)
{
    return Sync(file);
}

SystemResult FileOps::Clone(std::FILE* file, const std::filesystem::path& from)
{
    const int source = open(from.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (source < 0) {
        return LastError();
    }
    const int cloned = ioctl(fileno(file), FICLONE, source);
    const int error = errno;
    close(source);
    if (cloned != 0) {
        return std::unexpected(error != 0 ? error : EIO);
    }
    return {};
}

SystemResult FileOps::Copy(std::FILE* file, const std::filesystem::path& from)
{
    if (std::fflush(file) != 0) {
        return LastError();
    }
    const int source = open(from.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (source < 0) {
        return LastError();
    }
    struct stat status { };
    SystemResult copied;
    if (fstat(source, &status) != 0) {
        copied = LastError();
    } else if (!S_ISREG(status.st_mode)) {
        copied = std::unexpected(EINVAL);
    } else {
        copied = CopyBytes(source, fileno(file));
    }
    close(source);
    return copied;
}

SystemResult FileOps::Link(const std::filesystem::path& from, const std::filesystem::path& to)
{
    if (link(from.c_str(), to.c_str()) != 0) {
        return LastError();
    }
    return {};
}

SystemResult FileOps::Swap(const std::filesystem::path& first, const std::filesystem::path& second)
{
    if (renameat2(AT_FDCWD, first.c_str(), AT_FDCWD, second.c_str(), RENAME_EXCHANGE) != 0) {
        return LastError();
    }
    return {};
}

std::expected<std::uintmax_t, int> FileOps::FreeSpace(const std::filesystem::path& folder)
{
    struct statvfs status { };
    if (statvfs(folder.empty() ? "." : folder.c_str(), &status) != 0) {
        return LastError();
    }
    return static_cast<std::uintmax_t>(status.f_bavail) * status.f_frsize;
}

FileOps& SystemFileOps()
{
    static PosixFileOps ops;
    return ops;
}
