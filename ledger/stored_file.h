// Moving one file's bytes between disk and memory with the user's message
// ready for each failure: the file modules encode and decode, this writes
// and reads.
#pragma once

#include "file_error.h"
#include "file_ops.h"

#include <expected>
#include <filesystem>
#include <string>
#include <string_view>

// Replaces folder/fileName with bytes atomically: on failure the old file is
// as it was and no temporary file is left. Both find a file kept under its
// code page 932 name (DiskFileName); fileName names it in the messages.
std::expected<void, FileError> StoreFile(
    FileOps& ops, const std::filesystem::path& folder, const std::string& fileName, std::string_view bytes);

std::expected<std::string, FileError> LoadFile(const std::filesystem::path& folder, const std::string& fileName);
