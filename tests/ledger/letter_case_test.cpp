// Ledgers whose file names came from Windows in other letter cases: a copy
// from a memory stick keeps KAKEI.EKB and KAKEI_L. They are listed, read and
// saved back into the files they came from; a ledger beside them whose names
// differ only in case keeps its own files.
#include "day_file.h"
#include "disk_name.h"
#include "file_fixture.h"
#include "ledger_load.h"
#include "ledger_save.h"
#include "settings_file.h"
#include "table_rows.h"

namespace {

const std::string Kakei = "\x89\xC6\x8C\x76"; // 家計 in code page 932

struct CaseRow : NamedRow {
    const char* asked;
    std::string onDisk;
};

class DiskNameCaseTest : public testing::TestWithParam<CaseRow> {
protected:
    // Needs a file system that tells letter cases apart; on one that does not, KAKEI.EKB and
    // kakei.ekb would be a single file. The tests look only at names, so the content does not
    // matter.
    void SetUp() override
    {
        for (const std::string& name : { std::string("KAKEI.EKB"), std::string("KAKEI_L"), std::string("kakei.ekb"),
                 std::string("kakei_L"), std::string("Mixed.Ekb"), Kakei + ".EKB", std::string("kakei.ekb.bak") }) {
            PutFile(folder.path() / name, "x");
        }
    }
    TempFolder folder;
};

TEST_P(DiskNameCaseTest, FindsTheFileUnderItsCaseOnDisk)
{
    EXPECT_EQ(DiskFileName(folder.path(), GetParam().asked), GetParam().onDisk);
}

// "KAKEI.ekb" is three letters away from KAKEI.EKB and five from kakei.ekb, so the nearer file is
// found. "KAKEi.ekb" is four letters away from both, and KAKEI.EKB is expected. An exact match
// wins over other cases, and a name with no match comes back as it was asked.
INSTANTIATE_TEST_SUITE_P(Table, DiskNameCaseTest,
    testing::Values(CaseRow { { "capitals_asked_with_a_small_extension" }, "KAKEI.ekb", "KAKEI.EKB" },
        CaseRow { { "small_letters_beside_capitals" }, "kakei.ekb", "kakei.ekb" },
        CaseRow { { "settings_file_in_capitals" }, "KAKEI_L", "KAKEI_L" },
        CaseRow { { "fewest_differing_letters" }, "KAKEi.ekb", "KAKEI.EKB" },
        CaseRow { { "mixed_case" }, "mixed.ekb", "Mixed.Ekb" },
        CaseRow { { "code_page_name" }, "家計.ekb", Kakei + ".EKB" },
        CaseRow { { "nothing_in_any_case" }, "other.ekb", "other.ekb" }),
    RowName());

TEST_F(DiskNameCaseTest, ListsEkbFilesInAnyCase)
{
    // The order is part of the check: bytes are compared, so capitals come before small letters
    // and the Japanese name comes last. That name is listed in UTF-8 although the disk holds code
    // page 932 bytes. The settings files and the .bak file are left out.
    EXPECT_EQ(LedgerFileNames(folder.path()),
        (std::vector<std::string> { "KAKEI.EKB", "Mixed.Ekb", "kakei.ekb", "家計.EKB" }));
}

TEST(LetterCaseTest, LedgerFromAWindowsStickSavesBackIntoItsOwnFiles)
{
    TempFolder folder;
    Ledger stored = StartedLedger();
    stored.LedgerName = "KAKEI";
    stored.ClosingDay = 20;
    stored.ItemList = { "食費" };
    stored.EntryAmount[3][4][1] = 120;
    PutFile(folder.path() / "KAKEI.EKB", EncodeLedgerData(stored, "").value());
    PutFile(folder.path() / "KAKEI_L", EncodeLedgerSettings(stored, "").value());
    // The neighbour gets a different amount, so that reading or overwriting the wrong file shows
    // up as 7 instead of 120 or 480.
    stored.EntryAmount[3][4][1] = 7;
    PutFile(folder.path() / "kakei.ekb", EncodeLedgerData(stored, "").value());
    PutFile(folder.path() / "kakei_L", EncodeLedgerSettings(stored, "").value());

    Ledger ledger = StartedLedger();
    ASSERT_TRUE(ReadLedgerData(ledger, folder.path(), "KAKEI"));
    ASSERT_TRUE(ReadLedgerSettings(ledger, folder.path(), "KAKEI"));
    EXPECT_EQ(ledger.EntryAmount[3][4][1], 120.0f);
    ledger.EntryAmount[3][4][1] = 480;
    ASSERT_TRUE(SaveLedgerData(ledger, folder.path()));
    ASSERT_TRUE(SaveLedgerSettings(ledger, folder.path()));

    // A save under a new spelling, such as KAKEI.ekb, would appear here as an extra name.
    EXPECT_EQ(FolderNames(folder.path()), (std::set<std::string> { "KAKEI.EKB", "KAKEI_L", "kakei.ekb", "kakei_L" }));
    Ledger again = StartedLedger();
    // Decodes the bytes of this exact file, so the lookup by name cannot hide a save that went
    // elsewhere.
    ASSERT_TRUE(DecodeLedgerData(again, FileBytes(folder.path() / "KAKEI.EKB"), ""));
    EXPECT_EQ(again.EntryAmount[3][4][1], 480.0f);
    Ledger beside = StartedLedger();
    ASSERT_TRUE(ReadLedgerData(beside, folder.path(), "kakei"));
    EXPECT_EQ(beside.EntryAmount[3][4][1], 7.0f);
}

} // namespace
