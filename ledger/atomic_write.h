// Replacing a file so that a crash, a full disk or a failed step at any point
// leaves either the old file or the new one, each whole: the bytes go into a
// new file in the same folder, are flushed and synced, and only then is that
// file renamed over the old one.
#pragma once

#include "file_ops.h"

#include <expected>
#include <filesystem>
#include <string>
#include <string_view>

// Returns the errno value of the step that failed; the temporary file is
// gone again and the old file untouched.
SystemResult ReplaceFile(
    FileOps& ops, const std::filesystem::path& folder, const std::string& fileName, std::string_view bytes);
