#include "atomic_write.h"

#include <cerrno>
#include <random>

namespace {

constexpr std::string_view TemporarySuffix = ".tmp";
constexpr std::size_t WriteChunk = 16 * 1024;

// Hidden, and ending like no ledger file, so one left behind by a power cut
// is never offered as a ledger.
std::string TemporaryName(const std::string& fileName)
{
    static constexpr char Digits[] = "0123456789abcdef";
    std::random_device random;
    std::string name = "." + fileName + ".";
    for (int i = 0; i < 8; ++i) {
        name += Digits[random() % 16];
    }
    name += TemporarySuffix;
    return name;
}

std::expected<std::pair<std::FILE*, std::filesystem::path>, int> CreateTemporary(
    FileOps& ops, const std::filesystem::path& folder, const std::string& fileName)
{
    for (int attempt = 0;; ++attempt) {
        std::filesystem::path path = folder / TemporaryName(fileName);
        auto file = ops.Create(path);
        if (file) {
            return std::pair { *file, std::move(path) };
        }
        if (file.error() != EEXIST || attempt == 8) {
            return std::unexpected(file.error());
        }
    }
}

SystemResult WriteAll(FileOps& ops, std::FILE* file, std::string_view bytes)
{
    for (std::size_t at = 0; at < bytes.size(); at += WriteChunk) {
        if (auto written = ops.Write(file, bytes.substr(at, WriteChunk)); !written) {
            return written;
        }
    }
    if (auto flushed = ops.Flush(file); !flushed) {
        return flushed;
    }
    return ops.Sync(file);
}

} // namespace

SystemResult ReplaceFile(
    FileOps& ops, const std::filesystem::path& folder, const std::string& fileName, std::string_view bytes)
{
    auto created = CreateTemporary(ops, folder, fileName);
    if (!created) {
        return std::unexpected(created.error());
    }
    auto [file, temporary] = std::move(*created);
    SystemResult result = WriteAll(ops, file, bytes);
    if (!result) {
        (void)ops.Close(file);
    } else {
        result = ops.Close(file);
    }
    if (result) {
        result = ops.Rename(temporary, folder / fileName);
    }
    if (!result) {
        ops.Remove(temporary);
        return result;
    }
    ops.SyncFolder(folder);
    return {};
}
