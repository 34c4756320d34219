// Ledgers that came from elsewhere: one whose file names are code page 932
// bytes (unpacked from a Windows archive), one whose names are in capitals
// (copied from a memory stick) and one saved in UTF-8.
#include "day_book_fixture.h"

#include "day_file.h"
#include "ledger_on_disk.h"

#include <filesystem>
#include <fstream>
#include <set>

namespace {

// 家計 in code page 932.
const std::string Kakei = "\x89\xC6\x8C\x76";

class ForeignFilesTest : public DayBookTest {
protected:
    // The folder's own removal goes by decoded names and cannot remove a
    // file named in code page 932.
    void TearDown() override
    {
        // The order matters: Destroy, then emptying the folder, and the base class last, when no
        // file is left that its removal could stumble over.
        Destroy();
        for (const auto& entry : std::filesystem::directory_iterator(Folder())) {
            std::filesystem::remove_all(entry.path());
        }
        DayBookTest::TearDown();
    }

    std::filesystem::path Folder() const
    {
        return std::filesystem::path(folder.path().toStdString());
    }

    void Put(const std::string& name, const std::string& bytes) const
    {
        // Binary mode keeps the \r\n line ends as given, and the stream closes with the statement,
        // so the file is complete when Put returns.
        std::ofstream(Folder() / name, std::ios::binary) << bytes;
    }

    // The ledger 家計 with one entry, both files under code page 932 names.
    void PutCp932NamedLedger() const
    {
        Ledger stored;
        stored.LedgerName = "家計";
        stored.ClosingDay = 20;
        stored.StartRows = 5;
        stored.ItemList = { "食費", "光熱費" };
        stored.EntryItem[5][12][1] = 1;
        stored.EntryAmount[5][12][1] = 480;
        ASSERT_TRUE(WriteLedgerFiles(Folder(), stored, Kakei));
    }

    // The ledger named with one entry of the amount on 12 May; its day file
    // ends in ".EKB" where asked, as a copy from a memory stick does.
    void PutLedger(const std::string& name, float amount, bool capitalExtension) const
    {
        Ledger stored;
        stored.LedgerName = name;
        stored.ClosingDay = 20;
        stored.StartRows = 5;
        stored.ItemList = { "食費" };
        stored.EntryItem[5][12][1] = 1;
        stored.EntryAmount[5][12][1] = amount;
        ASSERT_TRUE(WriteLedgerFiles(Folder(), stored));
        if (capitalExtension) {
            std::filesystem::rename(Folder() / (name + ".ekb"), Folder() / (name + ".EKB"));
        }
    }

    void OpenListed(int row)
    {
        QListWidget* list = ListNamed(*form, "File1");
        QTest::mouseClick(
            list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(row)).center());
        Click(ButtonNamed(*form, "Command3"));
    }

    // Gives the raw bytes of each name, so a save that wrote to a UTF-8 家計.ekb would show up as an
    // extra file. The set makes the comparison independent of the order in which the folder is
    // read.
    std::set<std::string> Names() const
    {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(Folder())) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }
};

TEST_F(ForeignFilesTest, Cp932NamedLedgerIsListedOpensAndSavesIntoItsOwnFiles)
{
    PutCp932NamedLedger();
    MenuAction(*form, "menu4")->trigger();
    ASSERT_EQ(ListNamed(*form, "File1")->count(), 1);
    EXPECT_EQ(ListNamed(*form, "File1")->item(0)->text(), QStringLiteral("家計.ekb"));
    QListWidget* list = ListNamed(*form, "File1");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(0)).center());
    Click(ButtonNamed(*form, "Command3"));
    ASSERT_TRUE(boxes.shown.empty()) << boxes.shown[0].text.toStdString();
    EXPECT_TRUE(form->openLedger.LedgerOpen);
    EXPECT_EQ(Amount(1), QStringLiteral("480"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("もくれん帳　[家計]"));

    RowAmount(*form, 1)->clear();
    TypeInto(1, QStringLiteral("650"));
    // A setting changes too, so that the settings file is written as well.
    ledger.TargetAmount = 650;
    Click(ButtonNamed(*form, "Command5"));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("ファイル名「家計」で保存しました"));
    // The same two files, and the lock and the record of the last save
    // that stand beside an open ledger.
    EXPECT_EQ(Names(), (std::set<std::string> { Kakei + ".ekb", Kakei + "_L", ".家計.lock", ".家計.saving" }));
    Ledger saved;
    std::ifstream in(Folder() / (Kakei + ".ekb"), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    ASSERT_TRUE(DecodeLedgerData(saved, bytes, ""));
    EXPECT_EQ(saved.EntryAmount[5][12][1], 650.0f);
}

