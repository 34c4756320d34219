// The ledger's side file: what features store in it is saved with the day
// file and read back, unknown members kept; a ledger without one stays as
// it was; a damaged or newer file never costs the entries or itself.
#include "file_fixture.h"
#include "ledger_load.h"
#include "ledger_save.h"
#include "side_file.h"
#include "side_members.h"
#include "table_rows.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const LocalTime SavedAt { 2026, 3, 4, 5, 6, 7 };

Ledger NamedLedger()
{
    Ledger ledger = StartedLedger();
    ledger.LedgerName = "家計";
    ledger.ClosingDay = 20;
    ledger.ItemList = { "食費", "光熱費" };
    ledger.EntryItem[4][2][1] = 1;
    ledger.EntryAmount[4][2][1] = 980;
    ledger.DayMemo[4][2] = "スーパー";
    return ledger;
}

// A save, and the window giving the ledger up after it: the folder then
// holds the ledger's files alone, without the record a save of several
// files leaves while the ledger is open.
std::expected<void, FileError> Save(Ledger& ledger, const fs::path& folder, LedgerFiles files = BothFiles)
{
    auto saved = SaveLedgerFiles(ledger, ledger, folder, files, SystemFileOps(), SavedAt);
    PutAwaySaveRecord(folder, ledger.LedgerName);
    return saved;
}

Ledger Loaded(const fs::path& folder)
{
    Ledger loaded = StartedLedger();
    EXPECT_TRUE(ReadLedger(loaded, folder, "家計"));
    return loaded;
}

TEST(SideFileTest, FeatureDataIsSavedWithTheDayFileAndReadBack)
{
    TempFolder folder;
    Ledger ledger = NamedLedger();
    ASSERT_TRUE(StoreSideMember(ledger, "budgets", json { { "食費", 30000 } }));
    ASSERT_TRUE(RecordLedgerYear(ledger, 2026));
    EXPECT_TRUE(ledger.SideChanged);

    ASSERT_TRUE(Save(ledger, folder.path(), SettingsFile));
    EXPECT_FALSE(fs::exists(folder.path() / "家計_M.json")) << "the settings alone never write it";
    EXPECT_TRUE(ledger.SideChanged);

    ASSERT_TRUE(Save(ledger, folder.path(), DataFile));
    EXPECT_FALSE(ledger.SideChanged);
    EXPECT_EQ(FileBytes(folder.path() / "家計_M.json"),
        "{\n  \"budgets\": {\n    \"食費\": 30000\n  },\n  \"format\": 1,\n  \"year\": 2026\n}\n");
    EXPECT_EQ(ledger.SideStamp, StampOfFile(folder.path() / "家計_M.json"));

    const Ledger loaded = Loaded(folder.path());
    EXPECT_EQ(loaded.Side.Data(), ledger.Side.Data());
    EXPECT_EQ(SideMember(loaded.Side, "budgets"), (json { { "食費", 30000 } }));
    EXPECT_EQ(YearOfLedger(loaded, 2031), 2026);
    EXPECT_EQ(loaded.Side.Condition(), SideCondition::Usable);
}

// A newer version's members, and members inside a feature's object that
// this version does not know, survive a load and a save by this one.
TEST(SideFileTest, UnknownMembersAreKeptByValue)
{
    TempFolder folder;
    Ledger ledger = NamedLedger();
    ASSERT_TRUE(Save(ledger, folder.path()));
    PutFile(folder.path() / "家計_M.json",
        R"({"format":1,"zeta":{"b":[1,2.5,"三",null,true]},"income":{"later":{"x":1}},"alpha":"あ"})");
    Ledger loaded = Loaded(folder.path());
    ASSERT_EQ(loaded.Side.Condition(), SideCondition::Usable);
    ASSERT_TRUE(StoreSideMember(loaded, "budgets", json { { "光熱費", 8000 } }));
    ASSERT_TRUE(Save(loaded, folder.path()));

    const json saved = json::parse(FileBytes(folder.path() / "家計_M.json"));
    EXPECT_EQ(saved["zeta"], json::parse(R"({"b":[1,2.5,"三",null,true]})"));
    EXPECT_EQ(saved["income"], json::parse(R"({"later":{"x":1}})"));
    EXPECT_EQ(saved["alpha"], "あ");
    EXPECT_EQ(saved["budgets"], (json { { "光熱費", 8000 } }));
    EXPECT_EQ(saved["format"], 1);
}

