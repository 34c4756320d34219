#include "day_file.h"
#include "file_fixture.h"
#include "ledger_load.h"
#include "ledger_save.h"
#include "settings_file.h"
#include "side_file.h"
#include "side_members.h"
#include "system_file_ops.h"
#include "table_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

Ledger FullLedger(int variant)
{
    Ledger ledger = StartedLedger();
    ledger.LedgerName = "家計";
    ledger.ClosingDay = 20;
    ledger.ItemList = { "食費", std::string(static_cast<std::size_t>(variant * 20), 'y') };
    for (int m = 1; m <= 12; ++m) {
        for (int d = 1; d <= DaysOfMonth[m]; ++d) {
            for (int r = 1; r <= 10; ++r) {
                ledger.EntryItem[m][d][r] = static_cast<Byte>((r + variant) % 11);
                ledger.EntryAmount[m][d][r] = static_cast<Single>(variant * 100000 + m * 1000 + d * 10 + r) / 8;
            }
            ledger.DayMemo[m][d] = std::string(static_cast<std::size_t>(variant * 40), 'x') + "の日のメモ";
        }
    }
    (void)StoreSideMember(ledger, "budgets", { { "食費", variant * 1000 } });
    return ledger;
}

// The real file operations, each reported through a pipe by one byte as it
// starts ('n' for a rename, 'N' once it is done), so that the test knows which
// step a kill interrupted.
class ReportingFileOps : public FileOps {
public:
    explicit ReportingFileOps(int pipe)
        : pipe_(pipe)
    {
    }
    std::expected<std::FILE*, int> Create(
        const std::filesystem::path& path, std::optional<std::filesystem::perms> permissions) override
    {
        Report('c');
        return real_.Create(path, permissions);
    }
    SystemResult Write(std::FILE* file, std::string_view bytes) override
    {
        Report('w');
        return real_.Write(file, bytes);
    }
    SystemResult Flush(std::FILE* file) override
    {
        Report('f');
        return real_.Flush(file);
    }
    SystemResult Sync(std::FILE* file) override
    {
        Report('s');
        return real_.Sync(file);
    }
    SystemResult Close(std::FILE* file) override
    {
        Report('x');
        return real_.Close(file);
    }
    SystemResult Rename(const std::filesystem::path& from, const std::filesystem::path& to) override
    {
        Report('n');
        SystemResult renamed = real_.Rename(from, to);
        Report('N');
        return renamed;
    }
    SystemResult Swap(const std::filesystem::path& first, const std::filesystem::path& second) override
    {
        Report('e');
        SystemResult swapped = real_.Swap(first, second);
        Report('E');
        return swapped;
    }
    void Remove(const std::filesystem::path& path) override
    {
        Report('r');
        real_.Remove(path);
    }
    void SyncFolder(const std::filesystem::path& folder) override
    {
        Report('y');
        real_.SyncFolder(folder);
    }
    void Report(char step) const
    {
        (void)!write(pipe_, &step, 1);
    }

private:
    int pipe_;
    FileOps& real_ = SystemFileOps();
};

constexpr char SaveDone = 'd';

// Old files that cannot be moved aside are not kept here.
std::expected<void, FileError> NoCopy(const std::filesystem::path&, const std::filesystem::path&)
{
    return std::unexpected(FileError { "no copy" });
}

