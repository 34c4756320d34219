#include "ledger_save.h"

#include "day_file.h"
#include "disk_name.h"
#include "ledger_name.h"
#include "settings_file.h"
#include "stored_file.h"

#include <optional>
#include <vector>

namespace {

// One of the two files as a save takes it: the name it is kept under, its
// bytes for the model, and the changed flag and stamp the model keeps of it.
struct LedgerFile {
    std::string (*fileName)(const std::string& ledgerName);
    std::expected<std::string, FileError> (*encode)(const Ledger& ledger, std::string_view fileName);
    bool Ledger::*changed;
    FileStamp Ledger::*stamp;
};

const LedgerFile DayDataFile { DataFileName, EncodeLedgerData, &Ledger::DataChanged, &Ledger::DataStamp };
const LedgerFile SettingsDataFile { SettingsFileName, EncodeLedgerSettings, &Ledger::SettingsChanged,
    &Ledger::SettingsStamp };

// The files a save or a check takes, in the order they are written.
std::vector<const LedgerFile*> FilesOf(LedgerFiles files)
{
    std::vector<const LedgerFile*> chosen;
    if (files.data) {
        chosen.push_back(&DayDataFile);
    }
    if (files.settings) {
        chosen.push_back(&SettingsDataFile);
    }
    return chosen;
}

// One file of the save: its bytes, then its staged replacement.
struct SaveStep {
    const LedgerFile& file;
    std::string fileName;
    std::optional<StagedFile> staged;
};

void DropAll(FileOps& ops, std::vector<SaveStep>& steps)
{
    for (SaveStep& step : steps) {
        if (step.staged) {
            DropFile(ops, *step.staged);
            step.staged.reset();
        }
    }
}

std::vector<SaveStep> StepsOf(const Ledger& ledger, LedgerFiles files)
{
    std::vector<SaveStep> steps;
    for (const LedgerFile* file : FilesOf(files)) {
        steps.push_back({ *file, file->fileName(ledger.LedgerName), std::nullopt });
    }
    return steps;
}

std::expected<void, FileError> StageAll(
    const Ledger& ledger, const std::filesystem::path& folder, std::vector<SaveStep>& steps, FileOps& ops)
{
    for (SaveStep& step : steps) {
        auto bytes = step.file.encode(ledger, step.fileName);
        if (!bytes) {
            DropAll(ops, steps);
            return std::unexpected(SaveFailureOf(folder, bytes.error(), step.fileName));
        }
        auto staged = StageFile(ops, folder, step.fileName, *bytes);
        if (!staged) {
            DropAll(ops, steps);
            return std::unexpected(staged.error());
        }
        step.staged = std::move(*staged);
    }
    return {};
}

} // namespace

bool ChangedElsewhere(const Ledger& ledger, const std::filesystem::path& folder, LedgerFiles files)
{
    for (const LedgerFile* file : FilesOf(files)) {
        const std::string fileName = file->fileName(ledger.LedgerName);
        if (ChangedSince(ledger.*file->stamp, folder / DiskFileName(folder, fileName))) {
            return true;
        }
    }
    return false;
}

std::expected<void, FileError> SaveLedgerFiles(
    Ledger& ledger, const std::filesystem::path& folder, LedgerFiles files, FileOps& ops)
{
    std::vector<SaveStep> steps = StepsOf(ledger, files);
    if (steps.empty()) {
        return {};
    }
    if (auto name = CheckLedgerName(ledger.LedgerName); !name) {
        return std::unexpected(UnsavedFile(steps.front().fileName, name.error().message));
    }
    if (auto staged = StageAll(ledger, folder, steps, ops); !staged) {
        return staged;
    }
    // The renames follow each other with nothing slow between them; only
    // then are the folders synced and the flags cleared.
    std::expected<void, FileError> result;
    std::size_t renamed = 0;
    while (renamed < steps.size()) {
        result = CommitFile(ops, *steps[renamed].staged);
        if (!result) {
            break;
        }
        ++renamed;
    }
    for (std::size_t i = 0; i < renamed; ++i) {
        ledger.*steps[i].file.stamp = SyncFolderOf(ops, *steps[i].staged);
        ledger.*steps[i].file.changed = false;
    }
    // A failed rename has removed its own file; the ones after it are not
    // renamed at all.
    for (std::size_t i = renamed + 1; i < steps.size(); ++i) {
        DropFile(ops, *steps[i].staged);
    }
    return result;
}

std::expected<void, FileError> SaveLedgerFiles(Ledger& ledger, const std::filesystem::path& folder, LedgerFiles files)
{
    return SaveLedgerFiles(ledger, folder, files, SystemFileOps());
}