// The two files of the Windows program are what they were, byte for byte,
// whatever the side file holds.
TEST(SideFileTest, TheTwoFilesAreTheSameWithOrWithoutSideData)
{
    TempFolder plain;
    TempFolder withSide;
    Ledger ledger = NamedLedger();
    ASSERT_TRUE(Save(ledger, plain.path()));
    EXPECT_EQ(FolderNames(plain.path()), (std::set<std::string> { "家計.ekb", "家計_L" }))
        << "no side file is written without side data";

    Ledger rich = NamedLedger();
    ASSERT_TRUE(StoreSideMember(rich, "fixed_costs", json { { "家賃", { { "amount", 70000 } } } }));
    ASSERT_TRUE(StoreSideMember(rich, "statements", json { { "rules", json::array({ "食費" }) } }));
    ASSERT_TRUE(Save(rich, withSide.path()));
    EXPECT_EQ(FileBytes(withSide.path() / "家計.ekb"), FileBytes(plain.path() / "家計.ekb"));
    EXPECT_EQ(FileBytes(withSide.path() / "家計_L"), FileBytes(plain.path() / "家計_L"));
}

// Once every feature's data is gone, the next save of the day file removes
// the side file, so that a reload brings none of it back.
TEST(SideFileTest, ALedgerWithNoSideDataLeftLosesItsSideFileWithTheDayFile)
{
    TempFolder folder;
    Ledger ledger = NamedLedger();
    ASSERT_TRUE(StoreSideMember(ledger, "income", json { { "4", 250000 } }));
    ASSERT_TRUE(Save(ledger, folder.path()));
    Ledger loaded = Loaded(folder.path());
    ASSERT_TRUE(StoreSideMember(loaded, "income", json()));
    ASSERT_TRUE(Save(loaded, folder.path(), SettingsFile));
    EXPECT_TRUE(fs::exists(folder.path() / "家計_M.json"));
    ASSERT_TRUE(Save(loaded, folder.path()));
    EXPECT_FALSE(fs::exists(folder.path() / "家計_M.json"));
    EXPECT_EQ(loaded.SideStamp, FileStamp {});
    EXPECT_FALSE(Loaded(folder.path()).Side.HoldsData());
}

struct SideCase : NamedRow {
    const char* bytes; // nullptr: no side file at all
    SideCondition condition;
    const char* fault; // part of the reason a damaged file gives
};

class SideFileReadTest : public testing::TestWithParam<SideCase> { };

TEST_P(SideFileReadTest, TheLedgerOpensWithItsEntriesWhateverTheSideFileIs)
{
    const SideCase& c = GetParam();
    TempFolder folder;
    Ledger ledger = NamedLedger();
    ASSERT_TRUE(Save(ledger, folder.path()));
    const fs::path side = folder.path() / "家計_M.json";
    if (c.bytes != nullptr) {
        PutFile(side, c.bytes);
    }

    // Read into a ledger that held side data of another ledger: none of it
    // may stay.
    Ledger loaded = StartedLedger();
    loaded.Side.Edit().Members["budgets"] = "{}";
    ASSERT_TRUE(ReadLedger(loaded, folder.path(), "家計"));
    EXPECT_EQ(loaded.DayMemo[4][2], "スーパー");
    EXPECT_EQ(loaded.Side.Condition(), c.condition);
    EXPECT_FALSE(loaded.Side.HoldsData());
    EXPECT_NE(loaded.Side.Fault().find(c.fault), std::string::npos) << loaded.Side.Fault();
    if (c.condition == SideCondition::Usable) {
        EXPECT_TRUE(SideFileWritable(loaded));
        EXPECT_EQ(SideFileNotice(loaded), "");
        return;
    }
    EXPECT_NE(SideFileNotice(loaded).find("「家計_M.json」"), std::string::npos);
    auto refused = StoreSideMember(loaded, "budgets", json::object());
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error(), SideFileWritable(loaded).error());
    EXPECT_NE(refused.error().find("「家計_M.json」"), std::string::npos);
    EXPECT_FALSE(loaded.SideChanged);

    // The user saves: a newer file stays as it is; a damaged one is kept in
    // the backup folder first and then goes.
    loaded.EntryAmount[4][2][1] = 1000;
    ASSERT_TRUE(Save(loaded, folder.path()));
    const fs::path kept = folder.path() / "バックアップ" / "家計_M.damaged-20260304-050607.json";
    if (c.condition == SideCondition::NewerFormat) {
        EXPECT_EQ(FileBytes(side), c.bytes);
        EXPECT_FALSE(fs::exists(kept));
        EXPECT_EQ(loaded.Side.Condition(), SideCondition::NewerFormat);
    } else {
        EXPECT_EQ(FileBytes(kept), c.bytes);
        EXPECT_FALSE(fs::exists(side));
        EXPECT_EQ(loaded.Side.Condition(), SideCondition::Usable);
    }
    EXPECT_EQ(Loaded(folder.path()).EntryAmount[4][2][1], 1000);
}

