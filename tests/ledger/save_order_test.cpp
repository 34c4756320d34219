// The order in which a save of several files reaches the disk: every byte
// and the intent file are synced before the first rename, the folders that
// hold them are synced before it too, and after the renames each folder a
// file was renamed into is synced once. The bytes of all files are written
// before the save waits for any, so that the disk takes them together.
#include "file_fixture.h"
#include "ledger_save.h"
#include "side_members.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Event {
    enum class Kind { Write, Sync, Close, Rename, SyncFolder };
    Kind kind;
    fs::path path; // the file written, synced, closed or renamed; the folder synced
};

// The real file operations, each recorded with the file it concerns.
class RecordingFileOps : public FileOps {
public:
    std::expected<std::FILE*, int> Create(const fs::path& path, std::optional<fs::perms> permissions) override
    {
        auto file = real_.Create(path, permissions);
        if (file) {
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

// The settings file lives in another folder through a link, so that the
// temporaries of one save are in two folders.
TEST(SaveOrderTest, EveryByteIsOnTheDiskBeforeTheFirstRenameAndEveryRenameAfterTheLast)
{
    TempFolder work;
    TempFolder elsewhere;
    Ledger ledger = LedgerWithSideData();
    ASSERT_TRUE(SaveLedgerFiles(ledger, elsewhere.path(), SettingsFile));
    fs::create_symlink(elsewhere.path() / "家計_L", work.path() / "家計_L");

    RecordingFileOps ops;
    ASSERT_TRUE(SaveLedgerFiles(ledger, work.path(), BothFiles, ops));
    const std::vector<Event>& events = ops.events;

    // Three temporaries and the intent file, each synced and closed before
    // any rename, and no wait before every byte is written.
    std::vector<fs::path> written = PathsOf(events, Event::Kind::Write);
    std::ranges::sort(written);
    written.erase(std::unique(written.begin(), written.end()), written.end());
    ASSERT_EQ(written.size(), 4u);
    const std::ptrdiff_t firstRename = FirstOf(events, Event::Kind::Rename);
    EXPECT_LT(LastOf(events, Event::Kind::Write), FirstOf(events, Event::Kind::Sync));
    for (const fs::path& file : written) {
        const auto synced = std::ranges::find_if(
            events, [&](const Event& e) { return e.kind == Event::Kind::Sync && e.path == file; });
        EXPECT_LT(synced - events.begin(), firstRename) << file;
    }
    EXPECT_LT(LastOf(events, Event::Kind::Close), firstRename);

    // Both folders that hold the new names are synced after the last file
    // and before the first rename; after the last rename, each once.
    const std::ptrdiff_t lastSync = LastOf(events, Event::Kind::Sync);
    const std::ptrdiff_t lastRename = LastOf(events, Event::Kind::Rename);
    std::vector<fs::path> before;
    std::vector<fs::path> after;
    for (std::ptrdiff_t i = 0; i < static_cast<std::ptrdiff_t>(events.size()); ++i) {
        if (events[i].kind != Event::Kind::SyncFolder) {
            continue;
        }
        EXPECT_TRUE(i > lastRename || (i > lastSync && i < firstRename)) << "a folder synced at step " << i;
        (i < firstRename ? before : after).push_back(events[i].path);
    }
    std::ranges::sort(before);
    std::ranges::sort(after);
    const std::vector<fs::path> bothFolders = [&] {
        std::vector<fs::path> folders { work.path(), elsewhere.path() };
        std::ranges::sort(folders);
        return folders;
    }();
    EXPECT_EQ(before, bothFolders);
    EXPECT_EQ(after, bothFolders);
    EXPECT_EQ(PathsOf(events, Event::Kind::Rename).size(), 3u);
}

} // namespace
