// Both files of a ledger come in the same way: the model, the file's stamp
// and the encoding learnt change only when the whole file was taken.
#include "day_file.h"
#include "file_fixture.h"
#include "ledger_save.h"
#include "settings_file.h"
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