INSTANTIATE_TEST_SUITE_P(Table, SideFileReadTest,
    testing::Values(SideCase { "absent", nullptr, SideCondition::Usable, "" },
        SideCase { "format_only", "{\"format\": 1}\n", SideCondition::Usable, "" },
        SideCase { "with_a_byte_order_mark", "\xEF\xBB\xBF{\"format\": 1}", SideCondition::Usable, "" },
        SideCase { "newer_format", "{\"format\": 2, \"budgets\": {\"食費\": 1}}", SideCondition::NewerFormat, "" },
        SideCase { "empty", "", SideCondition::Damaged, "JSON として読めません" },
        SideCase { "cut_short", "{\"format\": 1, \"budg", SideCondition::Damaged, "JSON として読めません（" },
        SideCase {
            "number_too_large", "{\"format\": 1, \"x\": 1e999}", SideCondition::Damaged, "数の値が大きすぎます" },
        SideCase { "not_an_object", "[1, 2]", SideCondition::Damaged, "オブジェクトではありません" },
        SideCase { "no_format", "{\"year\": 2026}", SideCondition::Damaged, "「format」がないか" },
        SideCase { "format_as_text", "{\"format\": \"1\"}", SideCondition::Damaged, "「format」がないか" },
        SideCase { "format_zero", "{\"format\": 0}", SideCondition::Damaged, "「format」の値 0" },
        SideCase { "year_as_text", "{\"format\": 1, \"year\": \"2026\"}", SideCondition::Damaged, "「year」は" },
        SideCase { "year_out_of_range", "{\"format\": 1, \"year\": 10000}", SideCondition::Damaged, "「year」は" },
        SideCase { "feature_not_an_object", "{\"format\": 1, \"budgets\": [1]}", SideCondition::Damaged,
            "「budgets」がオブジェクトではありません" },
        SideCase { "nested_too_deep",
            "{\"format\": 1, \"x\": [[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["
            "[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]}",
            SideCondition::Damaged, "入れ子が深すぎます" }),
    RowName());

// What one folder holds, every file under it with its bytes.
std::map<std::string, std::string> FolderBytes(const fs::path& folder)
{
    std::map<std::string, std::string> bytes;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            bytes[fs::relative(entry.path(), folder).string()] = FileBytes(entry.path());
        }
    }
    return bytes;
}

struct UnreadCase : NamedRow {
    const char* bytes;
};

class UnreadSideFileTest : public testing::TestWithParam<UnreadCase> {
protected:
    // A folder with the ledger and c's side file, and the ledger read from
    // it: read as JSON at once, or left as the load keeps it.
    Ledger LoadedFrom(const fs::path& folder, bool readAtOnce) const
    {
        Ledger ledger = NamedLedger();
        EXPECT_TRUE(Save(ledger, folder));
        PutFile(folder / "家計_M.json", GetParam().bytes);
        Ledger loaded = Loaded(folder);
        EXPECT_TRUE(loaded.Side.Pending()) << "the load reads no JSON";
        if (readAtOnce) {
            loaded.Side.Read();
        }
        loaded.EntryAmount[4][2][1] = 1000;
        return loaded;
    }
};

// A save straight after the load, before anything read the side file,
// writes what it writes once the file was read.
TEST_P(UnreadSideFileTest, ASaveStraightAfterTheLoadWritesTheSameFiles)
{
    TempFolder read;
    TempFolder unread;
    Ledger first = LoadedFrom(read.path(), true);
    Ledger second = LoadedFrom(unread.path(), false);
    ASSERT_TRUE(Save(first, read.path()));
    ASSERT_TRUE(Save(second, unread.path()));
    EXPECT_EQ(FolderBytes(unread.path()), FolderBytes(read.path()));
    EXPECT_EQ(second.Side.Condition(), first.Side.Condition());
}

INSTANTIATE_TEST_SUITE_P(Table, UnreadSideFileTest,
    testing::Values(UnreadCase { "unsorted_with_unknown_members",
                        R"({"zeta":[1,2],"format":1,"year":2026,"budgets":{"食費":1},"statements":{"rules":[1]}})" },
        UnreadCase { "damaged", "{\"format\": 1, \"budg" },
        UnreadCase { "newer_format", "{\"format\": 2, \"budgets\": {\"食費\": 1}}" }),
    RowName());

