// Moving one file's bytes between disk and memory with the user's message
// ready for each failure: the file modules encode and decode, this writes
// and reads. Both directions first remove what a killed save of the same
// file left behind, and both find a file kept under its code page 932 name
// (DiskFileName); fileName names the file in the messages.
#pragma once

#include "atomic_write.h"
#include "file_error.h"
#include "file_ops.h"
#include "file_stamp.h"
#include "kept_places.h"

#include <expected>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// A new file written beside the one it is to replace, not yet renamed over
// it. Until SyncStagedFile has waited for its bytes to reach the disk, its
// stream is open.
struct StagedFile {
    std::string fileName;
    std::filesystem::path file; // folder / fileName, as the stamps name it
    Replacement replacement;
    std::FILE* unsynced = nullptr;
};

// Prepares the replacement of folder/fileName, through a link to the file it
// points at; a read-only file is refused. On failure nothing is left.
std::expected<StagedFile, FileError> StageFile(
    FileOps& ops, const std::filesystem::path& folder, const std::string& fileName, std::string_view bytes);

// The same in steps, for a save of several files: each is located, then
// what killed saves left beside them all is removed with one listing of
// each folder, then each is staged.
struct LocatedFile {
    std::string fileName;
    std::filesystem::path file; // folder / the name on disk
    std::filesystem::path target; // the file it finally stands for
};
std::expected<LocatedFile, FileError> LocateFile(const std::filesystem::path& folder, const std::string& fileName);
void RemoveStaleTemporariesOf(const std::vector<LocatedFile>& files);
std::expected<StagedFile, FileError> StageLocatedFile(FileOps& ops, const LocatedFile& located, std::string_view bytes);
// Waits for the staged bytes to be on the disk, which they must be before
// the rename that puts them in place; on failure the staged file is gone.
std::expected<void, FileError> SyncStagedFile(FileOps& ops, StagedFile& staged);

// Puts a synced staged file in place; on failure the old file is as it
// was. The rename lasts once the folder of the file it replaced is synced.
std::expected<void, FileError> CommitFile(FileOps& ops, const StagedFile& staged);
// The same, keeping the old file at place (kept_places.h).
std::expected<void, FileError> CommitFile(FileOps& ops, const StagedFile& staged, KeptPlaces& keep, KeptPlace& place);
std::filesystem::path FolderOf(const StagedFile& staged);
void DropFile(FileOps& ops, StagedFile& staged);

// Replaces folder/fileName with bytes atomically: on failure the old file is
// as it was and no temporary file is left.
std::expected<void, FileError> StoreFile(
    FileOps& ops, const std::filesystem::path& folder, const std::string& fileName, std::string_view bytes);

// A save of folder/fileName that failed before touching it: the message
// says the old file is kept where there is one.
FileError SaveFailureOf(const std::filesystem::path& folder, FileError unsaved, const std::string& fileName);

std::expected<std::string, FileError> LoadFile(const std::filesystem::path& folder, const std::string& fileName);
// Also gives the stamp of the file as it was read.
std::expected<std::string, FileError> LoadFile(
    const std::filesystem::path& folder, const std::string& fileName, FileStamp& stamp);
