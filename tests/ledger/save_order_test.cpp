// The order in which a save of several files reaches the disk: every byte
// is synced, then the folders that hold the temporaries and the ledger, and
// only then is the intent file written and synced, before the first rename.
// The renames are not waited for: the intent file stays and finishes them
// after a power cut, until the ledger is given up, which syncs the folders
// before it removes the record. The bytes of all files are written before
// the save waits for any, so that the disk takes them together.
#include "file_fixture.h"
#include "ledger_save.h"
#include "save_intent.h"
#include "side_members.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Event {
    enum class Kind { Create, Overwrite, Write, Sync, Close, Rename, Remove, SyncFolder };
    Kind kind;
    fs::path path; // the file concerned; the folder synced
};

// The real file operations, each recorded with the file it concerns.
class RecordingFileOps : public FileOps {
public:
    std::expected<std::FILE*, int> Create(const fs::path& path, std::optional<fs::perms> permissions) override
    {
        events.push_back({ Event::Kind::Create, path });
        auto file = real_.Create(path, permissions);
        if (file) {
            open_[*file] = path;
        }
        return file;
    }
    std::expected<std::FILE*, int> Overwrite(const fs::path& path) override
    {
        auto file = real_.Overwrite(path);
        if (file) {
            events.push_back({ Event::Kind::Overwrite, path });
            open_[*file] = path;
        }
        return file;
    }
    SystemResult Write(std::FILE* file, std::string_view bytes) override
    {
        events.push_back({ Event::Kind::Write, open_.at(file) });
        return real_.Write(file, bytes);
    }
    SystemResult Flush(std::FILE* file) override
    {
        return real_.Flush(file);
    }
    SystemResult Sync(std::FILE* file) override
    {
        events.push_back({ Event::Kind::Sync, open_.at(file) });
        return real_.Sync(file);
    }
    SystemResult Close(std::FILE* file) override
    {
        events.push_back({ Event::Kind::Close, open_.at(file) });
        open_.erase(file);
        return real_.Close(file);
    }
    SystemResult Rename(const fs::path& from, const fs::path& to) override
    {
        events.push_back({ Event::Kind::Rename, to });
        return real_.Rename(from, to);
    }
    void Remove(const fs::path& path) override
    {
        events.push_back({ Event::Kind::Remove, path });
        real_.Remove(path);
    }
    void SyncFolder(const fs::path& folder) override
    {
        events.push_back({ Event::Kind::SyncFolder, folder });
        real_.SyncFolder(folder);
    }

    std::vector<Event> events;

private:
    std::map<std::FILE*, fs::path> open_;
    FileOps& real_ = SystemFileOps();
};

Ledger LedgerWithSideData()
{
    Ledger ledger = StartedLedger();
    ledger.LedgerName = "家計";
    ledger.ItemList = { "食費" };
    ledger.DayMemo[3][4] = "メモ";
    EXPECT_TRUE(StoreSideMember(ledger, "budgets", { { "食費", 30000 } }));
    return ledger;
}

std::vector<fs::path> PathsOf(const std::vector<Event>& events, Event::Kind kind)
{
    std::vector<fs::path> paths;
    for (const Event& event : events) {
        if (event.kind == kind) {
            paths.push_back(event.path);
        }
    }
    return paths;
}

std::ptrdiff_t FirstOf(const std::vector<Event>& events, Event::Kind kind)
{
    return std::ranges::find(events, kind, &Event::kind) - events.begin();
}

std::ptrdiff_t LastOf(const std::vector<Event>& events, Event::Kind kind)
{
    const auto found = std::ranges::find(events.rbegin(), events.rend(), kind, &Event::kind);
    return events.rend() - found - 1;
}

std::vector<fs::path> Sorted(std::vector<fs::path> paths)
{
    std::ranges::sort(paths);
    return paths;
}

std::ptrdiff_t FirstOf(const std::vector<Event>& events, Event::Kind kind, const fs::path& path)
{
    return std::ranges::find_if(events, [&](const Event& e) { return e.kind == kind && e.path == path; })
        - events.begin();
}

// The ledger's settings file saved in elsewhere, and a link to it in work.
testing::AssertionResult SettingsLinkedFrom(const TempFolder& work, const TempFolder& elsewhere, Ledger& ledger)
{
    if (!SaveLedgerFiles(ledger, elsewhere.path(), SettingsFile)) {
        return testing::AssertionFailure() << "the settings file could not be saved";
    }
    fs::create_symlink(elsewhere.path() / "家計_L", work.path() / "家計_L");
    return testing::AssertionSuccess();
}

