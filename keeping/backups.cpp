#include "backups.h"

#include "atomic_write.h"
#include "disk_name.h"
#include "ledger_files.h"
#include "ledger_load.h"
#include "ledger_name.h"
#include "period_sums.h"
#include "whole_file.h"
#include "write_guard.h"

#include <algorithm>
#include <optional>
#include <set>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

const std::string DataEnd(DataFileExtension);

// A version can be restored only with every file a ledger has; a side file
// is kept with it where there was one. files are the regular files of the
// folder, a link to one included.
bool WholeVersion(const std::set<std::string>& files, const std::string& base)
{
    return std::ranges::all_of(LedgerFileTable(),
        [&](const LedgerFileRow& row) { return !row.Required() || files.contains(row.fileName(base)); });
}

// The names of the regular files of folder from one listing: the listing
// tells a regular file from anything else without asking for each, and only
// a link is followed.
std::set<std::string> RegularFilesOf(const fs::path& folder)
{
    std::set<std::string> files;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code unreadable;
        if (it->is_regular_file(unreadable)) {
            files.insert(it->path().filename().string());
        }
    }
    return files;
}

std::unexpected<FileError> KeepFailure(const std::string& fileName, const std::string& reason)
{
    return std::unexpected(UnsavedFile(BackupFolderName + "/" + fileName, reason));
}

// One file of a version: the ledger's file, the name it is kept under, its
// name in the working folder as a save names it, and its row of the table
// of the ledger's files.
struct KeptFile {
    fs::path source;
    std::string fileName;
    std::string ledgerFile;
    const LedgerFileRow* row = nullptr;
};

// Beside the copies, the save that follows writes new files about as large
// as the old ones; this much more is left for them to grow.
constexpr std::uintmax_t SaveMargin = 256 * 1024;

// The kept files are not synced on their own: the sync of the save that
// follows at once commits their names with its own, and a crash before it
// can cost only the kept copy, never the ledger, whose old files are still
// in place until then.

// Room for copies of the files from first on, asked when the file system
// cannot clone them: only when the disk holds them and the save after are
// they copied, and this is known before a byte of them is written.
std::expected<void, FileError> RoomForCopies(
    FileOps& ops, const fs::path& backups, const std::vector<KeptFile>& files, std::size_t first)
{
    std::uintmax_t bytes = 0;
    for (std::size_t i = first; i < files.size(); ++i) {
        std::error_code error;
        const std::uintmax_t size = fs::file_size(files[i].source, error);
        if (error) {
            return std::unexpected(ReadFailure(files[i].source.filename().string(),
                ReadReason(WholeFileError { WholeFileError::Kind::System, error.value() })));
        }
        bytes += size;
    }
    const auto free = ops.FreeSpace(backups);
    if (!free || *free < 2 * bytes + SaveMargin) {
        return std::unexpected(UnsavedFile(BackupFolderName + "/" + files.front().fileName, SystemReason(ENOSPC)));
    }
    return {};
}

// Fills the new kept file of files[i]: a clone where the file system makes
// one, else a copy. At the first file it cannot clone, the room for that
// file and the ones after it is asked, and they are copied from then on.
std::expected<void, FileError> FillKeptFile(FileOps& ops, std::FILE* stream, const fs::path& backups,
    const std::vector<KeptFile>& files, std::size_t i, bool& copying)
{
    if (!copying && ops.Clone(stream, files[i].source)) {
        return {};
    }
    if (!copying) {
        if (auto room = RoomForCopies(ops, backups, files, i); !room) {
            return room;
        }
        copying = true;
    }
    if (auto copied = ops.Copy(stream, files[i].source); !copied) {
        return KeepFailure(files[i].fileName, SystemReason(copied.error()));
    }
    return {};
}

void AbandonAll(FileOps& ops, std::vector<Replacement>& staged)
{
    for (const Replacement& replacement : staged) {
        AbandonReplacement(ops, replacement);
    }
    staged.clear();
}

// Every file of the version beside its name, cloned or copied.
std::expected<std::vector<Replacement>, FileError> StageVersion(
    FileOps& ops, const fs::path& backups, const std::vector<KeptFile>& files)
{
    std::vector<Replacement> staged;
    bool copying = false;
    for (std::size_t i = 0; i < files.size(); ++i) {
        auto created = CreateReplacement(ops, backups / files[i].fileName, files[i].source);
        if (!created) {
            AbandonAll(ops, staged);
            return KeepFailure(files[i].fileName, SystemReason(created.error()));
        }
        auto& [stream, replacement] = *created;
        auto filled = FillKeptFile(ops, stream, backups, files, i, copying);
        const SystemResult closed = ops.Close(stream);
        if (!filled || !closed) {
            AbandonReplacement(ops, replacement);
            AbandonAll(ops, staged);
            return filled ? KeepFailure(files[i].fileName, SystemReason(closed.error()))
                          : std::unexpected(filled.error());
        }
        staged.push_back(std::move(replacement));
    }
    return staged;
}

