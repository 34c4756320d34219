#include "stored_file.h"

#include "disk_name.h"
#include "whole_file.h"

#include <sys/stat.h>

namespace {

bool RegularFileAt(const std::filesystem::path& file)
{
    struct stat status { };
    return stat(file.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

FileError FailureBeside(const std::filesystem::path& target, const std::string& fileName, std::string_view reason)
{
    FileError error = UnsavedFile(fileName, reason);
    if (RegularFileAt(target)) {
        NoteOldFileKept(error);
    }
    return error;
}

// Where this program's saves of the file may have left temporary files:
// beside the file the name finally stands for, and, for a link, beside the
// link, where saves put them before links were followed.
void RemoveStaleTemporariesOf(const std::filesystem::path& file, const std::filesystem::path& target)
{
    RemoveStaleTemporaries(target.parent_path(), target.filename().string());
    if (target != file) {
        RemoveStaleTemporaries(file.parent_path(), file.filename().string());
    }
}

} // namespace

FileError SaveFailureOf(const std::filesystem::path& folder, FileError unsaved, const std::string& fileName)
{
    if (RegularFileAt(folder / DiskFileName(folder, fileName))) {
        NoteOldFileKept(unsaved);
    }
    return unsaved;
}

std::expected<StagedFile, FileError> StageFile(
    FileOps& ops, const std::filesystem::path& folder, const std::string& fileName, std::string_view bytes)
{
    const std::filesystem::path file = folder / DiskFileName(folder, fileName);
    auto target = FinalTarget(file);
    if (!target) {
        return std::unexpected(UnsavedFile(fileName, SystemReason(target.error())));
    }
    RemoveStaleTemporariesOf(file, *target);
    if (WriteProtected(*target)) {
        return std::unexpected(FailureBeside(*target, fileName, WriteProtectedReason()));
    }
    auto written = WriteReplacement(ops, *target, bytes);
    if (!written) {
        return std::unexpected(FailureBeside(*target, fileName, SystemReason(written.error())));
    }
    return StagedFile { fileName, file, std::move(written->replacement), written->stream };
}

std::expected<void, FileError> SyncStagedFile(FileOps& ops, StagedFile& staged)
{
    if (staged.unsynced == nullptr) {
        return {};
    }
    const SystemResult synced = SyncReplacement(ops, { staged.unsynced, staged.replacement });
    staged.unsynced = nullptr;
    if (!synced) {
        return std::unexpected(FailureBeside(staged.replacement.target, staged.fileName, SystemReason(synced.error())));
    }
    return {};
}

std::expected<void, FileError> CommitFile(FileOps& ops, const StagedFile& staged)
{
    if (auto committed = CommitReplacement(ops, staged.replacement); !committed) {
        return std::unexpected(
            FailureBeside(staged.replacement.target, staged.fileName, SystemReason(committed.error())));
    }
    return {};
}

std::filesystem::path FolderOf(const StagedFile& staged)
{
    return staged.replacement.target.parent_path();
}

void DropFile(FileOps& ops, StagedFile& staged)
{
    if (staged.unsynced != nullptr) {
        AbandonReplacement(ops, UnsyncedReplacement { staged.unsynced, staged.replacement });
        staged.unsynced = nullptr;
        return;
    }
    AbandonReplacement(ops, staged.replacement);
}

std::expected<void, FileError> StoreFile(
    FileOps& ops, const std::filesystem::path& folder, const std::string& fileName, std::string_view bytes)
{
    auto staged = StageFile(ops, folder, fileName, bytes);
    if (!staged) {
        return std::unexpected(staged.error());
    }
    if (auto synced = SyncStagedFile(ops, *staged); !synced) {
        return synced;
    }
    if (auto committed = CommitFile(ops, *staged); !committed) {
        return std::unexpected(committed.error());
    }
    // Only a synced folder keeps the new name after a power cut.
    ops.SyncFolder(FolderOf(*staged));
    return {};
}

std::expected<std::string, FileError> LoadFile(
    const std::filesystem::path& folder, const std::string& fileName, FileStamp& stamp)
{
    const std::filesystem::path file = folder / DiskFileName(folder, fileName);
    if (auto target = FinalTarget(file)) {
        RemoveStaleTemporariesOf(file, *target);
    }
    auto read = ReadWholeFile(file);
    if (!read) {
        return std::unexpected(ReadFailure(fileName, ReadReason(read.error())));
    }
    stamp = std::move(read->stamp);
    return std::move(read->bytes);
}

std::expected<std::string, FileError> LoadFile(const std::filesystem::path& folder, const std::string& fileName)
{
    FileStamp ignored;
    return LoadFile(folder, fileName, ignored);
}
