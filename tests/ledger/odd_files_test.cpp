#include "file_fixture.h"
#include "ledger_load.h"
#include "ledger_save.h"
#include "startup_file.h"
#include "table_rows.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

struct OddFileCase : NamedRow {
    // Puts the odd thing at the path of the ledger "x"'s day data file.
    void (*make)(const std::filesystem::path& file);
    const char* reason;
};

void Sparse(const std::filesystem::path& file, off_t size)
{
    PutFile(file, "");
    ASSERT_EQ(truncate(file.c_str(), size), 0);
}

void Socket(const std::filesystem::path& file)
{
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const std::string path = file.string();
    ASSERT_LT(path.size(), sizeof address.sun_path);
    path.copy(address.sun_path, path.size());
    ASSERT_EQ(bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    close(fd);
}

const char* const TooLarge = "ファイルが大きすぎます。帳簿のファイルとして読めるのは 64 MB までです。";

const OddFileCase OddFiles[] = {
    // Opening a FIFO for reading waits for a writer: the start hung before
    // any window appeared.
    { "fifo", [](const auto& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); },
        "普通のファイルではなく、名前付きパイプです。" },
    { "folder", [](const auto& file) { std::filesystem::create_directory(file); }, "同じ名前のフォルダがあります。" },
    // Reading /dev/zero never ends.
    { "dev_zero_through_a_link", [](const auto& file) { std::filesystem::create_symlink("/dev/zero", file); },
        "普通のファイルではなく、デバイスです。" },
    { "socket", Socket, "普通のファイルではなく、ソケットです。" },
    // Memory was reserved for the claimed size: std::bad_alloc.
    { "sparse_1_tib", [](const auto& file) { Sparse(file, off_t { 1 } << 40); }, TooLarge },
    { "one_byte_over_the_cap", [](const auto& file) { Sparse(file, off_t { 64 } * 1024 * 1024 + 1); }, TooLarge },
};

class OddFileTest : public testing::TestWithParam<OddFileCase> { };

TEST_P(OddFileTest, IsRefusedNamingTheFileAndTheReason)
{
    TempFolder folder;
    GetParam().make(folder.path() / "x.ekb");
    Ledger ledger = StartedLedger();
    ledger.DayMemo[1][1] = "前の帳簿のメモ";
    auto read = ReadLedgerData(ledger, folder.path(), "x");
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error().message, std::string("ファイル「x.ekb」を読み込めませんでした。\r\n") + GetParam().reason);
    EXPECT_EQ(ledger.DayMemo[1][1], "前の帳簿のメモ");
}

INSTANTIATE_TEST_SUITE_P(Table, OddFileTest, testing::ValuesIn(OddFiles), RowName());

// The settings file and the startup file are read the same way: a FIFO
// named "M_sys" hung the start before the main window was shown.
TEST(OddFileTest, SettingsAndStartupFilesAreRefusedTheSameWay)
{
    TempFolder folder;
    ASSERT_EQ(mkfifo((folder.path() / "x_L").c_str(), 0600), 0);
    ASSERT_EQ(mkfifo((folder.path() / "M_sys").c_str(), 0600), 0);
    Ledger ledger = StartedLedger();
    auto settings = ReadLedgerSettings(ledger, folder.path(), "x");
    ASSERT_FALSE(settings);
    EXPECT_EQ(settings.error().message,
        "ファイル「x_L」を読み込めませんでした。\r\n普通のファイルではなく、名前付きパイプです。");
    auto startup = ReadStartupFile(folder.path());
    ASSERT_FALSE(startup);
    EXPECT_NE(startup.error().message.find("普通のファイルではなく、名前付きパイプです。"), std::string::npos);
}

// A ledger just under the cap still reads: the cap refuses only what no
// ledger can be.
TEST(OddFileTest, FileAtTheCapIsRead)
{
    TempFolder folder;
    Ledger ledger = StartedLedger();
    ledger.LedgerName = "x";
    ledger.DayMemo[12][31] = std::string(64 * 1024 * 1024 - 366 * 44, 'a');
    ASSERT_TRUE(SaveLedgerData(ledger, folder.path()));
    const auto size = std::filesystem::file_size(folder.path() / "x.ekb");
    ASSERT_LE(size, 64u * 1024 * 1024);
    ASSERT_GT(size, 63u * 1024 * 1024);
    Ledger loaded = StartedLedger();
    ASSERT_TRUE(ReadLedgerData(loaded, folder.path(), "x"));
    EXPECT_EQ(loaded.DayMemo[12][31], ledger.DayMemo[12][31]);
}

} // namespace
