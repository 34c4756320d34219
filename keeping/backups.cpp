#include "backups.h"

#include "atomic_write.h"
#include "day_file.h"
#include "disk_name.h"
#include "ledger_name.h"
#include "settings_file.h"
#include "stored_file.h"
#include "write_guard.h"

#include <algorithm>

namespace fs = std::filesystem;

namespace {

const std::string DataEnd = ".ekb";
const std::string SettingsEnd = "_L";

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
    const fs::path data = folder / DiskFileName(folder, DataFileName(ledgerName));
    const fs::path settings = folder / DiskFileName(folder, SettingsFileName(ledgerName));
    if (!AnythingAt(data) && !AnythingAt(settings)) {
        return {};
    }
    const fs::path backups = folder / BackupFolderName;
    if (auto made = MakeBackupFolder(backups); !made) {
        return made;
    }
    const std::string base = BackupBaseName({ ledgerName, savedAt });
    if (AnythingAt(backups / (base + DataEnd)) || AnythingAt(backups / (base + SettingsEnd))) {
        return {};
    }
    if (AnythingAt(data)) {
        if (auto copied = CopyInto(ops, data, backups, base + DataEnd); !copied) {
            return copied;
        }
    }
    if (AnythingAt(settings)) {
        // Half a version could never be restored: the day file goes with it.
        if (auto copied = CopyInto(ops, settings, backups, base + SettingsEnd); !copied) {
            ops.Remove(backups / (base + DataEnd));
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
        if (version && (ledgerName.empty() || version->ledgerName == ledgerName)
            && fs::is_regular_file(backups / (base + SettingsEnd), error)) {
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
        fs::remove(backups / (base + DataEnd), error);
        fs::remove(backups / (base + SettingsEnd), error);
    }
}

std::expected<int, FileError> ReadVersion(Ledger& scratch, const fs::path& folder, const BackupVersion& version)
{
    const fs::path backups = folder / BackupFolderName;
    const std::string base = BackupBaseName(version);
    if (auto read = ReadLedgerData(scratch, backups, base); !read) {
        return std::unexpected(read.error());
    }
    return ReadLedgerSettings(scratch, backups, base);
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
