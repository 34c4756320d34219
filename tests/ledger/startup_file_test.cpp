/*
 * Checks the startup record from both sides: written into a temporary folder and compared as raw
 * bytes, then read back as fields. The position table hands bytes straight to the decoder, so its
 * rules are tested without a disk, while the error tests go through the folder and look at the
 * message text. A failed read or write comes back as a false result that carries the message.
 */
#include "file_fixture.h"
#include "startup_file.h"
#include "table_rows.h"

#include <gtest/gtest.h>

namespace {

TEST(StartupFileTest, WritesOneRecordAndReadsItBack)
{
    TempFolder folder;
    ASSERT_TRUE(WriteStartupFile(folder.path(), 1, "家計", 5520, 3270));
    // The name is stored in code page 932, so 家計 becomes 89 C6 8C 76. The numbers stand bare and
    // the line ends in CR LF.
    EXPECT_EQ(FileBytes(folder.path() / "M_sys"), "1,\"\x89\xC6\x8C\x76\",5520,3270\r\n");
    auto record = ReadStartupFile(folder.path());
    ASSERT_TRUE(record);
    EXPECT_EQ(record->AutoLoad, 1);
    EXPECT_EQ(record->LoadName, "家計");
    EXPECT_TRUE(record->HasPosition);
    EXPECT_EQ(record->SavedLeft, 5520);
    EXPECT_EQ(record->SavedTop, 3270);

    ASSERT_TRUE(WriteStartupFile(folder.path(), 0, "", -120, 0));
    EXPECT_EQ(FileBytes(folder.path() / "M_sys"), "0,\"\",-120,0\r\n");
    // Comparing the whole set means that a write leaving a second file in the folder fails here.
    EXPECT_EQ(FolderNames(folder.path()), std::set<std::string> { "M_sys" });
}

// If one edge does not fit, both are dropped: 40000,3270 is expected as 0,0 although 3270 would
// fit.
struct PositionCase : NamedRow {
    const char* bytes;
    bool hasPosition;
    Integer left;
    Integer top;
};

class StartupPositionTest : public testing::TestWithParam<PositionCase> { };

TEST_P(StartupPositionTest, PositionIsKeptOnlyWhenBothEdgesFit16Bits)
{
    auto record = DecodeStartupRecord(GetParam().bytes);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->AutoLoad, 1);
    EXPECT_EQ(record->LoadName, "a");
    EXPECT_EQ(record->HasPosition, GetParam().hasPosition);
    EXPECT_EQ(record->SavedLeft, GetParam().left);
    EXPECT_EQ(record->SavedTop, GetParam().top);
}

// Halves go to the even neighbour, so 5520.5 gives 5520 and 3271.5 gives 3272. 1.2E+05 still
// counts as a number, 120000, and only loses the position.
INSTANTIATE_TEST_SUITE_P(Table, StartupPositionTest,
    testing::Values(PositionCase { "inside", "1,\"a\",-32768,32767\r\n", true, -32768, 32767 },
        PositionCase { "half_twips_round_to_even", "1,\"a\",5520.5,3271.5\r\n", true, 5520, 3272 },
        PositionCase { "left_beyond_16_bits", "1,\"a\",40000,3270\r\n", false, 0, 0 },
        PositionCase { "top_beyond_16_bits", "1,\"a\",5520,-32769\r\n", false, 0, 0 },
        PositionCase { "exponent_form", "1,\"a\",1.2E+05,3270\r\n", false, 0, 0 }),
    RowName());

TEST(StartupFileTest, MissingOrDamagedFileIsAnError)
{
    TempFolder folder;
    auto missing = ReadStartupFile(folder.path());
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().message, "ファイル「M_sys」を読み込めませんでした。\r\nファイルが見つかりません。");
    // Unlike a position out of range, a missing edge, a word for a number or the flag 256 fails
    // the whole record.
    for (const char* bytes :
        { "", "1,\"a\",5520\r\n", "2x,\"a\",0,0\r\n", "256,\"a\",0,0\r\n", "1,\"a\",left,0\r\n" }) {
        PutFile(folder.path() / "M_sys", bytes);
        auto damaged = ReadStartupFile(folder.path());
        ASSERT_FALSE(damaged) << bytes;
        EXPECT_NE(damaged.error().message.find("起動時の設定"), std::string::npos) << damaged.error().message;
    }
}

TEST(StartupFileTest, NameTheFileCannotHoldRefusesTheWrite)
{
    TempFolder folder;
    ASSERT_TRUE(WriteStartupFile(folder.path(), 1, "家計", 5520, 3270));
    auto written = WriteStartupFile(folder.path(), 1, "\xF0\x9F\x90\xB1", 5520, 3270);
    ASSERT_FALSE(written);
    EXPECT_NE(written.error().message.find("起動時に開く帳簿の名前に、"), std::string::npos);
    // The refused name has no code in code page 932, and the record written before it must survive
    // untouched.
    EXPECT_EQ(FileBytes(folder.path() / "M_sys"), "1,\"\x89\xC6\x8C\x76\",5520,3270\r\n");
}

} // namespace
