// The system calls a save is made of, behind one interface: the program uses
// SystemFileOps(), and tests put in their own to make any single step fail
// the way a full disk or a pulled drive would. A failed call gives the errno
// value of the failure.
#pragma once

#include <cstdint>
#include <cstdio>
#include <expected>
#include <filesystem>
#include <optional>
#include <string_view>

using SystemResult = std::expected<void, int>;

class FileOps {
public:
    virtual ~FileOps() = default;
    // Creates a new file that must not exist yet, with the given permission
    // bits, or without them as the user's umask makes any new file.
    virtual std::expected<std::FILE*, int> Create(
        const std::filesystem::path& path, std::optional<std::filesystem::perms> permissions)
        = 0;
    virtual SystemResult Write(std::FILE* file, std::string_view bytes) = 0;
    virtual SystemResult Flush(std::FILE* file) = 0;
    virtual SystemResult Sync(std::FILE* file) = 0;
    // Opens a regular file that is already there, and is no link nor one of
    // several names of its data, for writing over its bytes from the start;
    // ENOENT, ELOOP, EMLINK or the like where there is no such file.
    virtual std::expected<std::FILE*, int> Overwrite(const std::filesystem::path& path);
    // Ends a file opened by Overwrite after the bytes written to it.
    virtual SystemResult EndHere(std::FILE* file);
    // Sync for a file whose data alone must last: its size and where its
    // bytes are, not its times.
    virtual SystemResult SyncData(std::FILE* file);
    // Starts writing the file's data to the disk without waiting for it, so
    // that several files written in turn go to the disk together and the
    // Sync of each that follows finds little left to wait for.
    virtual void StartSync(std::FILE* file);
    virtual SystemResult Close(std::FILE* file) = 0;
    virtual SystemResult Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    // Gives the file from a second name, to; EEXIST where to is taken.
    virtual SystemResult Link(const std::filesystem::path& from, const std::filesystem::path& to);
    // Swaps the names of two files of one folder in one step, so that each
    // name always stands for one of them; EINVAL or the like where the file
    // system cannot.
    virtual SystemResult Swap(const std::filesystem::path& first, const std::filesystem::path& second);
    virtual void Remove(const std::filesystem::path& path) = 0;
    // Makes a rename durable; the new file is already in place when it runs.
    virtual void SyncFolder(const std::filesystem::path& folder) = 0;
    // Makes the new, empty file share the data of from on disk, as a
    // copy-on-write file system does (btrfs, XFS): nothing is written and no
    // room is taken. EOPNOTSUPP, EXDEV or the like where it cannot.
    virtual SystemResult Clone(std::FILE* file, const std::filesystem::path& from);
    // Fills the new, empty file with the bytes of the regular file from,
    // copied by the kernel where it can (copy_file_range), so that they never
    // pass through the program; else read and written in turn.
    virtual SystemResult Copy(std::FILE* file, const std::filesystem::path& from);
    // The bytes the user may still write on the file system of folder.
    virtual std::expected<std::uintmax_t, int> FreeSpace(const std::filesystem::path& folder);
};

FileOps& SystemFileOps();
