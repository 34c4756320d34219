/*
 * Carries a save through fixed steps: find the path and its link target, clear old temporaries,
 * write the new bytes beside the target, sync them, rename, then sync the folder. StoreFile runs
 * all of them for one file; a save of several files can call the steps itself. A StagedFile
 * carries the state between steps, and its unsynced stream is non-null only until SyncStagedFile
 * or DropFile has dealt with it. System errors are turned into a FileError under the name the
 * caller gave, not the name on disk. LoadFile shares the lookup and the clearing, then reads the
 * file whole.
 */
#include "stored_file.h"

#include "disk_name.h"
#include "whole_file.h"

#include <algorithm>
#include <utility>

#include <sys/stat.h>

namespace {

// stat follows links, so a link to a regular file counts; a dangling link, a folder or a failing
// stat gives false.
bool RegularFileAt(const std::filesystem::path& file)
{
    struct stat status { };
    return stat(file.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

// The note about the old file is added only when one is there, so a failed first save does not
// speak of a file that never existed.
FileError FailureBeside(const std::filesystem::path& target, const std::string& fileName, std::string_view reason)
{
    FileError error = UnsavedFile(fileName, reason);
    if (RegularFileAt(target)) {
        NoteOldFileKept(error);
    }
    return error;
}

// Where this program's saves of a file may have left temporary files:
// beside the file the name finally stands for, and, for a link, beside the
// link, where saves put them before links were followed.
void AddLeftoverPlaces(
    std::vector<std::pair<std::filesystem::path, std::vector<std::string>>>& places, const LocatedFile& located)
{
    const auto add = [&](const std::filesystem::path& file) {
        const std::filesystem::path folder = file.parent_path();
        // Files of one folder share an entry: two files saved side by side give one folder with
        // two names, and so one listing.
        auto place
            = std::ranges::find(places, folder, &std::pair<std::filesystem::path, std::vector<std::string>>::first);
        if (place == places.end()) {
            places.push_back({ folder, {} });
            // push_back may move the elements, which invalidates the old iterator, so it is taken
            // anew.
            place = places.end() - 1;
        }
        place->second.push_back(file.filename().string());
    };
    add(located.target);
    // Where both paths are the same, the name is added once.
    if (located.target != located.file) {
        add(located.file);
    }
}

} // namespace

// Needs only the folder and the name, so it also serves a save that failed before anything was
// located or staged.
FileError SaveFailureOf(const std::filesystem::path& folder, FileError unsaved, const std::string& fileName)
{
    if (RegularFileAt(folder / DiskFileName(folder, fileName))) {
        NoteOldFileKept(unsaved);
    }
    return unsaved;
}

// Keeps both paths: target is what gets replaced, file is the name that was asked for, which may
// be a link.
std::expected<LocatedFile, FileError> LocateFile(const std::filesystem::path& folder, const std::string& fileName)
{
    std::filesystem::path file = folder / DiskFileName(folder, fileName);
    auto target = FinalTarget(file);
    if (!target) {
        return std::unexpected(UnsavedFile(fileName, SystemReason(target.error())));
    }
    return LocatedFile { fileName, std::move(file), std::move(*target) };
}

void RemoveStaleTemporariesOf(const std::vector<LocatedFile>& files)
{
    std::vector<std::pair<std::filesystem::path, std::vector<std::string>>> places;
    for (const LocatedFile& located : files) {
        AddLeftoverPlaces(places, located);
    }
    for (const auto& [folder, fileNames] : places) {
        RemoveStaleTemporaries(folder, fileNames);
    }
}

std::expected<StagedFile, FileError> StageLocatedFile(FileOps& ops, const LocatedFile& located, std::string_view bytes)
{
    // A rename needs write permission on the folder, not on the file it replaces, so without this
    // check a read-only file would be replaced all the same.
    if (WriteProtected(located.target)) {
        return std::unexpected(FailureBeside(located.target, located.fileName, WriteProtectedReason()));
    }
    auto written = WriteReplacement(ops, located.target, bytes);
    if (!written) {
        return std::unexpected(FailureBeside(located.target, located.fileName, SystemReason(written.error())));
    }
    // The open stream passes to the StagedFile, which has no destructor to close it: the caller
    // must go on to SyncStagedFile or DropFile.
    return StagedFile { located.fileName, located.file, std::move(written->replacement), written->stream };
}

std::expected<StagedFile, FileError> StageFile(
    FileOps& ops, const std::filesystem::path& folder, const std::string& fileName, std::string_view bytes)
{
    auto located = LocateFile(folder, fileName);
    if (!located) {
        return std::unexpected(located.error());
    }
    RemoveStaleTemporariesOf({ *located });
    return StageLocatedFile(ops, *located, bytes);
}

std::expected<void, FileError> SyncStagedFile(FileOps& ops, StagedFile& staged)
{
    // Already synced or dropped, so a second call succeeds without doing anything.
    if (staged.unsynced == nullptr) {
        return {};
    }
    const SystemResult synced = SyncReplacement(ops, { staged.unsynced, staged.replacement });
    // Cleared before the result is looked at, so that after a failure too DropFile does not hand
    // the same stream on again.
    staged.unsynced = nullptr;
    if (!synced) {
        return std::unexpected(FailureBeside(staged.replacement.target, staged.fileName, SystemReason(synced.error())));
    }
    return {};
}

// Does not check that the staged file was synced; the caller keeps that order.
std::expected<void, FileError> CommitFile(FileOps& ops, const StagedFile& staged)
{
    if (auto committed = CommitReplacement(ops, staged.replacement); !committed) {
        return std::unexpected(
            FailureBeside(staged.replacement.target, staged.fileName, SystemReason(committed.error())));
    }
    return {};
}

std::expected<void, FileError> CommitFile(FileOps& ops, const StagedFile& staged, KeptPlaces& keep, KeptPlace& place)
{
    if (auto committed = ReplaceKeeping(ops, staged.replacement, keep, place); !committed) {
        return std::unexpected(
            FailureBeside(staged.replacement.target, staged.fileName, SystemReason(committed.error())));
    }
    return {};
}

// The folder of the target, not of the link: where a/x points to b/x, the rename happens in b, and
// b is the folder to sync.
std::filesystem::path FolderOf(const StagedFile& staged)
{
    return staged.replacement.target.parent_path();
}

void DropFile(FileOps& ops, StagedFile& staged)
{
    // While the stream is open it has to be given up along with the file, hence the other
    // overload.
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
    // Renaming before the bytes are on the disk could leave the name on an empty or partial file
    // after a power cut.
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
    // A target that cannot be resolved only skips the clearing; the read below still runs and
    // reports its own reason.
    if (auto target = FinalTarget(file)) {
        RemoveStaleTemporariesOf({ LocatedFile { fileName, file, *target } });
    }
    auto read = ReadWholeFile(file);
    if (!read) {
        return std::unexpected(ReadFailure(fileName, ReadReason(read.error())));
    }
    // Reached only after a successful read, so on failure the caller's stamp is unchanged.
    stamp = std::move(read->stamp);
    // Without the move the bytes would be copied, as they are a member of read and not a local of
    // their own.
    return std::move(read->bytes);
}

std::expected<std::string, FileError> LoadFile(const std::filesystem::path& folder, const std::string& fileName)
{
    FileStamp ignored;
    return LoadFile(folder, fileName, ignored);
}