// The settings file lives in another folder through a link, so that the
// temporaries of one save are in two folders. The first save makes the
// intent file, the second writes over the one the first left.
TEST(SaveOrderTest, EveryByteAndItsNameAreOnTheDiskBeforeTheIntentAndTheIntentBeforeTheFirstRename)
{
    TempFolder work;
    TempFolder elsewhere;
    Ledger ledger = LedgerWithSideData();
    ASSERT_TRUE(SettingsLinkedFrom(work, elsewhere, ledger));
    const fs::path intent = work.path() / ".家計.saving";
    const std::vector<fs::path> bothFolders = Sorted({ work.path(), elsewhere.path() });

    for (const bool first : { true, false }) {
        SCOPED_TRACE(first ? "the first save" : "the second save");
        // Every file with new bytes, so that the save writes all three.
        ledger.DayMemo[3][4] = first ? "メモ" : "二度目のメモ";
        ledger.ClosingDay = first ? 20 : 25;
        ASSERT_TRUE(StoreSideMember(ledger, "budgets", { { "食費", first ? 30000 : 40000 } }));
        RecordingFileOps ops;
        ASSERT_TRUE(SaveLedgerFiles(ledger, work.path(), BothFiles, ops));
        const std::vector<Event>& events = ops.events;
        const auto at = [&](Event::Kind kind, const fs::path& path) { return FirstOf(events, kind, path); };
        const std::ptrdiff_t none = static_cast<std::ptrdiff_t>(events.size());

        // Three temporaries, all written before the save waits for any, each
        // synced and closed before a folder is synced.
        std::vector<fs::path> temporaries;
        std::ptrdiff_t lastTemporaryWrite = -1;
        for (std::ptrdiff_t i = 0; i < none; ++i) {
            if (events[i].kind == Event::Kind::Write && events[i].path != intent) {
                lastTemporaryWrite = i;
                if (std::ranges::find(temporaries, events[i].path) == temporaries.end()) {
                    temporaries.push_back(events[i].path);
                }
            }
        }
        ASSERT_EQ(temporaries.size(), 3u);
        EXPECT_LT(lastTemporaryWrite, FirstOf(events, Event::Kind::Sync));
        const std::ptrdiff_t firstFolderSync = FirstOf(events, Event::Kind::SyncFolder);
        for (const fs::path& file : temporaries) {
            EXPECT_LT(at(Event::Kind::Sync, file), firstFolderSync) << file;
            EXPECT_LT(at(Event::Kind::Close, file), firstFolderSync) << file;
        }

        // Both folders are synced, each once, before the intent file is
        // written; it is synced and closed before the first rename.
        const std::ptrdiff_t intentWritten = at(Event::Kind::Write, intent);
        const std::ptrdiff_t firstRename = FirstOf(events, Event::Kind::Rename);
        std::vector<fs::path> syncedBefore;
        std::vector<fs::path> syncedAfter;
        for (std::ptrdiff_t i = 0; i < none; ++i) {
            if (events[i].kind == Event::Kind::SyncFolder) {
                (i < intentWritten ? syncedBefore : syncedAfter).push_back(events[i].path);
            }
        }
        EXPECT_EQ(Sorted(syncedBefore), bothFolders);
        ASSERT_LT(intentWritten, none);
        EXPECT_LT(at(Event::Kind::Sync, intent), firstRename);
        EXPECT_LT(at(Event::Kind::Close, intent), firstRename);
        EXPECT_LT(LastOf(events, Event::Kind::SyncFolder), firstRename) << "nothing waits after the renames";
        EXPECT_EQ(PathsOf(events, Event::Kind::Rename).size(), 3u);

        // The first save makes the record, and syncs its folder so that its
        // name lasts; the second writes over it in place, where the name is
        // on the disk already.
        if (first) {
            EXPECT_LT(at(Event::Kind::Create, intent), intentWritten);
            EXPECT_EQ(at(Event::Kind::Overwrite, intent), none);
            EXPECT_EQ(syncedAfter, std::vector<fs::path> { work.path() });
        } else {
            EXPECT_LT(at(Event::Kind::Overwrite, intent), intentWritten);
            EXPECT_EQ(at(Event::Kind::Create, intent), none);
            EXPECT_TRUE(syncedAfter.empty());
        }
        EXPECT_TRUE(fs::exists(intent)) << "the record stays to finish the renames after a power cut";
        ledger.DayMemo[3][5] = first ? "次のメモ" : "";
    }
}

// Giving the ledger up makes the renames of its last save last in both
// folders before the record that would finish them goes.
TEST(SaveOrderTest, TheRecordGoesOnlyOnceTheRenamesAreSynced)
{
    TempFolder work;
    TempFolder elsewhere;
    Ledger ledger = LedgerWithSideData();
    ASSERT_TRUE(SettingsLinkedFrom(work, elsewhere, ledger));
    ASSERT_TRUE(SaveLedgerFiles(ledger, work.path(), BothFiles));
    const std::string day = FileBytes(work.path() / "家計.ekb");

    RecordingFileOps ops;
    FinishInterruptedSave(ops, work.path(), "家計", { "家計.ekb", "家計_L", "家計_M.json" });
    const fs::path intent = work.path() / ".家計.saving";
    EXPECT_FALSE(fs::exists(intent));
    ASSERT_FALSE(ops.events.empty());
    EXPECT_EQ(ops.events.back().kind, Event::Kind::Remove);
    EXPECT_EQ(ops.events.back().path, intent);
    EXPECT_EQ(Sorted(PathsOf(ops.events, Event::Kind::SyncFolder)), Sorted({ work.path(), elsewhere.path() }));
    EXPECT_TRUE(PathsOf(ops.events, Event::Kind::Rename).empty()) << "a finished save has nothing left to rename";
    EXPECT_EQ(FileBytes(work.path() / "家計.ekb"), day);
}

} // namespace
