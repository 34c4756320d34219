// Moving one file's bytes between disk and memory with the user's message
// ready for each failure: the file modules encode and decode, this writes
// and reads. Both directions first remove what a killed save of the same
// file left behind.
#pragma once

#include "atomic_write.h"
#include "file_error.h"
#include "file_ops.h"
#include "file_stamp.h"

#include <expected>
#include <filesystem>
#include <string>
#include <string_view>

// A new file written and synced beside the one it is to replace, not yet
// renamed over it.
struct StagedFile {
    std::string fileName;
    std::filesystem::path file; // folder / fileName, as the stamps name it
    Replacement replacement;
};

// Prepares the replacement of folder/fileName, through a link to the file it
// points at; a read-only file is refused. On failure nothing is left.
std::expected<StagedFile, FileError> StageFile(
    FileOps& ops, const std::filesystem::path& folder, const std::string& fileName, std::string_view bytes);

// Puts a staged file in place; on failure the old file is as it was.
// SyncFolderOf then makes the rename lasting and gives the new file's stamp.
std::expected<void, FileError> CommitFile(FileOps& ops, const StagedFile& staged);
FileStamp SyncFolderOf(FileOps& ops, const StagedFile& staged);
void DropFile(FileOps& ops, const StagedFile& staged);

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
