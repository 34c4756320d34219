#include "ledger_files.h"

#include "atomic_write.h"
#include "day_file.h"
#include "disk_name.h"
#include "ledger_name.h"
#include "settings_file.h"
#include "side_file.h"
#include "stored_file.h"

namespace {

std::expected<void, FileError> DecodeData(
    Ledger& scratch, LedgerFileStates&, std::string_view bytes, std::string_view fileName, FileCoding* coding)
{
    return DecodeLedgerData(scratch, bytes, fileName, coding);
}

std::expected<void, FileError> DecodeSettings(
    Ledger& scratch, LedgerFileStates&, std::string_view bytes, std::string_view fileName, FileCoding* coding)
{
    auto count = DecodeLedgerSettings(scratch, bytes, fileName, coding);
    if (!count) {
        return std::unexpected(std::move(count.error()));
    }
    return {};
}

std::expected<void, FileError> DecodeSide(
    Ledger& scratch, LedgerFileStates&, std::string_view bytes, std::string_view fileName, FileCoding*)
{
    KeepSideFile(scratch, bytes, fileName);
    return {};
}

void SideUnread(Ledger& scratch, LedgerFileStates&, const FileError* why)
{
    SideFileUnread(scratch, why);
}

// A damaged side file is kept as it was in the backup folder before anything
// replaces it. False when it could not be kept: then nothing replaces it.
bool KeepDamagedSideFile(const std::string& ledgerName, const SaveContext& context)
{
    const std::string fileName = SideFileName(ledgerName);
    const std::filesystem::path source = context.folder / DiskFileName(context.folder, fileName);
    if (!AnythingAt(source)) {
        return true;
    }
    auto bytes = LoadFile(context.folder, fileName);
    const std::filesystem::path backups = context.folder / BackupFolderName;
    std::error_code error;
    std::filesystem::create_directory(backups, error);
    if (!bytes || !std::filesystem::is_directory(backups, error)) {
        return false;
    }
    const std::filesystem::path kept = backups / DamagedSideFileName(ledgerName, context.now);
    if (AnythingAt(kept)) {
        return true;
    }
    auto prepared = PrepareReplacement(context.ops, kept, *bytes, source);
    if (!prepared || !CommitReplacement(context.ops, *prepared)) {
        return false;
    }
    context.ops.SyncFolder(backups);
    return true;
}

// A newer version's file is never written; a damaged one only once it is
// kept. Without side data the file is written only where one was read.
// Asking for the condition reads what a load kept unread, so a save always
// writes from read data.
SaveAction SideOnSave(const Ledger& ledger, const LedgerFileStates& states, const SaveContext& context)
{
    const SideCondition condition = ledger.Side.Condition();
    if (condition == SideCondition::NewerFormat) {
        return SaveAction::Leave;
    }
    if (condition == SideCondition::Damaged && !KeepDamagedSideFile(ledger.LedgerName, context)) {
        return SaveAction::Leave;
    }
    if (ledger.Side.HoldsData()) {
        return SaveAction::Write;
    }
    return states.SideStamp.file.empty() ? SaveAction::Leave : SaveAction::Remove;
}

void SideSaved(Ledger& ledger)
{
    ledger.Side.Written();
}

const std::array<LedgerFileRow, 3> Table { {
    { DataFileName, EncodeLedgerData, DecodeData, nullptr, nullptr, nullptr, &LedgerFiles::data,
        &LedgerFileStates::DataChanged, &LedgerFileStates::DataStamp, &LedgerFileStates::DataHeld },
    { SettingsFileName, EncodeLedgerSettings, DecodeSettings, nullptr, nullptr, nullptr, &LedgerFiles::settings,
        &LedgerFileStates::SettingsChanged, &LedgerFileStates::SettingsStamp, &LedgerFileStates::SettingsHeld },
    // Written exactly when the day file is, so that the two never disagree.
    { SideFileName, EncodeSideFile, DecodeSide, SideUnread, SideOnSave, SideSaved, &LedgerFiles::data,
        &LedgerFileStates::SideChanged, &LedgerFileStates::SideStamp, &LedgerFileStates::SideHeld },
} };

} // namespace

const std::array<LedgerFileRow, 3>& LedgerFileTable()
{
    return Table;
}