// A child process saves two different years, each with its own settings and
// side file, in turn, as fast as it can, and is killed at a random moment,
// 200 times. After every kill the next load must find all three files whole
// and of one save: the last save the child finished or the one it was in,
// whatever step the kill interrupted, the instant between two renames
// included. The child reports each step and each finished save through a
// pipe, and each kill waits for one or two finished saves first, so that on
// a fast disk as on a slow one the kills land in saves of both years.
TEST(KillTest, TheFilesAreOfOneSaveAfterEveryKill)
{
    TempFolder folder;
    Ledger first = FullLedger(1);
    Ledger second = FullLedger(2);
    const std::string firstBytes = EncodeLedgerData(first, "家計.ekb").value();
    const std::string secondBytes = EncodeLedgerData(second, "家計.ekb").value();
    const std::string firstSettings = EncodeLedgerSettings(first, "家計_L").value();
    const std::string secondSettings = EncodeLedgerSettings(second, "家計_L").value();
    const std::string firstSide = EncodeSideFile(first, "家計_M.json").value();
    const std::string secondSide = EncodeSideFile(second, "家計_M.json").value();
    ASSERT_TRUE(SaveLedgerFiles(first, folder.path(), BothFiles));
    const std::filesystem::path kept = folder.path() / "kept";
    std::filesystem::create_directory(kept);
    // Save i writes the second year when i is even; before save 0 the files
    // hold the first.
    const auto ofSave = [](int i, const std::string& firstYear, const std::string& secondYear) -> const std::string& {
        return i >= 0 && i % 2 == 0 ? secondYear : firstYear;
    };

    std::mt19937 random(4711);
    std::uniform_int_distribution<int> delay(0, 4000);
    std::uniform_int_distribution<int> waitFor(1, 2);
    int sawFirst = 0;
    int sawSecond = 0;
    int finished = 0;
    for (int kill = 0; kill < 200; ++kill) {
        int steps[2];
        ASSERT_EQ(pipe(steps), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(steps[0]);
            ReportingFileOps ops(steps[1]);
            for (int i = 0;; ++i) {
                Ledger& saved = i % 2 == 0 ? second : first;
                if (i % 3 != 2) {
                    (void)SaveLedgerFiles(saved, folder.path(), BothFiles, ops);
                } else {
                    // Every third save moves the old files aside as a kept version.
                    KeptPlaces keep { {}, ops, NoCopy, std::nullopt };
                    for (const char* name : { "家計.ekb", "家計_L", "家計_M.json" }) {
                        keep.places.push_back({ name, kept / (std::to_string(kill) + "-" + std::to_string(i) + name) });
                    }
                    (void)SaveLedgerFiles(saved, saved, folder.path(), BothFiles, ops, LocalTime {}, &keep);
                }
                ops.Report(SaveDone);
            }
        }
        close(steps[1]);
        int saves = 0;
        char last = SaveDone;
        for (const int wanted = waitFor(random); saves < wanted;) {
            ASSERT_EQ(read(steps[0], &last, 1), 1);
            saves += last == SaveDone;
        }
        usleep(static_cast<useconds_t>(delay(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
        char reported[256];
        for (ssize_t got; (got = read(steps[0], reported, sizeof reported)) > 0;) {
            saves += static_cast<int>(std::count(reported, reported + got, SaveDone));
            last = reported[got - 1];
        }
        close(steps[0]);

        // The load finishes what the kill cut short, before it reads.
        finished += std::filesystem::exists(folder.path() / ".家計.saving");
        Ledger loaded = StartedLedger();
        ASSERT_TRUE(ReadLedger(loaded, folder.path(), "家計")) << "after kill " << kill;
        EXPECT_FALSE(std::filesystem::exists(folder.path() / ".家計.saving"));
        const std::string bytes = FileBytes(folder.path() / "家計.ekb");
        const std::string settings = FileBytes(folder.path() / "家計_L");
        const std::string side = FileBytes(folder.path() / "家計_M.json");
        ASSERT_TRUE(
            bytes == ofSave(saves - 1, firstBytes, secondBytes) || bytes == ofSave(saves, firstBytes, secondBytes))
            << "after kill " << kill << " in save " << saves << ": " << bytes.size();
        const bool isSecond = bytes == secondBytes;
        EXPECT_EQ(settings, isSecond ? secondSettings : firstSettings)
            << "after kill " << kill << " a new file lies beside an old one, killed at step '" << last << "'";
        EXPECT_EQ(side, isSecond ? secondSide : firstSide)
            << "after kill " << kill << " a new file lies beside an old one, killed at step '" << last << "'";
        sawFirst += !isSecond;
        sawSecond += isSecond;
        for (const auto& entry : std::filesystem::directory_iterator(kept)) {
            const std::string old = FileBytes(entry.path());
            EXPECT_TRUE(old == firstBytes || old == secondBytes || old == firstSettings || old == secondSettings
                || old == firstSide || old == secondSide)
                << "after kill " << kill << " the kept " << entry.path().filename() << " is no whole file";
        }
    }
    EXPECT_GT(sawFirst, 0);
    EXPECT_GT(sawSecond, 0);
    RecordProperty("kills_finished_at_the_next_load", finished);
}

// The real file operations, except that the save stops for good after the
// chosen step of putting its files in place (the n-th rename or swap, or
// removal of the side file), once it has said so through the pipe: the test
// kills it there, between two of its steps.
class PausingFileOps : public PassedOnFileOps {
public:
    PausingFileOps(int pipe, int pauseAfter)
        : pipe_(pipe)
        , pauseAfter_(pauseAfter)
    {
    }
    SystemResult Rename(const std::filesystem::path& from, const std::filesystem::path& to) override
    {
        SystemResult renamed = system.Rename(from, to);
        Stepped();
        return renamed;
    }
    SystemResult Swap(const std::filesystem::path& first, const std::filesystem::path& second) override
    {
        SystemResult swapped = system.Swap(first, second);
        Stepped();
        return swapped;
    }
    void Remove(const std::filesystem::path& path) override
    {
        system.Remove(path);
        if (path.filename() == "家計_M.json") {
            Stepped();
        }
    }

private:
    void Stepped()
    {
        if (++steps_ == pauseAfter_) {
            const char paused = 'p';
            (void)!write(pipe_, &paused, 1);
            pause();
        }
    }

    int pipe_;
    int pauseAfter_;
    int steps_ = 0;
};

// What the save after the first one holds.
enum class NextSave {
    AnotherYear, // another year, with its own side data
    SideDataRemoved, // the first year without its side data: the side file goes
    Imported, // the first year with statement rows imported: entries and their record
};

struct PauseCase : NamedRow {
    NextSave next;
    int pauseAfter;
    // The save keeps the old files in a backup folder, each swapped with its
    // new one and then moved there.
    bool keeping = false;
};

const std::filesystem::path KeptFolder = "kept";

// The rows an import wrote into the days, and the record of them it keeps in
// the side file, whose keys keep a later import from writing them again.
void ImportInto(Ledger& ledger)
{
    nlohmann::json imported = nlohmann::json::array();
    for (int day = 3; day <= 5; ++day) {
        ledger.EntryItem[6][day][1] = 1;
        ledger.EntryAmount[6][day][1] = static_cast<Single>(day * 100);
        imported.push_back(
            { { "key",
                  "rakuten\t2026-06-0" + std::to_string(day) + "\tもくれん\t" + std::to_string(day * 100) + "\t1" },
                { "date", "2026-06-0" + std::to_string(day) }, { "item", "食費" }, { "amount", day * 100 } });
    }
    ASSERT_TRUE(StoreSideMember(ledger, "statements", { { "imported", imported } }));
}

class InterruptedSaveTest : public testing::TestWithParam<PauseCase> { };

// Killed between two steps of putting the files in place, a save leaves a
// new file beside an old one; the next load finds the intent file and
// finishes the save, so that all three files are the new ones.
TEST_P(InterruptedSaveTest, TheNextLoadFinishesTheSave)
{
    TempFolder folder;
    Ledger first = FullLedger(1);
    ASSERT_TRUE(SaveLedgerFiles(first, folder.path(), BothFiles));
    const fs::path day = folder.path() / "家計.ekb";
    const fs::path settings = folder.path() / "家計_L";
    const fs::path side = folder.path() / "家計_M.json";
    const std::string oldDay = FileBytes(day);
    const std::string oldSettings = FileBytes(settings);
    const std::string oldSide = FileBytes(side);

    Ledger next = FullLedger(2);
    if (GetParam().next != NextSave::AnotherYear) {
        // The ledger as loaded from disk, changed.
        next = StartedLedger();
        ASSERT_TRUE(ReadLedger(next, folder.path(), "家計"));
    }
    if (GetParam().next == NextSave::SideDataRemoved) {
        ASSERT_TRUE(StoreSideMember(next, "budgets", nlohmann::json()));
        next.EntryAmount[1][1][1] = 7;
        next.ItemList.push_back("雑費");
    } else if (GetParam().next == NextSave::Imported) {
        ASSERT_NO_FATAL_FAILURE(ImportInto(next));
    }
    const bool keepsSideData = GetParam().next != NextSave::SideDataRemoved;
    const std::string newDay = EncodeLedgerData(next, "家計.ekb").value();
    const std::string newSettings = EncodeLedgerSettings(next, "家計_L").value();

    int steps[2];
    ASSERT_EQ(pipe(steps), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(steps[0]);
        PausingFileOps ops(steps[1], GetParam().pauseAfter);
        if (!GetParam().keeping) {
            (void)SaveLedgerFiles(next, folder.path(), BothFiles, ops);
            _exit(0);
        }
        const fs::path kept = folder.path() / KeptFolder;
        fs::create_directory(kept);
        KeptPlaces keep { { { "家計.ekb", kept / "家計.ekb" }, { "家計_L", kept / "家計_L" },
                              { "家計_M.json", kept / "家計_M.json" } },
            ops, NoCopy, std::nullopt };
        (void)SaveLedgerFiles(next, next, folder.path(), BothFiles, ops, LocalTime {}, &keep);
        _exit(0);
    }
    close(steps[1]);
    char paused = 0;
    ASSERT_EQ(read(steps[0], &paused, 1), 1);
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    close(steps[0]);

    // On disk the save is half done: not all files are the old ones, not
    // all the new ones.
    const bool allOld = FileBytes(day) == oldDay && FileBytes(settings) == oldSettings && FileBytes(side) == oldSide;
    const bool allNew = FileBytes(day) == newDay && FileBytes(settings) == newSettings
        && (keepsSideData ? FileBytes(side) == EncodeSideFile(next, "").value() : !fs::exists(side));
    ASSERT_FALSE(allOld || allNew);
    ASSERT_TRUE(fs::exists(folder.path() / ".家計.saving"));

    Ledger loaded = StartedLedger();
    ASSERT_TRUE(ReadLedger(loaded, folder.path(), "家計"));
    EXPECT_EQ(FileBytes(day), newDay);
    EXPECT_EQ(FileBytes(settings), newSettings);
    std::set<std::string> left { "家計.ekb", "家計_L" };
    if (GetParam().keeping) {
        left.insert(KeptFolder);
        // What was moved aside is an old file, whole.
        for (const auto& entry : fs::directory_iterator(folder.path() / KeptFolder)) {
            const std::string kept = FileBytes(entry.path());
            EXPECT_TRUE(kept == oldDay || kept == oldSettings || kept == oldSide) << entry.path().filename();
        }
    }
    if (keepsSideData) {
        EXPECT_EQ(FileBytes(side), EncodeSideFile(next, "").value());
        left.insert("家計_M.json");
    }
    EXPECT_EQ(FolderNames(folder.path()), left) << "the intent file or a temporary is left";
    EXPECT_EQ(loaded.Side.Data(), next.Side.Data());
    EXPECT_EQ(loaded.ItemList, next.ItemList);
    // The imported entries are there with their record, or neither would be.
    EXPECT_EQ(loaded.EntryAmount[6][4][1], next.EntryAmount[6][4][1]);
}

INSTANTIATE_TEST_SUITE_P(Table, InterruptedSaveTest,
    testing::Values(PauseCase { "after_the_first_of_three_renames", NextSave::AnotherYear, 1 },
        PauseCase { "after_the_second_of_three_renames", NextSave::AnotherYear, 2 },
        PauseCase { "after_removing_the_side_file", NextSave::SideDataRemoved, 1 },
        PauseCase { "after_the_removal_and_a_rename", NextSave::SideDataRemoved, 2 },
        PauseCase { "an_import_killed_before_its_record_is_in_place", NextSave::Imported, 1 },
        PauseCase { "after_swapping_the_first_of_three_kept_files", NextSave::AnotherYear, 1, true },
        PauseCase { "after_moving_the_first_old_file_aside", NextSave::AnotherYear, 2, true },
        PauseCase { "after_swapping_the_second_of_three_kept_files", NextSave::AnotherYear, 3, true }),
    RowName());

} // namespace
