// Both files of a ledger come in the same way: the model, the file's stamp
// and the encoding learnt change only when the whole file was taken.
#include "file_fixture.h"
#include "ledger_load.h"
#include "ledger_save.h"
#include "table_rows.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string EmptyDay = "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,\"\"\r\n";

std::string Year(const std::string& firstDay)
{
    std::string bytes = firstDay;
    for (int d = 1; d < 366; ++d) {
        bytes += EmptyDay;
    }
    return bytes;
}

using Read = bool (*)(Ledger&, const std::filesystem::path&, FileCoding*);

struct FileCase : NamedRow {
    const char* fileName;
    // A UTF-8 file this program takes, and one it refuses.
    std::string taken;
    std::string refused;
    Read read;
    FileStamp Ledger::*stamp;
    LedgerFiles files;
};

class LedgerFileTest : public testing::TestWithParam<FileCase> { };

TEST_P(LedgerFileTest, TakesStampAndEncodingOnlyWithTheWholeFile)
{
    const FileCase& c = GetParam();
    TempFolder folder;
    const std::filesystem::path file = folder.path() / c.fileName;
    Ledger ledger = StartedLedger();
    ledger.LedgerName = "家計";

    PutFile(file, c.taken);
    FileCoding coding = FileCoding::Cp932;
    ASSERT_TRUE(c.read(ledger, folder.path(), &coding));
    EXPECT_EQ(coding, FileCoding::Utf8);
    const FileStamp taken = ledger.*c.stamp;
    EXPECT_EQ(taken, StampOfFile(file));
    EXPECT_FALSE(ChangedElsewhere(ledger, folder.path(), c.files));

    // A refused file leaves everything as the last taken file set it, so
    // the save that follows still sees that the file was changed elsewhere.
    PutFile(file, c.refused);
    const Ledger before = ledger;
    coding = FileCoding::Cp932;
    EXPECT_FALSE(c.read(ledger, folder.path(), &coding));
    EXPECT_EQ(coding, FileCoding::Cp932);
    EXPECT_EQ(ledger.*c.stamp, taken);
    EXPECT_EQ(ledger.ItemList, before.ItemList);
    EXPECT_EQ(ledger.DayMemo, before.DayMemo);
    EXPECT_TRUE(ChangedElsewhere(ledger, folder.path(), c.files));
}

INSTANTIATE_TEST_SUITE_P(Table, LedgerFileTest,
    testing::Values(FileCase { "day_data", "家計.ekb", Year("0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,\"メモ\"\r\n"),
                        Year("0,0,x\r\n"),
                        [](Ledger& l, const std::filesystem::path& f, FileCoding* c) {
                            return ReadLedgerData(l, f, "家計", c).has_value();
                        },
                        &Ledger::DataStamp, DataFile },
        FileCase { "settings", "家計_L",
            "5,1,2,0,0,1,\"家計\",20,\"\"\r\n1,2,0,0,0,0,0,0,0,0\r\n\"食費\"\r\n\"光熱費\"\r\n",
            "5,1,2,0,0,1,\"家計\",40,\"\"\r\n1,2,0,0,0,0,0,0,0,0\r\n\"日用品\"\r\n",
            [](Ledger& l, const std::filesystem::path& f, FileCoding* c) {
                return ReadLedgerSettings(l, f, "家計", c).has_value();
            },
            &Ledger::SettingsStamp, SettingsFile }),
    RowName());

} // namespace

namespace {

Ledger NamedLedger()
{
    Ledger ledger = StartedLedger();
    ledger.LedgerName = "家計";
    ledger.ClosingDay = 20;
    ledger.ItemList = { "食費", "光熱費" };
    ledger.EntryItem[4][2][1] = 2;
    ledger.EntryAmount[4][2][1] = 1234.5F;
    ledger.DayMemo[1][3] = "メモ";
    return ledger;
}

// Every file of the table reads back what it wrote, so a load after a save
// gives the ledger that was saved, whichever files the table holds.
TEST(LedgerFileTableTest, EachRowReadsBackWhatItWrites)
{
    const Ledger ledger = NamedLedger();
    for (const LedgerFileRow& row : LedgerFileTable()) {
        const std::string fileName = row.fileName("家計");
        const std::string bytes = row.encode(ledger, fileName).value();
        Ledger scratch = StartedLedger();
        ASSERT_TRUE(row.decode(scratch, scratch, bytes, fileName, nullptr)) << fileName;
        EXPECT_EQ(row.encode(scratch, fileName).value(), bytes) << fileName;
    }
}

// The flags and stamps may be kept apart from the model, as the owner of an
// open ledger keeps them: a save and a load touch only the states given.
TEST(LedgerFileTableTest, SaveAndLoadKeepTheirStatesWhereTheyAreGiven)
{
    TempFolder folder;
    Ledger ledger = NamedLedger();
    LedgerFileStates states;
    states.DataChanged = true;
    states.SettingsChanged = true;
    ledger.DataChanged = true;
    ASSERT_TRUE(SaveLedgerFiles(ledger, states, folder.path(), BothFiles, SystemFileOps()));
    EXPECT_FALSE(states.DataChanged);
    EXPECT_FALSE(states.SettingsChanged);
    EXPECT_TRUE(ledger.DataChanged);
    EXPECT_EQ(ledger.DataStamp, FileStamp {});
    for (const LedgerFileRow& row : LedgerFileTable()) {
        EXPECT_EQ(states.*row.stamp, StampOfFile(folder.path() / row.fileName("家計")));
    }

    Ledger scratch = StartedLedger();
    LedgerFileStates read;
    ASSERT_TRUE(ReadLedger(scratch, read, folder.path(), "家計"));
    EXPECT_EQ(scratch.DayMemo, ledger.DayMemo);
    EXPECT_EQ(scratch.ItemList, ledger.ItemList);
    EXPECT_EQ(scratch.DataStamp, FileStamp {});
    for (const LedgerFileRow& row : LedgerFileTable()) {
        EXPECT_EQ(read.*row.stamp, states.*row.stamp);
    }
    EXPECT_FALSE(ChangedElsewhere(read, "家計", folder.path(), BothFiles));
}

} // namespace
