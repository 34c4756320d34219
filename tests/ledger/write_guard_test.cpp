// The writer guard on its own: which names in the working folder belong to
// the ledgers, and the ways a target can reach one of their files from
// elsewhere (a second hard link, a link into the folder, a folder reached
// through a link), which no name check alone would see.
#include "file_fixture.h"
#include "table_rows.h"
#include "write_guard.h"

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

struct NameCase : NamedRow {
    const char* fileName;
    bool ledgers;
};

class LedgerFileNameTest : public testing::TestWithParam<NameCase> { };

TEST_P(LedgerFileNameTest, KnowsTheLedgersFilesWhateverTheCase)
{
    EXPECT_EQ(IsLedgerFileName(GetParam().fileName), GetParam().ledgers);
}

INSTANTIATE_TEST_SUITE_P(Names, LedgerFileNameTest,
    testing::Values(NameCase { { "DayFile" }, "家計.ekb", true },
        NameCase { { "DayFileInCapitals" }, "家計.EKB", true }, NameCase { { "SettingsFile" }, "家計_L", true },
        NameCase { { "SettingsFileInSmallLetters" }, "家計_l", true }, NameCase { { "SideFile" }, "家計_M.json", true },
        NameCase { { "SideFileInCapitals" }, "家計_M.JSON", true }, NameCase { { "StartupFile" }, "M_sys", true },
        NameCase { { "StartupFileInCapitals" }, "M_SYS", true }, NameCase { { "Lock" }, ".家計.lock", true },
        NameCase { { "SaveTemporary" }, ".家計.ekb.0a1b2c3d.tmp", true },
        NameCase { { "IntentFile" }, ".家計.saving", true }, NameCase { { "Csv" }, "家計.csv", false },
        NameCase { { "EkbInsideTheName" }, "家計.ekb.csv", false },
        NameCase { { "VisibleLockName" }, "家計.lock", false },
        NameCase { { "StartupFileWithEnding" }, "M_sys.txt", false },
        NameCase { { "Picture" }, "家計_グラフ.png", false }),
    RowName());

class WriteGuardTest : public testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directory(work);
        fs::create_directory(elsewhere);
        PutFile(work / "家計.ekb", "day");
    }
    fs::path Make(const fs::path& path)
    {
        PutFile(path, "x");
        return path;
    }

    TempFolder folder;
    fs::path work = folder.path() / "帳簿";
    fs::path elsewhere = folder.path() / "よそ";
};

TEST_F(WriteGuardTest, AnotherNameOfALedgersFileIsRefused)
{
    ASSERT_EQ(link((work / "家計.ekb").c_str(), (elsewhere / "同じ.csv").c_str()), 0);
    EXPECT_FALSE(CheckWriteTarget(work, elsewhere / "同じ.csv"));

    // A ledger whose settings file is a link to a file kept elsewhere: that
    // file, named directly, is still the ledger's.
    Make(elsewhere / "本体_L");
    fs::create_symlink(elsewhere / "本体_L", work / "家計_L");
    EXPECT_FALSE(CheckWriteTarget(work, elsewhere / "本体_L"));

    fs::create_directory_symlink(work, elsewhere / "近道");
    EXPECT_FALSE(CheckWriteTarget(work, elsewhere / "近道" / "新しい.ekb"));
}

TEST_F(WriteGuardTest, OrdinaryFilesAndNewNamesAreWritten)
{
    const auto fresh = CheckWriteTarget(work, "出力.csv");
    ASSERT_TRUE(fresh);
    EXPECT_FALSE(fresh->exists);
    const auto there = CheckWriteTarget(work, Make(elsewhere / "前の.csv"));
    ASSERT_TRUE(there);
    EXPECT_TRUE(there->exists);
    // Outside the working folder a name like a ledger's is no ledger's.
    EXPECT_TRUE(CheckWriteTarget(work, elsewhere / "写し.ekb"));
    ASSERT_TRUE(WriteTargetFile(SystemFileOps(), *fresh, "a,b\r\n"));
    EXPECT_EQ(FileBytes(work / "出力.csv"), "a,b\r\n");
}

TEST_F(WriteGuardTest, OnlyTheBackupStepWritesIntoTheBackupFolder)
{
    fs::create_directory(work / "バックアップ");
    const fs::path kept = work / "バックアップ" / "家計_20250101-120000.ekb";
    EXPECT_FALSE(CheckWriteTarget(work, kept));
    EXPECT_TRUE(CheckWriteTarget(work, kept, Writer::Backup));
    // The backup step still never writes over the working folder's files.
    EXPECT_FALSE(CheckWriteTarget(work, "家計.ekb", Writer::Backup));
}

TEST_F(WriteGuardTest, ANewLedgerTakesOnlyNamesNothingHas)
{
    EXPECT_TRUE(CheckWriteTarget(work, "家計2026.ekb", Writer::NewLedger));
    fs::create_symlink(elsewhere / "無い", work / "家計2026_L");
    EXPECT_FALSE(CheckWriteTarget(work, "家計2026_L", Writer::NewLedger)) << "a dangling link is taken";
    EXPECT_FALSE(CheckWriteTarget(work, "家計.ekb", Writer::NewLedger));
    // As on Windows, a name that differs only in the case of its letters is
    // the same name.
    Make(work / "KAKEI2026.EKB");
    EXPECT_FALSE(CheckWriteTarget(work, "kakei2026.ekb", Writer::NewLedger));
}

TEST_F(WriteGuardTest, ACircleOfLinksOrAMissingFolderIsRefused)
{
    fs::create_symlink("輪2", work / "輪1");
    fs::create_symlink("輪1", work / "輪2");
    EXPECT_FALSE(CheckWriteTarget(work, "輪1"));
    EXPECT_FALSE(CheckWriteTarget(work, "無い/出力.csv"));
    EXPECT_FALSE(CheckWriteTarget(work, ""));
}

} // namespace
