/*
 * Decides whether a path may be written and turns each refusal into a message for the user.
 * CheckWriteTarget follows a target through its links, tests each name passed against the guarded
 * folders, then tests the kind and identity of the file at the end. Folders and files are compared
 * by device and inode rather than by spelling, so the answer holds however a path is written. The
 * checks change nothing on disk; WriteTargetFile does the writing and relies on a target that has
 * already passed.
 */
#include "write_guard.h"

#include "disk_name.h"
#include "ledger_files.h"
#include "ledger_name.h"
#include "stored_file.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <optional>
#include <vector>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// Also what ends a circle of links: a file behind 39 links is still found, while a fortieth link
// gives ELOOP.
constexpr int MostLinks = 40; // as the system's own limit on links in a path

// A file by its device and inode, so that a name reaching it through another
// folder, a link or a second hard link is known for the same file.
struct Identity {
    dev_t device = 0;
    ino_t inode = 0;

    bool operator==(const Identity&) const = default;
};

std::optional<Identity> IdentityOf(const fs::path& path)
{
    struct stat status { };
    // A bare file name has an empty parent path, which stands for the current folder; stat itself
    // would fail on an empty string.
    if (stat(path.empty() ? "." : path.c_str(), &status) != 0) {
        return std::nullopt;
    }
    return Identity { status.st_dev, status.st_ino };
}

// The given path and every link after it, up to the file it stands for.
std::expected<std::vector<fs::path>, int> NamesPassed(const fs::path& file)
{
    std::vector<fs::path> names { file };
    for (int link = 0; link < MostLinks; ++link) {
        std::error_code error;
        const fs::path& path = names.back();
        // A name with nothing behind it is no link either, so a new file or a dangling link's
        // target ends the chain normally.
        if (!fs::is_symlink(path, error)) {
            return names;
        }
        const fs::path next = fs::read_symlink(path, error);
        if (error) {
            return std::unexpected(error.value());
        }
        // A relative link counts from the folder holding it: /a/b/x pointing to ../c.csv becomes
        // /a/b/../c.csv. The push may move the vector's storage, so path must not be used after
        // it.
        names.push_back(next.is_absolute() ? next : path.parent_path() / next);
    }
    return std::unexpected(ELOOP);
}

// The folders whose files no other writer touches: the working folder's
// ledger files by name, and every file of the backup folder.
struct GuardedFolders {
    std::optional<Identity> work;
    std::optional<Identity> backups;
    Writer writer;

    // Judges the folder and the name, not the file, so a name that does not exist yet can be
    // guarded too. A guarded folder that is missing is an empty optional and matches nothing here.
    bool Guards(const fs::path& path) const
    {
        const std::optional<Identity> folder = IdentityOf(path.parent_path());
        if (!folder) {
            return false;
        }
        if (folder == work && IsLedgerFileName(path.filename().string())) {
            return true;
        }
        return writer != Writer::Backup && folder == backups;
    }
};

// A file reached under another name: a hard link, or a link from elsewhere
// to a ledger's file that itself lives outside the working folder.
bool SameAsGuardedFile(const Identity& target, const fs::path& workFolder, const GuardedFolders& guarded)
{
    std::error_code error;
    for (const fs::path& folder : { workFolder, workFolder / BackupFolderName }) {
        for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
            if (guarded.Guards(it->path()) && IdentityOf(it->path()) == target) {
                return true;
            }
        }
    }
    return false;
}

// Expects a mode already known not to be a regular file; whatever is no folder, pipe or socket is
// reported as a device.
std::string KindReason(mode_t mode)
{
    WholeFileError error;
    if (S_ISDIR(mode)) {
        return SystemReason(EISDIR);
    }
    error.kind = S_ISFIFO(mode) ? WholeFileError::Kind::Pipe
        : S_ISSOCK(mode)        ? WholeFileError::Kind::Socket
                                : WholeFileError::Kind::Device;
    return ReadReason(error);
}

// True means a regular file is there, false that the name is free in an existing folder.
std::expected<bool, FileError> RegularOrNew(const fs::path& path, const std::string& shownName)
{
    struct stat status { };
    if (stat(path.c_str(), &status) == 0) {
        if (!S_ISREG(status.st_mode)) {
            return std::unexpected(UnsavedFile(shownName, KindReason(status.st_mode)));
        }
        return true;
    }
    if (errno != ENOENT) {
        return std::unexpected(UnsavedFile(shownName, SystemReason(errno)));
    }
    // ENOENT also comes back when the folder itself is missing, so a second stat tells a new name
    // from a missing folder.
    struct stat folder { };
    if (stat(path.parent_path().c_str(), &folder) != 0 || !S_ISDIR(folder.st_mode)) {
        return std::unexpected(UnsavedFile(shownName, "書き出す先のフォルダがありません。"));
    }
    return false;
}

} // namespace

