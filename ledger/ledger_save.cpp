#include "ledger_save.h"

#include "disk_name.h"
#include "kept_places.h"
#include "ledger_name.h"
#include "save_intent.h"
#include "stored_file.h"

#include <algorithm>

#include <optional>
#include <vector>

namespace {

// One file of the save: what is done with it, and for a file that is
// written, its staged replacement.
struct SaveStep {
    const LedgerFileRow& file;
    std::string fileName;
    SaveAction action;
    std::optional<StagedFile> staged;
    std::string bytes;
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

// Removals go before the renames, so that an interrupted save that is
// finished at the next load needs to do them again only when a rename was
// still to come.
std::vector<SaveStep> StepsOf(
    const Ledger& ledger, const LedgerFileStates& states, LedgerFiles files, const SaveContext& context)
{
    std::vector<SaveStep> chosen;
    ForEachChosenFile(files, [&](const LedgerFileRow& row) {
        const SaveAction action = row.onSave ? row.onSave(ledger, states, context) : SaveAction::Write;
        chosen.push_back({ row, row.fileName(ledger.LedgerName), action, std::nullopt, {} });
    });
    std::vector<SaveStep> steps;
    for (const bool removals : { true, false }) {
        for (const SaveStep& step : chosen) {
            if ((step.action == SaveAction::Remove) == removals) {
                steps.push_back(step);
            }
        }
    }
    return steps;
}

// A file that still holds the very bytes it is to be written with, as this
// program last read or wrote it, is left as it is: writing it again would
// change nothing but make the save wait for it.
bool HoldsAlready(
    const LedgerFileStates& states, const LedgerFileRow& row, const LocatedFile& file, const std::string& bytes)
{
    const FileStamp& recorded = states.*row.stamp;
    return !recorded.file.empty() && states.*row.held == bytes && StampOfFile(file.file) == recorded;
}

// Each file is encoded and located in turn, then what killed saves left
// beside them is cleared with one listing of each folder, and only then is
// each staged.
std::expected<void, FileError> StageAll(const Ledger& ledger, const LedgerFileStates& states,
    const std::filesystem::path& folder, std::vector<SaveStep>& steps, FileOps& ops)
{
    std::vector<LocatedFile> located;
    // A file left as it is gets the leftovers beside it cleared all the same.
    std::vector<LocatedFile> cleared;
    for (SaveStep& step : steps) {
        if (step.action != SaveAction::Write) {
            continue;
        }
        auto bytes = step.file.encode(ledger, step.fileName);
        if (!bytes) {
            return std::unexpected(SaveFailureOf(folder, bytes.error(), step.fileName));
        }
        auto file = LocateFile(folder, step.fileName);
        if (!file) {
            return std::unexpected(file.error());
        }
        cleared.push_back(*file);
        if (HoldsAlready(states, step.file, *file, *bytes)) {
            step.action = SaveAction::Leave;
            continue;
        }
        step.bytes = std::move(*bytes);
        located.push_back(std::move(*file));
    }
    RemoveStaleTemporariesOf(cleared);
    std::size_t next = 0;
    for (SaveStep& step : steps) {
        if (step.action != SaveAction::Write) {
            continue;
        }
        auto staged = StageLocatedFile(ops, located[next], step.bytes);
        ++next;
        if (!staged) {
            DropAll(ops, steps);
            return std::unexpected(staged.error());
        }
        step.staged = std::move(*staged);
    }
    return {};
}

// The name an intent file that could not be written is told under: the
// first file it was to name.
FileError IntentFailure(const std::filesystem::path& folder, const std::vector<SaveStep>& steps, int error)
{
    const auto named
        = std::ranges::find_if(steps, [](const SaveStep& step) { return step.action != SaveAction::Leave; });
    const std::string& fileName = named->fileName;
    return SaveFailureOf(folder, UnsavedFile(fileName, SystemReason(error)), fileName);
}

// More than one step cannot be put in place at once: the intent file names
// them all, for the next load to finish what a kill cut short. Empty where
// one step alone is put in place.
std::vector<IntentStep> IntentOf(const std::vector<SaveStep>& steps)
{
    std::vector<IntentStep> intent;
    if (std::ranges::count_if(steps, [](const SaveStep& step) { return step.action != SaveAction::Leave; }) < 2) {
        return intent;
    }
    for (const SaveStep& step : steps) {
        if (step.action == SaveAction::Remove) {
            intent.push_back({ IntentStep::Kind::Remove, step.fileName, {}, 0, 0 });
        } else if (step.action == SaveAction::Write) {
            intent.push_back({ IntentStep::Kind::Rename, step.fileName,
                step.staged->replacement.temporary.filename().string(), step.bytes.size(), Crc32(step.bytes) });
        }
    }
    return intent;
}

// Each folder once: syncing a folder is what makes the names made, changed
// or removed in it last after a power cut.
void SyncFolders(FileOps& ops, const std::vector<std::filesystem::path>& folders)
{
    std::vector<std::filesystem::path> synced;
    for (const std::filesystem::path& folder : folders) {
        if (std::ranges::find(synced, folder) == synced.end()) {
            ops.SyncFolder(folder);
            synced.push_back(folder);
        }
    }
}

// Every byte of the save is on the disk before the first rename, or a power
// cut could leave a name on a file whose data never arrived. All files were
// started on their way to the disk as they were written, so the wait for
// each after the first is short. Before an intent file is written, the
// folders that hold the temporaries and the ledger are synced too: then the
// temporaries it names last with their names, and so do the renames of the
// save before, whose record it replaces.
std::expected<void, FileError> SyncAll(
    FileOps& ops, const std::filesystem::path& folder, std::vector<SaveStep>& steps, bool intended)
{
    std::vector<std::filesystem::path> folders { folder };
    for (SaveStep& step : steps) {
        if (!step.staged) {
            continue;
        }
        if (auto synced = SyncStagedFile(ops, *step.staged); !synced) {
            step.staged.reset();
            DropAll(ops, steps);
            return synced;
        }
        folders.push_back(FolderOf(*step.staged));
    }
    if (intended) {
        SyncFolders(ops, folders);
    }
    return {};
}

std::expected<void, FileError> Intend(FileOps& ops, const std::filesystem::path& folder, const std::string& ledgerName,
    std::vector<SaveStep>& steps, const std::vector<IntentStep>& intent)
{
    if (intent.empty()) {
        return {};
    }
    if (auto written = WriteIntent(ops, folder, ledgerName, intent); !written) {
        DropAll(ops, steps);
        return std::unexpected(IntentFailure(folder, steps, written.error()));
    }
    return {};
}

// Puts one step in place: a rename, or the removal of a file the model holds
// nothing for any more (the name itself, so a link goes and what it stood
// for is left). With a place to keep it, the old file goes there instead of
// away.
std::expected<void, FileError> Commit(
    FileOps& ops, const std::filesystem::path& folder, const SaveStep& step, KeptPlaces* keep)
{
    KeptPlace* place = keep != nullptr ? keep->PlaceOf(step.fileName) : nullptr;
    switch (step.action) {
    case SaveAction::Write:
        return place != nullptr ? CommitFile(ops, *step.staged, *keep, *place) : CommitFile(ops, *step.staged);
    case SaveAction::Remove:
        if (place != nullptr) {
            RemoveKeeping(ops, folder / DiskFileName(folder, step.fileName), *keep, *place);
        } else {
            ops.Remove(folder / DiskFileName(folder, step.fileName));
        }
        return {};
    case SaveAction::Leave:
        break;
    }
    return {};
}

// The folders whose names the first done steps changed.
std::vector<std::filesystem::path> ChangedFolders(
    const std::filesystem::path& folder, const std::vector<SaveStep>& steps, std::size_t done)
{
    std::vector<std::filesystem::path> folders;
    for (std::size_t i = 0; i < done; ++i) {
        if (steps[i].action == SaveAction::Write) {
            folders.push_back(FolderOf(*steps[i].staged));
        } else if (steps[i].action == SaveAction::Remove) {
            folders.push_back(folder);
        }
    }
    return folders;
}

void Record(Ledger& ledger, LedgerFileStates& states, SaveStep& step)
{
    if (step.action == SaveAction::Write) {
        states.*step.file.stamp = StampOfFile(step.staged->file);
        states.*step.file.held = std::move(step.bytes);
    } else if (step.action == SaveAction::Remove) {
        states.*step.file.stamp = {};
        (states.*step.file.held).clear();
    }
    if (step.action != SaveAction::Leave && step.file.saved != nullptr) {
        step.file.saved(ledger);
    }
    states.*step.file.changed = false;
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

std::expected<void, FileError> SaveLedgerFiles(Ledger& ledger, LedgerFileStates& states,
    const std::filesystem::path& folder, LedgerFiles files, FileOps& ops, const LocalTime& now, KeptPlaces* keep)
{
    if (files.data == false && files.settings == false) {
        return {};
    }
    if (auto name = CheckLedgerName(ledger.LedgerName); !name) {
        std::string fileName;
        ForEachChosenFile(files, [&](const LedgerFileRow& row) {
            if (fileName.empty()) {
                fileName = row.fileName(ledger.LedgerName);
            }
        });
        return std::unexpected(UnsavedFile(fileName, name.error().message));
    }
    std::vector<SaveStep> steps = StepsOf(ledger, states, files, SaveContext { folder, ops, now });
    if (auto staged = StageAll(ledger, states, folder, steps, ops); !staged) {
        return staged;
    }
    const std::vector<IntentStep> intent = IntentOf(steps);
    if (auto synced = SyncAll(ops, folder, steps, !intent.empty()); !synced) {
        return synced;
    }
    if (auto intended = Intend(ops, folder, ledger.LedgerName, steps, intent); !intended) {
        return intended;
    }
    // The steps follow each other with nothing slow between them, and the
    // flags are cleared after them.
    std::expected<void, FileError> result;
    std::size_t done = 0;
    while (done < steps.size()) {
        result = Commit(ops, folder, steps[done], keep);
        if (!result) {
            break;
        }
        ++done;
    }
    // A whole save with an intent file lasts through a power cut as it
    // stands: the record stays and finishes it. Any other lasts once the
    // folders it changed are synced, each once.
    if (intent.empty() || !result) {
        SyncFolders(ops, ChangedFolders(folder, steps, done));
    }
    for (std::size_t i = 0; i < done; ++i) {
        Record(ledger, states, steps[i]);
    }
    // A failed rename has removed its own file; the ones after it are not
    // renamed at all, and the record of them goes.
    for (std::size_t i = done + 1; i < steps.size(); ++i) {
        if (steps[i].staged) {
            DropFile(ops, *steps[i].staged);
        }
    }
    if (!intent.empty() && !result) {
        RemoveIntent(ops, folder, ledger.LedgerName);
    }
    return result;
}

std::expected<void, FileError> SaveLedgerFiles(Ledger& ledger, LedgerFileStates& states,
    const std::filesystem::path& folder, LedgerFiles files, FileOps& ops, const LocalTime& now)
{
    return SaveLedgerFiles(ledger, states, folder, files, ops, now, nullptr);
}

std::expected<void, FileError> SaveLedgerFiles(
    Ledger& ledger, LedgerFileStates& states, const std::filesystem::path& folder, LedgerFiles files, FileOps& ops)
{
    return SaveLedgerFiles(ledger, states, folder, files, ops, SystemLocalTime());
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
