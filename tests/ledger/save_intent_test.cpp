// The intent file of a save of several files: read only when written to its
// end, and acted on only for the ledger's own files and their own whole
// temporaries, whatever else it names.
#include "file_fixture.h"
#include "ledger_save.h"
#include "save_intent.h"
#include "table_rows.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

const std::vector<IntentStep> Steps { { IntentStep::Kind::Remove, "家計_M.json", {}, 0, 0 },
    { IntentStep::Kind::Rename, "家計.ekb", ".家計.ekb.0123abcd.tmp", 5, Crc32("12345") },
    { IntentStep::Kind::Rename, "家計_L", ".家計_L.89abcdef.tmp", 0, Crc32("") } };

// The CRC-32 bit by bit, as its definition reads.
std::uint32_t BitwiseCrc32(std::string_view bytes)
{
    std::uint32_t c = 0xFFFFFFFFU;
    for (const char byte : bytes) {
        c ^= static_cast<unsigned char>(byte);
        for (int k = 0; k < 8; ++k) {
            c = (c & 1) != 0 ? 0xEDB88320U ^ (c >> 1) : c >> 1;
        }
    }
    return c ^ 0xFFFFFFFFU;
}

// Every length around the eight bytes the CRC takes at a step, from every
// start within a word, with every byte value, agrees with the definition.
TEST(SaveIntentTest, TheChecksumIsTheStandardCrc32)
{
    EXPECT_EQ(Crc32("123456789"), 0xCBF43926U);
    EXPECT_EQ(Crc32(""), 0U);
    std::string bytes;
    for (int i = 0; i < 300; ++i) {
        bytes += static_cast<char>((i * 151 + 7) % 256);
    }
    for (std::size_t start = 0; start < 8; ++start) {
        for (std::size_t length = 0; length + start <= 40; ++length) {
            const std::string_view part = std::string_view(bytes).substr(start, length);
            EXPECT_EQ(Crc32(part), BitwiseCrc32(part)) << "from " << start << ", " << length << " bytes";
        }
    }
    EXPECT_EQ(Crc32(bytes), BitwiseCrc32(bytes));
}

TEST(SaveIntentTest, IsReadOnlyWhenWrittenToItsEnd)
{
    const std::string bytes = EncodeIntent(Steps);
    EXPECT_EQ(DecodeIntent(bytes), Steps);
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        EXPECT_FALSE(DecodeIntent(bytes.substr(0, length))) << "cut at " << length;
    }
    std::string garbled = bytes;
    garbled[garbled.find("rename") + 7] = 'x';
    EXPECT_FALSE(DecodeIntent(garbled));
}

struct IntentCase : NamedRow {
    std::string temporary; // put beside the ledger's day file with the bytes "new"
    std::string named; // the temporary as the intent names it
    std::string fileName; // the file as the intent names it
    std::uint32_t crc;
    bool renamed;
};

class FinishSaveTest : public testing::TestWithParam<IntentCase> { };

TEST_P(FinishSaveTest, RenamesOnlyTheLedgersOwnWholeTemporaries)
{
    const IntentCase& c = GetParam();
    TempFolder folder;
    PutFile(folder.path() / "家計.ekb", "old");
    PutFile(folder.path() / "other", "mine");
    PutFile(folder.path() / c.temporary, "new");
    const std::vector<IntentStep> steps { { IntentStep::Kind::Rename, c.fileName, c.named, 3, c.crc },
        { IntentStep::Kind::Rename, "家計_L", ".家計_L.00000000.tmp", 0, 0 } };
    PutFile(folder.path() / ".家計.saving", EncodeIntent(steps));

    FinishInterruptedSave(SystemFileOps(), folder.path(), "家計", { "家計.ekb", "家計_L", "家計_M.json" });
    EXPECT_EQ(FileBytes(folder.path() / "家計.ekb"), c.renamed ? "new" : "old");
    EXPECT_EQ(FileBytes(folder.path() / "other"), "mine");
    EXPECT_FALSE(fs::exists(folder.path() / ".家計.saving"));
}

INSTANTIATE_TEST_SUITE_P(Table, FinishSaveTest,
    testing::Values(
        IntentCase { "whole", ".家計.ekb.0123abcd.tmp", ".家計.ekb.0123abcd.tmp", "家計.ekb", Crc32("new"), true },
        IntentCase { "not_whole", ".家計.ekb.0123abcd.tmp", ".家計.ekb.0123abcd.tmp", "家計.ekb", Crc32("nex"), false },
        IntentCase { "another_files_temporary", ".家計_L.0123abcd.tmp", ".家計_L.0123abcd.tmp", "家計.ekb",
            Crc32("new"), false },
        IntentCase { "not_a_temporary", "other2", "other2", "家計.ekb", Crc32("new"), false },
        IntentCase {
            "a_path_outside", ".家計.ekb.0123abcd.tmp", "../.家計.ekb.0123abcd.tmp", "家計.ekb", Crc32("new"), false },
        // An intent naming any file that is not the ledger's is not acted on.
        IntentCase { "a_foreign_target", ".other.0123abcd.tmp", ".other.0123abcd.tmp", "other", Crc32("new"), false }),
    RowName());

// What may stand under the record's name before a save: a longer record an
// earlier save left, or a name that leads to another file, whose bytes the
// save must never write over.
struct LeftRecordCase : NamedRow {
    void (*put)(const fs::path& record, const fs::path& other);
};

class LeftRecordTest : public testing::TestWithParam<LeftRecordCase> { };

TEST_P(LeftRecordTest, TheSaveWritesItsOwnRecordAndNothingElse)
{
    TempFolder folder;
    const fs::path record = folder.path() / ".家計.saving";
    const fs::path other = folder.path() / "other";
    const std::string otherBytes = EncodeIntent(std::vector<IntentStep>(40, Steps[1]));
    PutFile(other, otherBytes);
    GetParam().put(record, other);
    Ledger ledger = StartedLedger();
    ledger.LedgerName = "家計";
    ledger.ItemList = { "食費" };

    ASSERT_TRUE(SaveLedgerFiles(ledger, folder.path(), BothFiles));
    EXPECT_EQ(FileBytes(other), otherBytes);
    ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(record)));
    EXPECT_EQ(fs::hard_link_count(record), 1u);
    const auto steps = DecodeIntent(FileBytes(record));
    ASSERT_TRUE(steps);
    ASSERT_EQ(steps->size(), 2u);
    EXPECT_EQ((*steps)[0].fileName, "家計.ekb");
    EXPECT_EQ((*steps)[0].size, FileBytes(folder.path() / "家計.ekb").size());
    EXPECT_EQ((*steps)[1].fileName, "家計_L");
    EXPECT_EQ((*steps)[1].crc, Crc32(FileBytes(folder.path() / "家計_L")));
}

INSTANTIATE_TEST_SUITE_P(Table, LeftRecordTest,
    testing::Values(LeftRecordCase { { "ALongerRecord" },
                        [](const fs::path& record, const fs::path& other) { fs::copy_file(other, record); } },
        LeftRecordCase { { "ALinkToAnotherFile" },
            [](const fs::path& record, const fs::path& other) { fs::create_symlink(other, record); } },
        LeftRecordCase { { "ASecondNameOfAnotherFile" },
            [](const fs::path& record, const fs::path& other) { fs::create_hard_link(other, record); } },
        LeftRecordCase { { "ANamedPipe" },
            [](const fs::path& record, const fs::path&) { ASSERT_EQ(mkfifo(record.c_str(), 0600), 0); } }),
    RowName());

} // namespace
