/*
 * Replaces files by way of hidden temporaries. WriteReplacement creates one beside the target,
 * fills it and leaves its stream open; SyncReplacement waits for the disk and closes it;
 * CommitReplacement renames it into place. PrepareReplacement joins the first two steps for a
 * single file. Each step that fails removes its own temporary, and a caller that stops between
 * steps calls the AbandonReplacement for the stage it has reached. The name pattern built here is
 * also how leftovers are recognised later, so building and matching must change together.
 */
#include "atomic_write.h"

#include <algorithm>
#include <cerrno>
#include <random>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::string_view TemporarySuffix = ".tmp";
constexpr std::size_t RandomDigits = 8;
constexpr std::string_view Digits = "0123456789abcdef";
constexpr std::size_t WriteChunk = 16 * 1024;
constexpr int MostLinks = 40; // as the system's own limit on links in a path

// Hidden, and ending like no ledger file, so one left behind by a power cut
// is never offered as a ledger. One draw of the system's randomness gives
// every digit: a draw costs more than the rest of the name.
std::string TemporaryName(const std::string& fileName)
{
    // Each hex digit uses four bits of the draw, so eight digits use up all 32. The name for a.txt
    // may be ".a.txt.1f03c9e2.tmp".
    static_assert(RandomDigits * 4 <= 32);
    thread_local std::random_device random;
    std::uint32_t bits = random();
    std::string name = "." + fileName + ".";
    for (std::size_t i = 0; i < RandomDigits; ++i, bits >>= 4) {
        name += Digits[bits % Digits.size()];
    }
    name += TemporarySuffix;
    return name;
}

bool IsTemporaryOf(const std::string& name, const std::string& fileName)
{
    const std::string prefix = "." + fileName + ".";
    // The exact length is compared first, so that prefix and suffix cannot overlap and the part
    // between them is exactly the random digits.
    if (name.size() != prefix.size() + RandomDigits + TemporarySuffix.size() || !name.starts_with(prefix)
        || !name.ends_with(TemporarySuffix)) {
        return false;
    }
    const std::string_view random = std::string_view(name).substr(prefix.size(), RandomDigits);
    return std::ranges::all_of(random, [](char c) { return Digits.find(c) != std::string_view::npos; });
}

