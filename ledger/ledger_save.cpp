#include "ledger_save.h"

#include "disk_name.h"
#include "ledger_name.h"
#include "stored_file.h"

#include <optional>
#include <vector>

namespace {

// One file of the save: its bytes, then its staged replacement.
struct SaveStep {
    const LedgerFileRow& file;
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
    ForEachChosenFile(files, [&](const LedgerFileRow& row) {
        steps.push_back({ row, row.fileName(ledger.LedgerName), std::nullopt });
    });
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

bool ChangedElsewhere(const LedgerFileStates& states, const std::string& ledgerName,
    const std::filesystem::path& folder, LedgerFiles files)
{
    bool changed = false;
    ForEachChosenFile(files, [&](const LedgerFileRow& row) {
        const std::string fileName = row.fileName(ledgerName);
        changed = changed || ChangedSince(states.*row.stamp, folder / DiskFileName(folder, fileName));
    });
    return changed;
}

bool ChangedElsewhere(const Ledger& ledger, const std::filesystem::path& folder, LedgerFiles files)
{
    return ChangedElsewhere(ledger, ledger.LedgerName, folder, files);
}

std::expected<void, FileError> SaveLedgerFiles(const Ledger& ledger, LedgerFileStates& states,
    const std::filesystem::path& folder, LedgerFiles files, FileOps& ops)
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
        states.*steps[i].file.stamp = SyncFolderOf(ops, *steps[i].staged);
        states.*steps[i].file.changed = false;
    }
    // A failed rename has removed its own file; the ones after it are not
    // renamed at all.
    for (std::size_t i = renamed + 1; i < steps.size(); ++i) {
        DropFile(ops, *steps[i].staged);
    }
    return result;
}

std::expected<void, FileError> SaveLedgerFiles(
    Ledger& ledger, const std::filesystem::path& folder, LedgerFiles files, FileOps& ops)
{
    return SaveLedgerFiles(ledger, ledger, folder, files, ops);
}

std::expected<void, FileError> SaveLedgerFiles(Ledger& ledger, const std::filesystem::path& folder, LedgerFiles files)
{
    return SaveLedgerFiles(ledger, folder, files, SystemFileOps());
}

std::expected<void, FileError> SaveLedgerData(Ledger& ledger, const std::filesystem::path& folder, FileOps& ops)
{
    return SaveLedgerFiles(ledger, folder, DataFile, ops);
}

std::expected<void, FileError> SaveLedgerData(Ledger& ledger, const std::filesystem::path& folder)
{
    return SaveLedgerData(ledger, folder, SystemFileOps());
}

std::expected<void, FileError> SaveLedgerSettings(Ledger& ledger, const std::filesystem::path& folder, FileOps& ops)
{
    return SaveLedgerFiles(ledger, folder, SettingsFile, ops);
}

std::expected<void, FileError> SaveLedgerSettings(Ledger& ledger, const std::filesystem::path& folder)
{
    return SaveLedgerSettings(ledger, folder, SystemFileOps());
}
