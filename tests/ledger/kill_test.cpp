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
// disk must be one of the two years, whole, and load.
TEST(KillTest, FileIsTheOldOrTheNewYearAfterEveryKill)
{
    TempFolder folder;
    Ledger first = FullLedger(1);
    Ledger second = FullLedger(2);
    const std::string firstBytes = EncodeLedgerData(first, "家計.ekb").value();
    const std::string secondBytes = EncodeLedgerData(second, "家計.ekb").value();
    ASSERT_TRUE(SaveLedgerData(first, folder.path()));

    std::mt19937 random(4711);
    std::uniform_int_distribution<int> delay(0, 4000);
    int sawFirst = 0;
    int sawSecond = 0;
    for (int kill = 0; kill < 200; ++kill) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int i = 0;; ++i) {
                (void)SaveLedgerData(i % 2 == 0 ? second : first, folder.path());
            }
        }
        usleep(static_cast<useconds_t>(delay(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));

        const std::string bytes = FileBytes(folder.path() / "家計.ekb");
        ASSERT_TRUE(bytes == firstBytes || bytes == secondBytes) << "after kill " << kill << ": " << bytes.size();
        sawFirst += bytes == firstBytes;
        sawSecond += bytes == secondBytes;
        Ledger loaded = StartedLedger();
        ASSERT_TRUE(ReadLedgerData(loaded, folder.path(), "家計")) << "after kill " << kill;
    }
    // Kills landed both between saves of each year, so both outcomes were seen.
    EXPECT_GT(sawFirst, 0);
    EXPECT_GT(sawSecond, 0);
}

} // namespace