TEST_F(ForeignFilesTest, Cp932NamedLedgerOpensAtStartWhenTheStartupFileNamesIt)
{
    PutCp932NamedLedger();
    Put("M_sys", "1,\"" + Kakei + "\",1500,1200\r\n");
    Open();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_TRUE(form->openLedger.LedgerOpen);
    EXPECT_EQ(ledger.LedgerName, "家計");
    EXPECT_EQ(Amount(1), QStringLiteral("480"));
}

TEST_F(ForeignFilesTest, Utf8LedgerLoadsAndSaysItWillBeSavedInShiftJis)
{
    std::string day = "1,250,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,\"牛乳\"\r\n";
    for (int i = 1; i < 366; ++i) {
        day += "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,\"\"\r\n";
    }
    Put("u.ekb", day);
    Put("u_L", "5,1,0,0,0,0,\"u\",20,\"円\"\r\n0,0,0,0,0,0,0,0,0,0\r\n\"食費\"\r\n");
    MenuAction(*form, "menu4")->trigger();
    ASSERT_EQ(ListNamed(*form, "File1")->count(), 1);
    QListWidget* list = ListNamed(*form, "File1");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(0)).center());
    Click(ButtonNamed(*form, "Command3"));
    EXPECT_TRUE(form->openLedger.LedgerOpen);
    EXPECT_EQ(ledger.DayMemo[1][1], "牛乳");
    EXPECT_EQ(ledger.ItemList, (std::vector<std::string> { "食費" }));
    ASSERT_EQ(boxes.shown.size(), 1u) << boxes.shown[0].text.toStdString();
    EXPECT_EQ(boxes.shown[0].text,
        QStringLiteral("ファイル「u.ekb」「u_L」は UTF-8 で保存されていたので、UTF-8 として読み込みました。\r\n"
                       "次に保存するときは Shift_JIS で保存します。"));
    EXPECT_EQ(boxes.shown[0].buttons, Buttons::Ok);
}

TEST_F(ForeignFilesTest, LedgerInCapitalsOpensAndSavesIntoItsOwnFilesBesideItsSmallLetterTwin)
{
    PutLedger("KAKEI", 480, true);
    PutLedger("kakei", 7, false);
    MenuAction(*form, "menu4")->trigger();
    ASSERT_EQ(ListNamed(*form, "File1")->count(), 2);
    EXPECT_EQ(ListNamed(*form, "File1")->item(0)->text(), QStringLiteral("KAKEI.EKB"));
    EXPECT_EQ(ListNamed(*form, "File1")->item(1)->text(), QStringLiteral("kakei.ekb"));

    OpenListed(0);
    ASSERT_TRUE(boxes.shown.empty()) << boxes.shown[0].text.toStdString();
    EXPECT_EQ(Amount(1), QStringLiteral("480"));
    RowAmount(*form, 1)->clear();
    TypeInto(1, QStringLiteral("650"));
    // A setting changes too, so that the settings file is written as well.
    ledger.TargetAmount = 650;
    Click(ButtonNamed(*form, "Command5"));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("ファイル名「KAKEI」で保存しました"));
    EXPECT_EQ(Names(),
        (std::set<std::string> { "KAKEI.EKB", "KAKEI_L", "kakei.ekb", "kakei_L", ".KAKEI.lock", ".KAKEI.saving" }));
    Ledger saved;
    std::ifstream in(Folder() / "KAKEI.EKB", std::ios::binary);
    ASSERT_TRUE(DecodeLedgerData(saved, std::string((std::istreambuf_iterator<char>(in)), {}), ""));
    EXPECT_EQ(saved.EntryAmount[5][12][1], 650.0f);

    MenuAction(*form, "menu4")->trigger();
    OpenListed(1);
    EXPECT_EQ(ledger.LedgerName, "kakei");
    EXPECT_EQ(Amount(1), QStringLiteral("7"));
}

} // namespace
