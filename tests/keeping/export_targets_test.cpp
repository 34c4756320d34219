// Where the command-line export may write: never over a file a ledger lives
// on, never into a pipe, a device or a folder, whether named directly or
// through a link; an ordinary file is replaced without a question.
#include "csv_command_line.h"
#include "csv_fixture.h"
#include "ledger_on_disk.h"
#include "table_rows.h"

#include <QTemporaryDir>
#include <deque>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace fs = std::filesystem;

namespace {

std::string Bytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

void Put(const fs::path& file, const std::string& bytes)
{
    std::ofstream(file, std::ios::binary) << bytes;
}

// Every name under folder with what it is: its bytes for a regular file,
// its type otherwise, and where a link points.
std::map<std::string, std::string> Snapshot(const fs::path& folder)
{
    std::map<std::string, std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = fs::relative(entry.path(), folder).string();
        const fs::file_status status = entry.symlink_status();
        if (fs::is_symlink(status)) {
            names[name] = "link to " + fs::read_symlink(entry.path()).string();
        } else if (fs::is_regular_file(status)) {
            names[name] = Bytes(entry.path());
        } else {
            names[name] = "type " + std::to_string(static_cast<int>(status.type()));
        }
    }
    return names;
}

const std::string LedgerRefusal = "は帳簿が使うファイルなので、書き出しませんでした。";

struct TargetCase : NamedRow {
    std::string target; // what -o names, made in the working folder first
    std::string message; // the end of what standard error says
    bool linked; // named through a link "出力.csv" to target
};

class ExportTargetTest : public testing::TestWithParam<TargetCase> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        folder = dir.path().toStdString();
        Ledger stored = FixtureLedger();
        ASSERT_TRUE(WriteLedgerFiles(folder, stored));
        Put(folder / "M_sys", "家計\r\n");
        Put(folder / ".家計.lock", "4242\nmokuren\nhost\n");
        fs::create_directory(folder / "バックアップ");
        Put(folder / "バックアップ" / "家計_20240101-120000.ekb", "kept");
        fs::create_directory(folder / "フォルダ");
        ASSERT_EQ(mkfifo((folder / "パイプ").c_str(), 0644), 0);
    }
    // A device node of this test's own, the same device as the system's
    // null device; where nodes may not be made the case is skipped.
    bool MakeDevice()
    {
        return mknod((folder / "デバイス").c_str(), S_IFCHR | 0644, makedev(1, 3)) == 0;
    }
    int Run(const std::string& target)
    {
        return RunCsvExport({ "--export-csv", "家計", "-o", target }, folder, 2024, out, err);
    }

    QTemporaryDir dir;
    fs::path folder;
    std::ostringstream out;
    std::ostringstream err;
};

TEST_P(ExportTargetTest, RefusesAndLeavesEveryFileAsItWas)
{
    const TargetCase& row = GetParam();
    if (row.target == "デバイス" && !MakeDevice()) {
        GTEST_SKIP() << "device nodes may not be made here";
    }
    std::string named = row.target;
    if (row.linked) {
        fs::create_symlink(row.target, folder / "出力.csv");
        named = "出力.csv";
    }
    const auto before = Snapshot(folder);
    EXPECT_EQ(Run(named), 1);
    EXPECT_TRUE(err.str().ends_with(row.message + "\n")) << err.str();
    EXPECT_NE(err.str().find("「" + fs::path(named).filename().string() + "」"), std::string::npos) << err.str();
    EXPECT_EQ(Snapshot(folder), before);
}

const std::string Pipe = "普通のファイルではなく、名前付きパイプです。";
const std::string Device = "普通のファイルではなく、デバイスです。";
const std::string Folder = "同じ名前のフォルダがあります。";

std::vector<TargetCase> TargetCases()
{
    const std::vector<TargetCase> direct {
        { { "DayFile" }, "家計.ekb", LedgerRefusal, false },
        { { "DayFileInCapitals" }, "家計.EKB", LedgerRefusal, false },
        { { "SettingsFile" }, "家計_L", LedgerRefusal, false },
        { { "SettingsFileInSmallLetters" }, "家計_l", LedgerRefusal, false },
        { { "StartupFile" }, "M_sys", LedgerRefusal, false },
        { { "StartupFileInSmallLetters" }, "m_sys", LedgerRefusal, false },
        { { "Lock" }, ".家計.lock", LedgerRefusal, false },
        { { "Backup" }, "バックアップ/家計_20240101-120000.ekb", LedgerRefusal, false },
        { { "NewNameInBackups" }, "バックアップ/出力.csv", LedgerRefusal, false },
        { { "Pipe" }, "パイプ", Pipe, false },
        { { "Device" }, "デバイス", Device, false },
        { { "Folder" }, "フォルダ", Folder, false },
    };
    std::vector<TargetCase> cases = direct;
    for (const TargetCase& row : direct) {
        static std::deque<std::string> names;
        names.push_back(std::string("LinkTo") + row.name);
        cases.push_back({ { names.back().c_str() }, row.target, row.message, true });
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Targets, ExportTargetTest, testing::ValuesIn(TargetCases()), RowName());

class ExportReplaceTest : public ExportTargetTest { };

// A script's own earlier output is replaced as it asked, and through a link
// the file it points at, the link staying a link.
TEST_F(ExportReplaceTest, ReplacesAnOrdinaryFileWithoutAsking)
{
    Put(folder / "出力.csv", "old");
    EXPECT_EQ(Run("出力.csv"), 0) << err.str();
    const std::string written = Bytes(folder / "出力.csv");
    EXPECT_NE(written, "old");
    EXPECT_FALSE(written.empty());

    fs::create_symlink("出力.csv", folder / "リンク.csv");
    Put(folder / "出力.csv", "old");
    EXPECT_EQ(Run("リンク.csv"), 0) << err.str();
    EXPECT_TRUE(fs::is_symlink(folder / "リンク.csv"));
    EXPECT_EQ(Bytes(folder / "出力.csv"), written);
}

} // namespace
