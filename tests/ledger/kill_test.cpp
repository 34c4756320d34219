#include "day_file.h"
#include "file_fixture.h"
#include "ledger_load.h"
#include "ledger_save.h"
#include "settings_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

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

// A child process saves two different years, each with its own settings, in
// turn, as fast as it can, and is killed at a random moment, 200 times.
// After every kill both files on disk must be whole, load, and be of the last
// save the child finished or of the one it was in; and the two must be of
// the same save unless the kill came in a rename, with no other step of the
// save after it: the instant between the two renames. The child reports each
// step and each finished save through a pipe, and each kill waits for one or
// two finished saves first, so that on a fast disk as on a slow one the
// kills land in saves of both years.
TEST(KillTest, FilesAreTheOldOrTheNewPairAfterEveryKill)
{
    TempFolder folder;
    Ledger first = FullLedger(1);
    Ledger second = FullLedger(2);
    const std::string firstBytes = EncodeLedgerData(first, "家計.ekb").value();
    const std::string secondBytes = EncodeLedgerData(second, "家計.ekb").value();
    const std::string firstSettings = EncodeLedgerSettings(first, "家計_L").value();
    const std::string secondSettings = EncodeLedgerSettings(second, "家計_L").value();
    ASSERT_TRUE(SaveLedgerFiles(first, folder.path(), BothFiles));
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
    int mixed = 0;
    for (int kill = 0; kill < 200; ++kill) {
        int steps[2];
        ASSERT_EQ(pipe(steps), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(steps[0]);
            ReportingFileOps ops(steps[1]);
            for (int i = 0;; ++i) {
                (void)SaveLedgerFiles(i % 2 == 0 ? second : first, folder.path(), BothFiles, ops);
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

        const std::string bytes = FileBytes(folder.path() / "家計.ekb");
        const std::string settings = FileBytes(folder.path() / "家計_L");
        ASSERT_TRUE(
            bytes == ofSave(saves - 1, firstBytes, secondBytes) || bytes == ofSave(saves, firstBytes, secondBytes))
            << "after kill " << kill << " in save " << saves << ": " << bytes.size();
        ASSERT_TRUE(settings == ofSave(saves - 1, firstSettings, secondSettings)
            || settings == ofSave(saves, firstSettings, secondSettings))
            << "after kill " << kill << " in save " << saves << ": " << settings.size();
        const bool pairMixed = (bytes == secondBytes) != (settings == secondSettings);
        EXPECT_FALSE(pairMixed && last != 'n' && last != 'N')
            << "after kill " << kill << " a new file lies beside an old one, killed at step '" << last << "'";
        mixed += pairMixed;
        sawFirst += bytes == firstBytes;
        sawSecond += bytes == secondBytes;
        Ledger loaded = StartedLedger();
        ASSERT_TRUE(ReadLedgerData(loaded, folder.path(), "家計")) << "after kill " << kill;
        ASSERT_TRUE(ReadLedgerSettings(loaded, folder.path(), "家計")) << "after kill " << kill;
    }
    EXPECT_GT(sawFirst, 0);
    EXPECT_GT(sawSecond, 0);
    RecordProperty("kills_in_the_instant_between_the_renames", mixed);
}

} // namespace
