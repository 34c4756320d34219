// Reading a whole file into memory, so that parsing it is a separate step
// that works on bytes alone.
#pragma once

#include <expected>
#include <filesystem>
#include <string>

// The errno value on failure; a folder in the file's place gives EISDIR.
std::expected<std::string, int> ReadWholeFile(const std::filesystem::path& path);