// Renames the staged files into place; part of a version could never be
// restored, so on a failure what was renamed of it goes.
std::expected<void, FileError> CommitVersion(
    FileOps& ops, std::vector<Replacement>& staged, const std::vector<KeptFile>& files)
{
    for (std::size_t i = 0; i < staged.size(); ++i) {
        if (auto committed = CommitReplacement(ops, staged[i]); !committed) {
            for (std::size_t k = 0; k < i; ++k) {
                ops.Remove(staged[k].target);
            }
            for (std::size_t k = i + 1; k < staged.size(); ++k) {
                AbandonReplacement(ops, staged[k]);
            }
            return KeepFailure(files[i].fileName, SystemReason(committed.error()));
        }
    }
    return {};
}

std::expected<void, FileError> MakeBackupFolder(const fs::path& backups)
{
    // An existing name is taken only where it is a folder, or a link to one.
    std::error_code error;
    fs::create_directory(backups, error);
    if (!error) {
        return {};
    }
    if (AnythingAt(backups) && !fs::is_directory(backups, error)) {
        return std::unexpected(FileError {
            "「" + BackupFolderName + "」という名前のファイルがあるため、バックアップを作れませんでした。" });
    }
    return KeepFailure("", SystemReason(error ? error.value() : ENOTDIR));
}

// The kept file fileName is of a version of ledgerName.
bool KeptFileOf(const std::string& fileName, const std::string& ledgerName)
{
    return std::ranges::any_of(LedgerFileTable(), [&](const LedgerFileRow& row) {
        const std::string ending = row.fileName("");
        if (!fileName.ends_with(ending)) {
            return false;
        }
        const auto version = ParseBackupBaseName(fileName.substr(0, fileName.size() - ending.size()));
        return version && version->ledgerName == ledgerName;
    });
}

// The names in the backup folder, and which of them are regular files (a
// link to one included), from one listing.
struct BackupListing {
    std::set<std::string> names;
    std::set<std::string> files;
};

// What a kill during an earlier backup of this ledger left: only its window
// backs the ledger up, so no other save is writing them. Gives everything
// else in the folder, from the same listing.
BackupListing RemoveLeftTemporaries(const fs::path& backups, const std::string& ledgerName)
{
    BackupListing listing;
    std::error_code error;
    for (fs::directory_iterator it(backups, error), end; !error && it != end; it.increment(error)) {
        std::string name = it->path().filename().string();
        const auto target = TemporaryTarget(name);
        std::error_code ignored;
        const bool regular = it->is_regular_file(ignored);
        if (target && KeptFileOf(*target, ledgerName) && regular && !it->is_symlink(ignored)) {
            fs::remove(it->path(), ignored);
            continue;
        }
        if (regular) {
            listing.files.insert(name);
        }
        listing.names.insert(std::move(name));
    }
    return listing;
}

// The first name of savedAt no file of the folder has: a second save in the
// same second is kept as a version of its own.
std::optional<std::string> FreeBaseName(
    const std::set<std::string>& taken, const std::string& ledgerName, const LocalTime& savedAt)
{
    for (int sequence = 1; sequence <= MostVersionsInASecond; ++sequence) {
        std::string base = BackupBaseName({ ledgerName, savedAt, sequence });
        if (std::ranges::none_of(
                LedgerFileTable(), [&](const LedgerFileRow& row) { return taken.contains(row.fileName(base)); })) {
            return base;
        }
    }
    return std::nullopt;
}

} // namespace