bool IsLedgerFileName(std::string_view fileName)
{
    const std::string name = AsciiLowered(fileName);
    constexpr std::array<std::string_view, 3> ledgerEnds { ".ekb", "_l", "_m.json" };
    constexpr std::array<std::string_view, 3> hiddenEnds { ".lock", ".tmp", ".saving" };
    const auto endsWith = [&name](std::string_view end) { return name.ends_with(end); };
    // "House_L" and ".x.tmp" match; "x.tmp" does not, as the hidden endings count only after a
    // leading dot.
    return name == "m_sys" || std::ranges::any_of(ledgerEnds, endsWith)
        || (name.starts_with('.') && std::ranges::any_of(hiddenEnds, endsWith));
}

FileError LedgerFileRefusal(std::string_view fileName)
{
    return FileError { "「" + std::string(fileName) + "」は帳簿が使うファイルなので、書き出しませんでした。" };
}

std::expected<WriteTarget, FileError> CheckWriteTarget(const fs::path& workFolder, const fs::path& file, Writer writer)
{
    // An absolute file replaces workFolder in this join, so targets anywhere on disk pass through
    // the same checks.
    const fs::path given = workFolder / file;
    const std::string shownName = given.filename().string();
    if (shownName.empty() || shownName == "." || shownName == "..") {
        return std::unexpected(UnsavedFile(given.string(), SystemReason(EISDIR)));
    }
    const WriteTarget target { given.parent_path(), shownName, false };
    const fs::path onDisk = target.folder / DiskFileName(target.folder, shownName);
    if (writer == Writer::NewLedger && AnythingAt(onDisk)) {
        return std::unexpected(LedgerFileRefusal(shownName));
    }
    auto names = NamesPassed(onDisk);
    if (!names) {
        return std::unexpected(UnsavedFile(shownName, SystemReason(names.error())));
    }
    const GuardedFolders guarded { IdentityOf(workFolder), IdentityOf(workFolder / BackupFolderName), writer };
    // A new ledger's files bear ledger names by design, so this test would refuse them all; the
    // AnythingAt test above stands in for it.
    if (writer != Writer::NewLedger
        && std::ranges::any_of(*names, [&](const fs::path& p) { return guarded.Guards(p); })) {
        return std::unexpected(LedgerFileRefusal(shownName));
    }
    auto exists = RegularOrNew(names->back(), shownName);
    if (!exists) {
        return std::unexpected(exists.error());
    }
    const std::optional<Identity> identity = IdentityOf(names->back());
    if (*exists && identity && SameAsGuardedFile(*identity, workFolder, guarded)) {
        return std::unexpected(LedgerFileRefusal(shownName));
    }
    // Hands back the name as given, not the end of the link chain.
    return WriteTarget { target.folder, shownName, *exists };
}

std::expected<void, FileError> CheckBackupFolder(
    const fs::path& workFolder, const fs::path& backups, const std::string& fileName)
{
    const std::optional<Identity> folder = IdentityOf(backups);
    // Two missing folders would compare equal as empty optionals, hence the test of folder first.
    if (folder && folder == IdentityOf(workFolder) && IsLedgerFileName(fileName)) {
        return std::unexpected(LedgerFileRefusal(fileName));
    }
    return {};
}

std::expected<void, FileError> WriteTargetFile(FileOps& ops, const WriteTarget& target, std::string_view bytes)
{
    return StoreFile(ops, target.folder, target.fileName, bytes);
}

std::expected<void, FileError> CheckNewLedgerFiles(const fs::path& folder, const std::string& ledgerName)
{
    for (const LedgerFileRow& row : LedgerFileTable()) {
        const std::string fileName = row.fileName(ledgerName);
        if (auto target = CheckWriteTarget(folder, fileName, Writer::NewLedger); !target) {
            // Only a taken name is reported as an existing ledger; other refusals, such as a
            // missing folder, keep their own message.
            if (AnythingAt(folder / DiskFileName(folder, fileName))) {
                return std::unexpected(
                    FileError { "帳簿「" + ledgerName + "」はもうあります。\r\n別の名前を付けてください。" });
            }
            return std::unexpected(target.error());
        }
    }
    return {};
}
