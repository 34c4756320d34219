/*
 * Writes a ledger's settings to a real temporary folder, or puts chosen bytes there, then checks
 * the file and the ledger read back from it. FirstSetUp and FirstSetUpLedger describe one set-up
 * as bytes and as a model, and most tests measure against that pair. Reads that must fail start
 * from a filled ledger and compare it afterwards, so a half-applied file would show. Saves that
 * must fail run over a good file, which has to keep its bytes.
 */
#include "file_fixture.h"
#include "ledger_load.h"
#include "ledger_save.h"
#include "settings_file.h"
#include "table_rows.h"

#include <gtest/gtest.h>

namespace {

// The first set-up: two items, the goal on all money per month, an empty
// currency word. In code page 932: 家計 89 C6 8C 76, 食費 90 48 94 EF,
// 光熱費 8C F5 94 4D 94 EF.
const std::string FirstSetUp = "5,1,2,30000.5,0,1,\"\x89\xC6\x8C\x76\",20,\"\"\r\n"
                               "1,2,0,0,0,0,0,0,0,0\r\n"
                               "\"\x90\x48\x94\xEF\"\r\n"
                               "\"\x8C\xF5\x94\x4D\x94\xEF\"\r\n";

// The model of the bytes in FirstSetUp; change the two together. LeapYear and CurrencyText are
// left as StartedLedger gives them, and appear in the first record as its fifth field, 0, and its
// last, "".
Ledger FirstSetUpLedger()
{
    Ledger ledger = StartedLedger();
    ledger.StartRows = 5;
    ledger.TargetPeriod = GoalPerMonth;
    ledger.TargetItem = 2;
    ledger.TargetAmount = 30000.5f;
    ledger.AutoLoad = 1;
    ledger.LedgerName = "家計";
    ledger.ClosingDay = 20;
    ledger.DefaultItem = { 1, 2, 0, 0, 0, 0, 0, 0, 0, 0 };
    ledger.ItemList = { "食費", "光熱費" };
    return ledger;
}

// SettingsChanged is left out because a load does not set it from the file; tests that care check
// it themselves. The amount is compared exactly, so its text must give back the same float.
void ExpectSameSettings(const Ledger& a, const Ledger& b)
{
    EXPECT_EQ(a.StartRows, b.StartRows);
    EXPECT_EQ(a.TargetPeriod, b.TargetPeriod);
    EXPECT_EQ(a.TargetItem, b.TargetItem);
    EXPECT_EQ(a.TargetAmount, b.TargetAmount);
    EXPECT_EQ(a.LeapYear, b.LeapYear);
    EXPECT_EQ(a.AutoLoad, b.AutoLoad);
    EXPECT_EQ(a.LedgerName, b.LedgerName);
    EXPECT_EQ(a.ClosingDay, b.ClosingDay);
    EXPECT_EQ(a.CurrencyText, b.CurrencyText);
    EXPECT_EQ(a.DefaultItem, b.DefaultItem);
    EXPECT_EQ(a.ItemList, b.ItemList);
}

// Four records are the ledger's settings, the default items and one per name, yet the count
// returned is that of the names, 2.
TEST(SettingsFileTest, TwoFirstTimeItemsGiveFourRecords)
{
    TempFolder folder;
    Ledger ledger = FirstSetUpLedger();
    ledger.SettingsChanged = true;
    ASSERT_TRUE(SaveLedgerSettings(ledger, folder.path()));
    EXPECT_FALSE(ledger.SettingsChanged);
    EXPECT_EQ(FileBytes(folder.path() / "家計_L"), FirstSetUp);
    EXPECT_EQ(FolderNames(folder.path()), std::set<std::string> { "家計_L" });

    Ledger loaded = StartedLedger();
    // Set beforehand to show that a load leaves the flag alone, while the save above clears it.
    loaded.SettingsChanged = true;
    auto count = ReadLedgerSettings(loaded, folder.path(), "家計");
    ASSERT_TRUE(count);
    EXPECT_EQ(*count, 2);
    ExpectSameSettings(ledger, loaded);
    EXPECT_TRUE(loaded.SettingsChanged);
}

TEST(SettingsFileTest, QuotesCommasAndLineBreaksInEveryStringReadBack)
{
    TempFolder folder;
    Ledger ledger = FirstSetUpLedger();
    ledger.LedgerName = "我が家, \"本\"";
    ledger.CurrencyText = "\"";
    ledger.LeapYear = 1;
    // No float is exactly -0.1, so the file must hold the short text -0.1 and still read back to
    // the same float.
    ledger.TargetAmount = -0.1f;
    // Ten names are the most a file may hold. The third is quote, comma, quote, which would look
    // like a field border if its quotes were not doubled, and the empty fifth name still counts as
    // an item.
    ledger.ItemList = { "a,b", "say \"x\"", "\",\"", "２行\r\nの名前", "", "6", "7", "8", "9", "10" };
    ledger.TargetItem = 10;
    ASSERT_TRUE(SaveLedgerSettings(ledger, folder.path()));
    // Only the start of the file is compared, as rfind from position 0 matches nowhere else. The
    // currency of one quote becomes four: two around it and the quote itself doubled.
    EXPECT_EQ(FileBytes(folder.path() / "我が家, \"本\"_L")
                  .rfind("5,1,10,-0.1,1,1,\"\x89\xE4\x82\xAA\x89\xC6, \"\"\x96\x7B\"\"\",20,\"\"\"\"\r\n", 0),
        0u);
    Ledger loaded = StartedLedger();
    auto count = ReadLedgerSettings(loaded, folder.path(), "我が家, \"本\"");
    ASSERT_TRUE(count);
    EXPECT_EQ(*count, 10);
    ExpectSameSettings(ledger, loaded);
}

// The name inside the file wins over the one in the file's own name, so the next save goes to 家計_L
// and not back to 別名_L.
TEST(SettingsFileTest, StoredNameReplacesTheNameTheFileWasOpenedBy)
{
    TempFolder folder;
    PutFile(folder.path() / "別名_L", FirstSetUp);
    Ledger ledger = StartedLedger();
    ASSERT_EQ(ReadLedgerSettings(ledger, folder.path(), "別名").value(), 2);
    EXPECT_EQ(ledger.LedgerName, "家計");
    ASSERT_TRUE(SaveLedgerSettings(ledger, folder.path()));
    EXPECT_EQ(FileBytes(folder.path() / "家計_L"), FirstSetUp);
}

// The row's name comes first in the braces, from NamedRow; reason is a part of the expected
// message, not all of it.
struct BadSettings : NamedRow {
    std::string bytes;
    const char* reason;
};

class SettingsReadFailureTest : public testing::TestWithParam<BadSettings> { };

TEST_P(SettingsReadFailureTest, LeavesTheModelAndNamesFileAndReason)
{
    TempFolder folder;
    PutFile(folder.path() / "x_L", GetParam().bytes);
    Ledger ledger = FirstSetUpLedger();
    // The files below that get as far as a currency have an empty one, so a reader that filled the
    // ledger before it met the error would lose this word.
    ledger.CurrencyText = "円";
    const Ledger before = ledger;
    auto count = ReadLedgerSettings(ledger, folder.path(), "x");
    ASSERT_FALSE(count);
    EXPECT_NE(count.error().message.find("ファイル「x_L」を読み込めませんでした。\r\n"), std::string::npos);
    EXPECT_NE(count.error().message.find(GetParam().reason), std::string::npos) << count.error().message;
    ExpectSameSettings(before, ledger);
}

// Two valid records and no names: a failing file by itself, and a good start for those whose names
// are at fault.
const std::string Head = "5,1,2,0,0,1,\"y\",20,\"\"\r\n1,2,0,0,0,0,0,0,0,0\r\n";

std::string Names(int count)
{
    std::string names;
    for (int i = 1; i <= count; ++i) {
        names += "\"item " + std::to_string(i) + "\"\r\n";
    }
    return names;
}

INSTANTIATE_TEST_SUITE_P(Table, SettingsReadFailureTest,
    testing::Values(BadSettings { "no_item_names", Head, "項目名が一つもありません。" },
        BadSettings { "eleven_item_names", Head + Names(11), "項目名が 11 個あります。項目は 10 個までです。" },
        BadSettings { "ends_inside_record_1", "5,1,2,0,0,1,\"y\"",
            "ファイルが途中で終わっています（帳簿の設定を読んでいるところ）。" },
        BadSettings { "ends_inside_record_2", "5,1,2,0,0,1,\"y\",20,\"\"\r\n1,2,0\r\n",
            "ファイルが途中で終わっています（いつも使う項目の設定を読んでいるところ）。" },
        BadSettings { "byte_300", "300,1,2,0,0,1,\"y\",20,\"\"\r\n1,2,0,0,0,0,0,0,0,0\r\n" + Names(2),
            "帳簿の設定（1行目）の数値「300」が範囲を超えています。" },
        BadSettings { "default_item_11", "5,1,2,0,0,1,\"y\",20,\"\"\r\n1,2,0,0,0,0,0,0,0,11\r\n" + Names(2),
            "いつも使う項目の設定（2行目）の項目番号 11 は 0 から 10 の範囲にありません。" },
        BadSettings { "closing_day_40", "5,1,2,0,0,1,\"y\",40,\"\"\r\n1,2,0,0,0,0,0,0,0,0\r\n" + Names(2),
            "〆日 40 は 2 から 28 の範囲にありません。" },
        BadSettings { "amount_not_a_number", "5,1,2,x1,0,1,\"y\",20,\"\"\r\n",
            "帳簿の設定（1行目）に数値でない値「x1」があります。" },
        BadSettings { "name_not_cp932", Head + "\"\x81\x7F\"\r\n",
            "項目名（3行目）に Shift_JIS の文字として読めないデータがあります。" }),
    RowName());

TEST(SettingsFileTest, MissingFileAndBadNamesAreRefused)
{
    TempFolder folder;
    for (const std::string& name : { std::string("none"), std::string("../none"), std::string() }) {
        Ledger ledger = FirstSetUpLedger();
        auto count = ReadLedgerSettings(ledger, folder.path(), name);
        ASSERT_FALSE(count);
        EXPECT_NE(count.error().message.find("ファイル「" + name + "_L」を読み込めませんでした。"), std::string::npos);
        ExpectSameSettings(FirstSetUpLedger(), ledger);
    }
}

// The message counts items from 1, so ItemList[1] is named as the second. After the refusal the
// flag stays set, as the change is still unsaved.
TEST(SettingsFileTest, CharacterTheFileCannotHoldNamesItsItem)
{
    TempFolder folder;
    Ledger ledger = FirstSetUpLedger();
    ASSERT_TRUE(SaveLedgerSettings(ledger, folder.path()));
    struct Case {
        void (*edit)(Ledger&);
        const char* place;
    };
    for (const Case& c : { Case { [](Ledger& l) { l.ItemList[1] = "光熱費\xE2\x9A\xA1"; },
                               "2番目の項目「光熱費\xE2\x9A\xA1」の名前に、" },
             Case { [](Ledger& l) { l.CurrencyText = "\xE2\x82\xAC"; }, "通貨の単位に、" } }) {
        Ledger edited = FirstSetUpLedger();
        c.edit(edited);
        edited.SettingsChanged = true;
        auto saved = SaveLedgerSettings(edited, folder.path());
        ASSERT_FALSE(saved);
        EXPECT_NE(saved.error().message.find(c.place), std::string::npos) << saved.error().message;
        EXPECT_TRUE(edited.SettingsChanged);
        EXPECT_EQ(FileBytes(folder.path() / "家計_L"), FirstSetUp);
    }
}

} // namespace

// Deleting items in the settings window keeps the goal's number, so a ledger
// saved afterwards can name a goal past its list; it must still open.
TEST(SettingsFileTest, GoalItemPastTheListStillLoads)
{
    // Goal 7 with two names is accepted and kept as 7, unlike a default item of 11, which is
    // refused for being over 10.
    Ledger ledger = StartedLedger();
    const auto count
        = DecodeLedgerSettings(ledger, "5,1,7,300,0,0,\"y\",20,\"\"\r\n0,0,0,0,0,0,0,0,0,0\r\n" + Names(2), "y_L");
    ASSERT_TRUE(count.has_value()) << count.error().message;
    EXPECT_EQ(*count, 2);
    EXPECT_EQ(ledger.TargetItem, 7);
}