namespace {

// A version about to be kept: its files, and the regular files of the
// backup folder once it is, known from the listing the backup makes anyway.
struct PlannedVersion {
    fs::path backups;
    std::vector<KeptFile> files;
    std::set<std::string> listed;
    std::string base;
};

// Nothing to keep where the ledger has no file yet, or where the second
// already holds every version it may.
std::expected<PlannedVersion, FileError> PlanVersion(
    const fs::path& folder, const std::string& ledgerName, const LocalTime& savedAt)
{
    if (auto name = CheckLedgerName(ledgerName); !name) {
        return std::unexpected(name.error());
    }
    std::vector<std::pair<fs::path, const LedgerFileRow*>> sources;
    for (const LedgerFileRow& row : LedgerFileTable()) {
        if (auto onDisk = FoundDiskFileName(folder, row.fileName(ledgerName))) {
            sources.emplace_back(folder / *onDisk, &row);
        }
    }
    PlannedVersion plan { folder / BackupFolderName, {}, {}, {} };
    if (sources.empty()) {
        plan.listed = RegularFilesOf(plan.backups);
        return plan;
    }
    if (auto made = MakeBackupFolder(plan.backups); !made) {
        return std::unexpected(made.error());
    }
    BackupListing listing = RemoveLeftTemporaries(plan.backups, ledgerName);
    plan.listed = std::move(listing.files);
    const std::optional<std::string> base = FreeBaseName(listing.names, ledgerName, savedAt);
    if (!base) {
        return plan;
    }
    plan.base = *base;
    for (const auto& [source, row] : sources) {
        plan.files.push_back({ source, row->fileName(*base), row->fileName(ledgerName), row });
    }
    // Through the guard, so that a backup folder that is a link back to the
    // ledgers never gets a kept file under a ledger's name.
    if (auto checked = CheckBackupFolder(folder, plan.backups, plan.files.front().fileName); !checked) {
        return std::unexpected(checked.error());
    }
    for (const KeptFile& file : plan.files) {
        plan.listed.insert(file.fileName);
    }
    return plan;
}

// Clones or copies files into the backup folder, each whole or none.
std::expected<void, FileError> CopyVersion(FileOps& ops, const fs::path& backups, const std::vector<KeptFile>& files)
{
    if (files.empty()) {
        return {};
    }
    auto staged = StageVersion(ops, backups, files);
    if (!staged) {
        return std::unexpected(staged.error());
    }
    return CommitVersion(ops, *staged, files);
}

KeptPlaces PlacesOf(const PlannedVersion& plan, FileOps& ops)
{
    KeptPlaces keep { {}, ops, {}, std::nullopt };
    for (const KeptFile& file : plan.files) {
        keep.places.push_back({ file.ledgerFile, plan.backups / file.fileName, KeptPlace::State::Untouched });
    }
    keep.copy = [&ops, backups = plan.backups](const fs::path& from, const fs::path& keptAs) {
        return CopyVersion(ops, backups, { { from, keptAs.filename().string(), {} } });
    };
    return keep;
}

// A file the save left whose bytes and permission bits the same file of an
// earlier version has too becomes a second name of that one: kept files
// are never written to, so they can share what they hold. Never the
// ledger's own file, which other programs may write to.
bool SharedWithEarlier(FileOps& ops, const fs::path& backups, const KeptFile& file, const std::string& earlierBase)
{
    const fs::path earlier = backups / file.row->fileName(earlierBase);
    struct stat kept { };
    struct stat source { };
    if (lstat(earlier.c_str(), &kept) != 0 || !S_ISREG(kept.st_mode) || stat(file.source.c_str(), &source) != 0
        || (kept.st_dev == source.st_dev && kept.st_ino == source.st_ino) || kept.st_size != source.st_size
        || (kept.st_mode & 07777) != (source.st_mode & 07777)) {
        return false;
    }
    const auto keptBytes = ReadWholeFile(earlier);
    const auto sourceBytes = ReadWholeFile(file.source);
    return keptBytes && sourceBytes && keptBytes->bytes == sourceBytes->bytes
        && ops.Link(earlier, backups / file.fileName);
}

// After the save: the files it left where they were share an earlier
// version's where they hold the same, or are cloned or copied beside the
// ones it moved. A version that lost a file, or whose copies failed, could
// never be restored: none of it stays.
std::expected<void, FileError> FinishVersion(
    FileOps& ops, const PlannedVersion& plan, const KeptPlaces& keep, const std::optional<std::string>& earlier)
{
    std::vector<KeptFile> left;
    for (std::size_t i = 0; i < plan.files.size(); ++i) {
        if (keep.places[i].state == KeptPlace::State::Untouched
            && !(earlier && SharedWithEarlier(ops, plan.backups, plan.files[i], *earlier))) {
            left.push_back(plan.files[i]);
        }
    }
    std::expected<void, FileError> finished
        = keep.failure ? std::unexpected(*keep.failure) : CopyVersion(ops, plan.backups, left);
    if (!finished) {
        for (const KeptFile& file : plan.files) {
            ops.Remove(plan.backups / file.fileName);
        }
    }
    return finished;
}

std::vector<BackupVersion> VersionsAmong(const std::set<std::string>& files, const std::string& ledgerName)
{
    std::vector<BackupVersion> versions;
    for (const std::string& fileName : files) {
        if (!fileName.ends_with(DataEnd)) {
            continue;
        }
        const std::string base = fileName.substr(0, fileName.size() - DataEnd.size());
        auto version = ParseBackupBaseName(base);
        if (version && (ledgerName.empty() || version->ledgerName == ledgerName) && WholeVersion(files, base)) {
            versions.push_back(std::move(*version));
        }
    }
    std::sort(versions.begin(), versions.end(), [](const BackupVersion& a, const BackupVersion& b) {
        return a.savedAt != b.savedAt || a.sequence != b.sequence ? NewerVersion(a, b) : a.ledgerName < b.ledgerName;
    });
    return versions;
}

void PruneAmong(const fs::path& backups, const std::vector<BackupVersion>& versions, const LocalTime& now)
{
    for (const BackupVersion& version : VersionsToRemove(versions, now)) {
        const std::string base = BackupBaseName(version);
        std::error_code error;
        for (const LedgerFileRow& row : LedgerFileTable()) {
            fs::remove(backups / row.fileName(base), error);
        }
    }
}

} // namespace

