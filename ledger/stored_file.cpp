/*
 * Saves go through a staged replacement: StageFile resolves links and prepares the new bytes,
 * CommitFile puts them in place, and SyncFolderOf follows a successful commit. StoreFile runs
 * these three in that order for a single file, while DropFile abandons a staged file instead of
 * committing it. Loading reads the whole file and hands back its bytes with a stamp. Failures come
 * back as a FileError built around the file name and a reason.
 */
#include "stored_file.h"

#include "whole_file.h"

#include <sys/stat.h>

namespace {

bool RegularFileAt(const std::filesystem::path& file)
{
    struct stat status { };
    // stat follows links, so a link to a regular file counts, while a dangling link, a folder or
    // any stat failure gives false.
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
    // For a link a.dat to /data/b.dat, the first call looks in /data for b.dat's leftovers and
    // this one beside the link for a.dat's. Without a link the paths match and one pass is enough.
    if (target != file) {
        RemoveStaleTemporaries(file.parent_path(), file.filename().string());
    }
}

} // namespace

FileError SaveFailureOf(const std::filesystem::path& folder, FileError unsaved, const std::string& fileName)
{
    if (RegularFileAt(folder / fileName)) {
        NoteOldFileKept(unsaved);
    }
    return unsaved;
}

std::expected<StagedFile, FileError> StageFile(
    FileOps& ops, const std::filesystem::path& folder, const std::string& fileName, std::string_view bytes)
{
    const std::filesystem::path file = folder / fileName;
    auto target = FinalTarget(file);
    if (!target) {
        // With no resolved target there is nothing to look for on disk, so this message carries no
        // note about an old file.
        return std::unexpected(UnsavedFile(fileName, SystemReason(target.error())));
    }
    RemoveStaleTemporariesOf(file, *target);
    if (WriteProtected(*target)) {
        return std::unexpected(FailureBeside(*target, fileName, WriteProtectedReason()));
    }
    auto prepared = PrepareReplacement(ops, *target, bytes);
    if (!prepared) {
        return std::unexpected(FailureBeside(*target, fileName, SystemReason(prepared.error())));
    }
    return StagedFile { fileName, file, std::move(*prepared) };
}

std::expected<void, FileError> CommitFile(FileOps& ops, const StagedFile& staged)
{
    if (auto committed = CommitReplacement(ops, staged.replacement); !committed) {
        return std::unexpected(
            FailureBeside(staged.replacement.target, staged.fileName, SystemReason(committed.error())));
    }
    return {};
}

FileStamp SyncFolderOf(FileOps& ops, const StagedFile& staged)
{
    // The rename happens in the target's folder, which for a link may differ from the folder
    // holding the link.
    ops.SyncFolder(staged.replacement.target.parent_path());
    return StampOfFile(staged.file);
}

void DropFile(FileOps& ops, const StagedFile& staged)
{
    AbandonReplacement(ops, staged.replacement);
}

std::expected<void, FileError> StoreFile(
    FileOps& ops, const std::filesystem::path& folder, const std::string& fileName, std::string_view bytes)
{
    auto staged = StageFile(ops, folder, fileName, bytes);
    if (!staged) {
        return std::unexpected(staged.error());
    }
    if (auto committed = CommitFile(ops, *staged); !committed) {
        return std::unexpected(committed.error());
    }
    SyncFolderOf(ops, *staged);
    return {};
}

std::expected<std::string, FileError> LoadFile(
    const std::filesystem::path& folder, const std::string& fileName, FileStamp& stamp)
{
    const std::filesystem::path file = folder / fileName;
    // An unresolvable name only skips the cleanup; the read below decides whether loading fails.
    if (auto target = FinalTarget(file)) {
        RemoveStaleTemporariesOf(file, *target);
    }
    auto read = ReadWholeFile(file);
    if (!read) {
        return std::unexpected(ReadFailure(fileName, ReadReason(read.error())));
    }
    // Assigned only after a successful read, so a failed load leaves the caller's stamp unchanged.
    stamp = std::move(read->stamp);
    return std::move(read->bytes);
}

std::expected<std::string, FileError> LoadFile(const std::filesystem::path& folder, const std::string& fileName)
{
    FileStamp ignored;
    return LoadFile(folder, fileName, ignored);
}