std::optional<std::filesystem::perms> PermissionsOf(const std::filesystem::path& target)
{
    struct stat status { };
    // stat follows links, so the bits are those of the file behind one. Anything missing or not a
    // regular file gives nullopt.
    if (stat(target.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    // The mask keeps the read, write and execute bits and drops set-user-ID, set-group-ID and
    // sticky.
    return static_cast<std::filesystem::perms>(status.st_mode & 0777);
}

std::expected<std::pair<std::FILE*, std::filesystem::path>, int> CreateTemporary(
    FileOps& ops, const std::filesystem::path& target, const std::optional<std::filesystem::perms>& permissions)
{
    // The temporary must be in the target's own folder, as a rename cannot cross file systems.
    const std::filesystem::path folder = target.parent_path();
    const std::string fileName = target.filename().string();
    for (int attempt = 0;; ++attempt) {
        std::filesystem::path path = folder / TemporaryName(fileName);
        auto file = ops.Create(path, permissions);
        if (file) {
            return std::pair { *file, std::move(path) };
        }
        // Only a name already taken is worth another draw; other errors return at once, and the
        // ninth clash gives up too.
        if (file.error() != EEXIST || attempt == 8) {
            return std::unexpected(file.error());
        }
    }
}

// Writes and flushes the bytes, and starts them on their way to the disk.
SystemResult WriteAll(FileOps& ops, std::FILE* file, std::string_view bytes)
{
    // substr shortens the last piece: 40000 bytes go out as 16384, 16384 and 7232. With no bytes
    // the loop is skipped and the file stays empty.
    for (std::size_t at = 0; at < bytes.size(); at += WriteChunk) {
        if (auto written = ops.Write(file, bytes.substr(at, WriteChunk)); !written) {
            return written;
        }
    }
    if (auto flushed = ops.Flush(file); !flushed) {
        return flushed;
    }
    // This only gets the writing under way; whether the bytes arrived is learned from Sync in
    // SyncReplacement.
    ops.StartSync(file);
    return {};
}

} // namespace

std::expected<std::filesystem::path, int> FinalTarget(const std::filesystem::path& file)
{
    std::filesystem::path path = file;
    for (int link = 0; link < MostLinks; ++link) {
        std::error_code error;
        // A path that does not exist is no link either, so it is returned as the target of a first
        // save.
        if (!std::filesystem::is_symlink(path, error)) {
            return path;
        }
        const std::filesystem::path next = std::filesystem::read_symlink(path, error);
        if (error) {
            return std::unexpected(error.value());
        }
        // A relative link counts from the folder the link is in: /data/a pointing to ../b gives
        // /data/../b.
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    return std::unexpected(ELOOP);
}

bool WriteProtected(const std::filesystem::path& target)
{
    struct stat status { };
    // A missing file is not protected, so a new one can be created.
    if (stat(target.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return false;
    }
    // The superuser may write anything, so the bits are asked as well.
    return (status.st_mode & 0222) == 0 || access(target.c_str(), W_OK) != 0;
}

std::expected<Replacement, int> PrepareReplacement(
    FileOps& ops, const std::filesystem::path& target, std::string_view bytes)
{
    return PrepareReplacement(ops, target, bytes, target);
}

std::expected<Replacement, int> PrepareReplacement(FileOps& ops, const std::filesystem::path& target,
    std::string_view bytes, const std::filesystem::path& permissionsOf)
{
    auto written = WriteReplacement(ops, target, bytes, permissionsOf);
    if (!written) {
        return std::unexpected(written.error());
    }
    if (auto synced = SyncReplacement(ops, *written); !synced) {
        return std::unexpected(synced.error());
    }
    return written->replacement;
}

std::expected<UnsyncedReplacement, int> WriteReplacement(
    FileOps& ops, const std::filesystem::path& target, std::string_view bytes)
{
    return WriteReplacement(ops, target, bytes, target);
}

// On success the caller holds an open stream and must pass the result to SyncReplacement or
// AbandonReplacement, once, since both close it.
std::expected<UnsyncedReplacement, int> WriteReplacement(FileOps& ops, const std::filesystem::path& target,
    std::string_view bytes, const std::filesystem::path& permissionsOf)
{
    auto created = CreateTemporary(ops, target, PermissionsOf(permissionsOf));
    if (!created) {
        return std::unexpected(created.error());
    }
    auto [file, temporary] = std::move(*created);
    // The error returned is that of the failed write, whatever closing the stream then gives.
    if (SystemResult result = WriteAll(ops, file, bytes); !result) {
        (void)ops.Close(file);
        ops.Remove(temporary);
        return std::unexpected(result.error());
    }
    return UnsyncedReplacement { file, Replacement { std::move(temporary), target } };
}

SystemResult SyncReplacement(FileOps& ops, const UnsyncedReplacement& written)
{
    SystemResult result = ops.Sync(written.stream);
    if (!result) {
        (void)ops.Close(written.stream);
    } else {
        // Closing can still report a failed write, so its result counts as much as the sync's.
        // Either way the stream is closed exactly once.
        result = ops.Close(written.stream);
    }
    if (!result) {
        ops.Remove(written.replacement.temporary);
    }
    return result;
}

void AbandonReplacement(FileOps& ops, const UnsyncedReplacement& written)
{
    (void)ops.Close(written.stream);
    ops.Remove(written.replacement.temporary);
}

std::expected<std::pair<std::FILE*, Replacement>, int> CreateReplacement(
    FileOps& ops, const std::filesystem::path& target, const std::filesystem::path& permissionsOf)
{
    auto created = CreateTemporary(ops, target, PermissionsOf(permissionsOf));
    if (!created) {
        return std::unexpected(created.error());
    }
    return std::pair { created->first, Replacement { std::move(created->second), target } };
}

SystemResult CommitReplacement(FileOps& ops, const Replacement& replacement)
{
    // Within one folder rename swaps the name in one step, so a reader opens either the old file
    // or the new one.
    if (auto renamed = ops.Rename(replacement.temporary, replacement.target); !renamed) {
        ops.Remove(replacement.temporary);
        return renamed;
    }
    return {};
}

void AbandonReplacement(FileOps& ops, const Replacement& replacement)
{
    ops.Remove(replacement.temporary);
}

std::optional<std::string> TemporaryTarget(const std::string& name)
{
    // Counts all but the target's name: two dots, 8 digits and ".tmp" make 14.
    // ".a.txt.1f03c9e2.tmp" has 19 characters, which leaves the 5 of "a.txt".
    constexpr std::size_t around = 2 + RandomDigits + TemporarySuffix.size();
    // A name of exactly that length would leave an empty target, so it is refused as well.
    if (name.size() <= around || name[0] != '.') {
        return std::nullopt;
    }
    std::string target = name.substr(1, name.size() - around);
    if (!IsTemporaryOf(name, target)) {
        return std::nullopt;
    }
    return target;
}

void RemoveStaleTemporaries(const std::filesystem::path& folder, const std::string& fileName)
{
    RemoveStaleTemporaries(folder, std::vector { fileName });
}

// A name does not tell a leftover from a temporary still being written, so this must not run
// during a save of the same files.
void RemoveStaleTemporaries(const std::filesystem::path& folder, const std::vector<std::string>& fileNames)
{
    std::error_code error;
    // The parent path of a bare file name is empty, which stands for the current folder. A folder
    // that cannot be listed ends the clean-up without an error.
    std::filesystem::directory_iterator entries(folder.empty() ? "." : folder, error);
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        const std::filesystem::directory_entry& entry = *entries;
        const std::string name = entry.path().filename().string();
        std::error_code ignored;
        // is_regular_file follows links, so links are ruled out separately; a folder or link that
        // happens to bear such a name stays.
        if (std::ranges::any_of(fileNames, [&](const std::string& fileName) { return IsTemporaryOf(name, fileName); })
            && entry.is_regular_file(ignored) && !entry.is_symlink(ignored)) {
            std::filesystem::remove(entry.path(), ignored);
        }
    }
}