std::vector<BackupVersion> KeptVersions(const fs::path& folder, const std::string& ledgerName)
{
    return VersionsAmong(RegularFilesOf(folder / BackupFolderName), ledgerName);
}

std::expected<int, FileError> ReadVersion(Ledger& scratch, const fs::path& folder, const BackupVersion& version)
{
    if (auto read = ReadLedger(scratch, folder / BackupFolderName, BackupBaseName(version)); !read) {
        return std::unexpected(read.error());
    }
    return static_cast<int>(scratch.ItemList.size());
}

namespace {

bool HasEntry(const Ledger& ledger, int month, int day)
{
    for (int r = 1; r < RowSlots; ++r) {
        if (ledger.EntryItem[month][day][r] != 0 || ledger.EntryAmount[month][day][r] != 0) {
            return true;
        }
    }
    return false;
}

} // namespace

int DaysWithEntries(const Ledger& ledger)
{
    int days = 0;
    for (int m = 1; m <= 12; ++m) {
        for (int d = 1; d <= DaysOfMonth[m]; ++d) {
            days += HasEntry(ledger, m, d) ? 1 : 0;
        }
    }
    return days;
}

VersionSummary SummaryOf(const Ledger& version)
{
    VersionSummary summary;
    summary.daysWithEntries = DaysWithEntries(version);
    for (int m = 1; m <= 12; ++m) {
        for (int d = 1; d <= DaysOfMonth[m]; ++d) {
            if (HasEntry(version, m, d)) {
                summary.lastMonth = m;
                summary.lastDay = d;
            }
        }
    }
    // A version shows no rows: every row of every day counts, February as
    // its leap-year setting has it, as the year totals count.
    std::vector<DayRange> months;
    for (int m = 1; m <= 12; ++m) {
        months.push_back({ 1, m == 2 && version.LeapYear == 0 ? 28 : DaysOfMonth[m], m });
    }
    summary.yearTotal = SumRanges(version, months, RowSlots - 1).grandTotal;
    summary.currency = version.CurrencyText;
    return summary;
}

std::expected<void, FileError> SaveKeepingVersion(const fs::path& folder, const std::string& ledgerName,
    const LocalTime& savedAt, FileOps& ops, const SaveKeepingIn& save, std::optional<FileError>& keepFailure)
{
    keepFailure.reset();
    auto plan = PlanVersion(folder, ledgerName, savedAt);
    if (!plan) {
        keepFailure = plan.error();
        return save(nullptr);
    }
    const std::vector<BackupVersion> versions = VersionsAmong(plan->listed, ledgerName);
    PruneAmong(plan->backups, versions, savedAt);
    if (plan->files.empty()) {
        return save(nullptr);
    }
    // The newest version kept before, whose files this one may share.
    std::optional<std::string> earlier;
    for (const BackupVersion& version : versions) {
        if (BackupBaseName(version) != plan->base) {
            earlier = BackupBaseName(version);
            break;
        }
    }
    KeptPlaces keep = PlacesOf(*plan, ops);
    auto saved = save(&keep);
    if (auto finished = FinishVersion(ops, *plan, keep, earlier); !finished) {
        keepFailure = finished.error();
    }
    return saved;
}
