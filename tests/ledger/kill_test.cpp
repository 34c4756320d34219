#include "day_file.h"
#include "file_fixture.h"

#include <gtest/gtest.h>

#include <random>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

Ledger FullLedger(int variant)
{
    Ledger ledger = StartedLedger();
    ledger.LedgerName = "家計";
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

// A child process saves two different years in turn, as fast as it can,
// and is killed at a random moment, 200 times. After every kill the file on
// disk must be whole, load, and be the year of the last save the child
// finished or of the one it was in. The child reports each finished save
// through a pipe, and each kill waits for one or two of them first, so that
// on a fast disk as on a slow one the kills land in saves of both years.
TEST(KillTest, FileIsTheOldOrTheNewYearAfterEveryKill)
{
    TempFolder folder;
    Ledger first = FullLedger(1);
    Ledger second = FullLedger(2);
    const std::string firstBytes = EncodeLedgerData(first, "家計.ekb").value();
    const std::string secondBytes = EncodeLedgerData(second, "家計.ekb").value();
    ASSERT_TRUE(SaveLedgerData(first, folder.path()));
    // Save i writes the second year when i is even; before save 0 the file
    // holds the first.
    const auto yearOfSave
        = [&](int i) -> const std::string& { return i >= 0 && i % 2 == 0 ? secondBytes : firstBytes; };

    std::mt19937 random(4711);
    std::uniform_int_distribution<int> delay(0, 4000);
    std::uniform_int_distribution<int> waitFor(1, 2);
    int sawFirst = 0;
    int sawSecond = 0;
    for (int kill = 0; kill < 200; ++kill) {
        int finished[2];
        ASSERT_EQ(pipe(finished), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(finished[0]);
            for (int i = 0;; ++i) {
                (void)SaveLedgerData(i % 2 == 0 ? second : first, folder.path());
                const char done = 1;
                (void)!write(finished[1], &done, 1);
            }
        }
        close(finished[1]);
        int saves = 0;
        for (const int wanted = waitFor(random); saves < wanted; ++saves) {
            char done = 0;
            ASSERT_EQ(read(finished[0], &done, 1), 1);
        }
        usleep(static_cast<useconds_t>(delay(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
        char done[64];
        for (ssize_t got; (got = read(finished[0], done, sizeof done)) > 0;) {
            saves += static_cast<int>(got);
        }
        close(finished[0]);

        const std::string bytes = FileBytes(folder.path() / "家計.ekb");
        ASSERT_TRUE(bytes == yearOfSave(saves - 1) || bytes == yearOfSave(saves))
            << "after kill " << kill << " in save " << saves << ": " << bytes.size();
        sawFirst += bytes == firstBytes;
        sawSecond += bytes == secondBytes;
        Ledger loaded = StartedLedger();
        ASSERT_TRUE(ReadLedgerData(loaded, folder.path(), "家計")) << "after kill " << kill;
    }
    EXPECT_GT(sawFirst, 0);
    EXPECT_GT(sawSecond, 0);
}

} // namespace