// The side data is the file as the load found it: a file changed on disk
// before its JSON was read is not taken as the ledger's, and the save sees
// the change.
TEST(SideFileTest, ASideFileChangedBeforeItIsReadIsNotTaken)
{
    TempFolder folder;
    Ledger ledger = NamedLedger();
    ASSERT_TRUE(StoreSideMember(ledger, "budgets", json { { "食費", 30000 } }));
    ASSERT_TRUE(Save(ledger, folder.path()));
    const fs::path side = folder.path() / "家計_M.json";
    const fs::file_time_type time = fs::last_write_time(side);
    Ledger loaded = Loaded(folder.path());
    ASSERT_TRUE(loaded.Side.Pending());

    PutFile(side, R"({"format": 1, "budgets": {"本": 1}})");
    fs::last_write_time(side, time + std::chrono::seconds(1));
    EXPECT_EQ(SideMember(loaded.Side, "budgets"), (json { { "食費", 30000 } }));
    EXPECT_TRUE(ChangedElsewhere(loaded, folder.path(), DataFile));
}

// A side file that cannot be read at all is damaged too, and is kept.
TEST(SideFileTest, AnUnreadableSideFileIsDamagedAndLeftAlone)
{
    TempFolder folder;
    Ledger ledger = NamedLedger();
    ASSERT_TRUE(Save(ledger, folder.path()));
    fs::create_directory(folder.path() / "家計_M.json");
    Ledger loaded = StartedLedger();
    ASSERT_TRUE(ReadLedger(loaded, folder.path(), "家計"));
    EXPECT_EQ(loaded.Side.Condition(), SideCondition::Damaged);
    EXPECT_NE(loaded.Side.Fault().find("「家計_M.json」"), std::string::npos);
    ASSERT_TRUE(Save(loaded, folder.path()));
    EXPECT_TRUE(fs::is_directory(folder.path() / "家計_M.json"));
}

// The side file is one of the files the check for changes made elsewhere
// looks at, as it is saved with the day file.
TEST(SideFileTest, ASideFileChangedElsewhereIsFound)
{
    TempFolder folder;
    Ledger ledger = NamedLedger();
    ASSERT_TRUE(StoreSideMember(ledger, "budgets", json::object()));
    ASSERT_TRUE(Save(ledger, folder.path()));
    EXPECT_FALSE(ChangedElsewhere(ledger, folder.path(), DataFile));
    const fs::file_time_type time = fs::last_write_time(folder.path() / "家計_M.json");
    PutFile(folder.path() / "家計_M.json", "{\"format\": 1, \"budgets\": {\"本\": 1}}");
    fs::last_write_time(folder.path() / "家計_M.json", time + std::chrono::seconds(1));
    EXPECT_TRUE(ChangedElsewhere(ledger, folder.path(), DataFile));
    EXPECT_FALSE(ChangedElsewhere(ledger, folder.path(), SettingsFile));
}

TEST(SideFileTest, NextYearTakesWhatTheFeaturesCarry)
{
    SideData side;
    side.Year = 2026;
    side.Members = { { "budgets", R"({"食費":30000})" },
        { "fixed_costs", R"({"settled":[{"name":"家賃"}],"templates":[{"amount":70000,"name":"家賃"}]})" },
        { "income", R"({"4":250000})" },
        { "statements", R"({"imported":[{"row":1}],"layouts":{"A":{}},"rules":[{"match":"X"}]})" },
        { "unknown", "1" } };
    const SideData next = CarriedToNextYear(side, 2027);
    EXPECT_EQ(next.Year, 2027);
    EXPECT_EQ(next.Members,
        (std::map<std::string, std::string> { { "budgets", R"({"食費":30000})" },
            { "fixed_costs", R"({"templates":[{"amount":70000,"name":"家賃"}]})" },
            { "statements", R"({"layouts":{"A":{}},"rules":[{"match":"X"}]})" } }));
    EXPECT_EQ(CarriedToNextYear(SideData {}, 2027), SideData {}) << "nothing recorded, nothing written";
}

TEST(SideFileTest, RecordedYearIsAYearOfTheCalendar)
{
    Ledger ledger = NamedLedger();
    EXPECT_FALSE(RecordLedgerYear(ledger, 0));
    EXPECT_FALSE(RecordLedgerYear(ledger, 10000));
    EXPECT_FALSE(ledger.SideChanged);
    EXPECT_EQ(YearOfLedger(ledger, 2031), 2031);
    ASSERT_TRUE(RecordLedgerYear(ledger, 1999));
    EXPECT_EQ(YearOfLedger(ledger, 2031), 1999);
}

} // namespace
