#include "stored_file.h"

#include "atomic_write.h"
#include "disk_name.h"
#include "whole_file.h"

std::expected<void, FileError> StoreFile(
    FileOps& ops, const std::filesystem::path& folder, const std::string& fileName, std::string_view bytes)
{
    if (auto replaced = ReplaceFile(ops, folder, DiskFileName(folder, fileName), bytes); !replaced) {
        return std::unexpected(SaveFailure(fileName, SystemReason(replaced.error())));
    }
    return {};
}

std::expected<std::string, FileError> LoadFile(const std::filesystem::path& folder, const std::string& fileName)
{
    auto bytes = ReadWholeFile(folder / DiskFileName(folder, fileName));
    if (!bytes) {
        return std::unexpected(ReadFailure(fileName, SystemReason(bytes.error())));
    }
    return std::move(*bytes);
}
