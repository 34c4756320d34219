#include "ledger_save.h"

#include "day_file.h"
#include "ledger_name.h"
#include "settings_file.h"
#include "stored_file.h"

#include <optional>
#include <vector>

namespace {

// One file of the save: its bytes, then its staged replacement.
struct SaveStep {
    bool data;
    std::string fileName;
    Integer& changed;
    FileStamp& stamp;
    std::optional<StagedFile> staged;
};

std::expected<std::string, FileError> Encode(const Ledger& ledger, const SaveStep& step)
{
    return step.data ? EncodeLedgerData(ledger, step.fileName) : EncodeLedgerSettings(ledger, step.fileName);
}

void DropAll(FileOps& ops, std::vector<SaveStep>& steps)
{
    for (SaveStep& step : steps) {
        if (step.staged) {
            DropFile(ops, *step.staged);
            step.staged.reset();
        }
    }
}

std::vector<SaveStep> StepsOf(Ledger& ledger, LedgerFiles files)
{
    std::vector<SaveStep> steps;
    if (files.data) {
        steps.push_back({ true, DataFileName(ledger.LedgerName), ledger.DataChanged, ledger.DataStamp, std::nullopt });
    }
    if (files.settings) {
        steps.push_back(
            { false, SettingsFileName(ledger.LedgerName), ledger.SettingsChanged, ledger.SettingsStamp, std::nullopt });
    }
    return steps;
}

std::expected<void, FileError> StageAll(
    const Ledger& ledger, const std::filesystem::path& folder, std::vector<SaveStep>& steps, FileOps& ops)
{
    for (SaveStep& step : steps) {
        auto bytes = Encode(ledger, step);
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
    return (files.data && ChangedSince(ledger.DataStamp, folder / DataFileName(ledger.LedgerName)))
        || (files.settings && ChangedSince(ledger.SettingsStamp, folder / SettingsFileName(ledger.LedgerName)));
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
        steps[i].stamp = SyncFolderOf(ops, *steps[i].staged);
        steps[i].changed = False;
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
