#include "backups.h"

#include "atomic_write.h"
#include "disk_name.h"
#include "ledger_files.h"
#include "ledger_load.h"
#include "ledger_name.h"
#include "stored_file.h"
#include "write_guard.h"

#include <algorithm>

namespace fs = std::filesystem;

namespace {

const std::string DataEnd(DataFileExtension);

// A version can be restored only with every file a ledger has; a side file
// is kept with it where there was one.
bool WholeVersion(const fs::path& backups, const std::string& base)
{
    return std::ranges::all_of(LedgerFileTable(), [&](const LedgerFileRow& row) {
        std::error_code error;
        return !row.Required() || fs::is_regular_file(backups / row.fileName(base), error);
    });
}

std::expected<void, FileError> KeepFailure(const std::string& fileName, const std::string& reason)
{
    return std::unexpected(UnsavedFile(BackupFolderName + "/" + fileName, reason));
}

// Copies one file of the ledger into the backup folder.
std::expected<void, FileError> CopyInto(
    FileOps& ops, const fs::path& source, const fs::path& backups, const std::string& fileName)
{
    auto bytes = LoadFile(source.parent_path(), source.filename().string());
    if (!bytes) {
        return std::unexpected(bytes.error());
    }
    // Through the guard, so that a backup folder that is a link back to the
    // ledgers never gets a kept copy under a ledger's name.
    if (auto target = CheckWriteTarget(source.parent_path(), backups / fileName, Writer::Backup); !target) {
        return std::unexpected(target.error());
    }
    auto prepared = PrepareReplacement(ops, backups / fileName, *bytes, source);
    if (!prepared) {
        return KeepFailure(fileName, SystemReason(prepared.error()));
    }
    if (auto committed = CommitReplacement(ops, *prepared); !committed) {
        return KeepFailure(fileName, SystemReason(committed.error()));
    }
    ops.SyncFolder(backups);
    return {};
}

std::expected<void, FileError> MakeBackupFolder(const fs::path& backups)
{
    std::error_code error;
    fs::create_directory(backups, error);
    if (error) {
        return KeepFailure("", SystemReason(error.value()));
    }
    if (!fs::is_directory(backups, error)) {
        return KeepFailure("", SystemReason(ENOTDIR));
    }
    return {};
}

} // namespace

std::expected<void, FileError> KeepVersion(
    const fs::path& folder, const std::string& ledgerName, const LocalTime& savedAt, FileOps& ops)
{
    if (auto name = CheckLedgerName(ledgerName); !name) {
        return std::unexpected(name.error());
    }
    std::vector<std::pair<fs::path, std::string>> copies;
    const std::string base = BackupBaseName({ ledgerName, savedAt });
    for (const LedgerFileRow& row : LedgerFileTable()) {
        fs::path source = folder / DiskFileName(folder, row.fileName(ledgerName));
        if (AnythingAt(source)) {
            copies.emplace_back(std::move(source), row.fileName(base));
        }
    }
    if (copies.empty()) {
        return {};
    }
    const fs::path backups = folder / BackupFolderName;
    if (auto made = MakeBackupFolder(backups); !made) {
        return made;
    }
    if (std::ranges::any_of(
            LedgerFileTable(), [&](const LedgerFileRow& row) { return AnythingAt(backups / row.fileName(base)); })) {
        return {};
    }
    for (std::size_t i = 0; i < copies.size(); ++i) {
        if (auto copied = CopyInto(ops, copies[i].first, backups, copies[i].second); !copied) {
            // Part of a version could never be restored: what was copied of it goes.
            for (std::size_t k = 0; k < i; ++k) {
                ops.Remove(backups / copies[k].second);
            }
            return copied;
        }
    }
    return {};
}

std::vector<BackupVersion> KeptVersions(const fs::path& folder, const std::string& ledgerName)
{
    const fs::path backups = folder / BackupFolderName;
    std::vector<BackupVersion> versions;
    std::error_code error;
    fs::directory_iterator entries(backups, error);
    for (; !error && entries != fs::directory_iterator(); entries.increment(error)) {
        const std::string fileName = entries->path().filename().string();
        if (!fileName.ends_with(DataEnd) || !entries->is_regular_file(error)) {
            continue;
        }
        const std::string base = fileName.substr(0, fileName.size() - DataEnd.size());
        auto version = ParseBackupBaseName(base);
        if (version && (ledgerName.empty() || version->ledgerName == ledgerName) && WholeVersion(backups, base)) {
            versions.push_back(std::move(*version));
        }
    }
    std::sort(versions.begin(), versions.end(), [](const BackupVersion& a, const BackupVersion& b) {
        return a.savedAt != b.savedAt ? a.savedAt > b.savedAt : a.ledgerName < b.ledgerName;
    });
    return versions;
}

void PruneVersions(const fs::path& folder, const std::string& ledgerName, const LocalTime& today)
{
    std::vector<LocalTime> stamps;
    for (const BackupVersion& version : KeptVersions(folder, ledgerName)) {
        stamps.push_back(version.savedAt);
    }
    const fs::path backups = folder / BackupFolderName;
    for (const LocalTime& stamp : VersionsToRemove(stamps, today)) {
        const std::string base = BackupBaseName({ ledgerName, stamp });
        std::error_code error;
        for (const LedgerFileRow& row : LedgerFileTable()) {
            fs::remove(backups / row.fileName(base), error);
        }
    }
}

std::expected<int, FileError> ReadVersion(Ledger& scratch, const fs::path& folder, const BackupVersion& version)
{
    if (auto read = ReadLedger(scratch, folder / BackupFolderName, BackupBaseName(version)); !read) {
        return std::unexpected(read.error());
    }
    return static_cast<int>(scratch.ItemList.size());
}

int DaysWithEntries(const Ledger& ledger)
{
    int days = 0;
    for (int m = 1; m <= 12; ++m) {
        for (int d = 1; d <= DaysOfMonth[m]; ++d) {
            bool entered = false;
            for (int r = 1; r < RowSlots; ++r) {
                entered = entered || ledger.EntryItem[m][d][r] != 0 || ledger.EntryAmount[m][d][r] != 0;
            }
            days += entered ? 1 : 0;
        }
    }
    return days;
}
