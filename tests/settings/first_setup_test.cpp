// A household's first evening: set up a ledger, type receipts on two days,
// save, and find them again in a fresh window.
#include "settings_fixture.h"

#include "design.h"

namespace {

class FirstSetUpTest : public SettingsTest {
protected:
    // New → settings → 更新＆ＯＫ → amounts on 12 and 13 May → 保存.
    void SetUpAndSave()
    {
        Form2* w = NewLedger();
        ASSERT_NE(w, nullptr);
        TypeText(w->Text3, QStringLiteral("うちの家計"));
        Pick(w->Combo1, 1);
        TypeText(w->Text2, QStringLiteral("800"));
        w->Combo3->lineEdit()->selectAll();
        TypeText(w->Combo3, QStringLiteral("えん"));
        Click(w->Command1);
        ASSERT_TRUE(form->openLedger.LedgerOpen);

        Pick(ComboNamed(*form, "Combo1"), 0);
        TypeInto(1, QStringLiteral("1200"));
        Click(Arrow(*form, 4));
        Click(RowLabel(*form, 2));
        Pick(ComboNamed(*form, "Combo1"), 1);
        TypeInto(2, QStringLiteral("300"));
        Key(2, Qt::Key_Plus);
        TypeInto(2, QStringLiteral("45.5"));
        Key(2, Qt::Key_Return);
        ASSERT_EQ(Amount(2), QStringLiteral("345.5"));
        Click(ButtonNamed(*form, "Command5"));
    }
};

// 12 May is the 133rd day of a 366-day year.
constexpr int May12 = 31 + 29 + 31 + 30 + 12;

QByteArray ExpectedDayFile()
{
    const QByteArray emptyDay = "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,\"\"\r\n";
    QByteArray bytes;
    for (int day = 1; day <= 366; ++day) {
        if (day == May12) {
            bytes += "1,1200,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,\"\"\r\n";
        } else if (day == May12 + 1) {
            bytes += "0,0,2,345.5,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,\"\"\r\n";
        } else {
            bytes += emptyDay;
        }
    }
    return bytes;
}

TEST_F(FirstSetUpTest, FilesOnDiskAreExactlyTheLedger)
{
    SetUpAndSave();
    ASSERT_FALSE(boxes.shown.empty());
    EXPECT_TRUE(IsBox(boxes.shown.back(),
        { QStringLiteral("ファイル名「うちの家計」で保存しました"), QStringLiteral("保存完了"), Icon::Exclamation }));
    EXPECT_FALSE(ledger.DataChanged);
    EXPECT_FALSE(ledger.SettingsChanged);

    const QByteArray dayFile = FileBytes(QStringLiteral("うちの家計.ekb"));
    EXPECT_EQ(dayFile, ExpectedDayFile());
    // うちの家計, 食費, 光熱費 and 円 in code page 932.
    EXPECT_EQ(FileBytes(QStringLiteral("うちの家計_L")),
        QByteArray("5,1,0,800,0,0,\"\x82\xa4\x82\xbf\x82\xcc\x89\xc6\x8c\x76\",20,\"\x89\x7e\"\r\n"
                   "0,0,0,0,0,0,0,0,0,0\r\n"
                   "\"\x90\x48\x94\xef\"\r\n"
                   "\"\x8c\xf5\x94\x4d\x94\xef\"\r\n"));
    EXPECT_EQ(FileBytes(QStringLiteral("M_sys")),
        QByteArray("0,\"\x82\xa4\x82\xbf\x82\xcc\x89\xc6\x8c\x76\",") + QByteArray::number(Twips(form->x())) + ","
            + QByteArray::number(Twips(form->y())) + "\r\n");
}

TEST_F(FirstSetUpTest, ReopenedByOpenInAFreshWindow)
{
    SetUpAndSave();
    ledger = Ledger {};
    Open();
    MenuAction(*form, "menu4")->trigger();
    ASSERT_TRUE(PanelNamed(*form, "Frame1")->isVisible());
    ASSERT_EQ(ListNamed(*form, "File1")->count(), 1);
    EXPECT_EQ(ListNamed(*form, "File1")->item(0)->text(), QStringLiteral("うちの家計.ekb"));
    EXPECT_FALSE(ButtonNamed(*form, "Command3")->isEnabled());
    QTest::mouseClick(ListNamed(*form, "File1")->viewport(), Qt::LeftButton, Qt::NoModifier,
        ListNamed(*form, "File1")->visualItemRect(ListNamed(*form, "File1")->item(0)).center());
    ASSERT_TRUE(ButtonNamed(*form, "Command3")->isEnabled());
    Click(ButtonNamed(*form, "Command3"));

    EXPECT_FALSE(PanelNamed(*form, "Frame1")->isVisible());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("もくれん帳　[うちの家計]"));
    EXPECT_EQ(ledger.LedgerName, "うちの家計");
    EXPECT_EQ(form->openLedger.LoadName, "うちの家計");
    EXPECT_EQ(RowLabel(*form, 1)->caption(), QStringLiteral("食費"));
    EXPECT_EQ(Amount(1), QStringLiteral("1200"));
    EXPECT_EQ(Total(), QStringLiteral("1200"));
    EXPECT_EQ(LabelNamed(*form, "Label3")->caption(), QStringLiteral("合計 ￥"));
    EXPECT_TRUE(MenuAction(*form, "menu3")->isEnabled());
    EXPECT_TRUE(MenuAction(*form, "menu8")->isEnabled());
    EXPECT_TRUE(ComboNamed(*form, "Combo1")->isEnabled());
    Click(Arrow(*form, 4));
    EXPECT_EQ(RowLabel(*form, 2)->caption(), QStringLiteral("光熱費"));
    EXPECT_EQ(Amount(2), QStringLiteral("345.5"));
    EXPECT_FALSE(ledger.DataChanged);
}

// What the start does when "M_sys" asks for a ledger: LoadLedger on the
// fresh window with LoadName from the file.
TEST_F(FirstSetUpTest, ReopenedByTheLoadAtStart)
{
    SetUpAndSave();
    ledger = Ledger {};
    Open();
    form->openLedger.LoadName = "うちの家計";
    ASSERT_TRUE(form->LoadLedger());
    EXPECT_TRUE(form->openLedger.LedgerOpen);
    EXPECT_EQ(ledger.ItemList, (std::vector<std::string> { "食費", "光熱費" }));
    EXPECT_EQ(form->shown.LastItemIndex, 1);
    EXPECT_EQ(ledger.TargetPeriod, 1);
    EXPECT_EQ(ledger.TargetAmount, 800.0f);
    EXPECT_EQ(ledger.CurrencyText, "円");
    EXPECT_EQ(Amount(1), QStringLiteral("1200"));
    EXPECT_EQ(ledger.EntryAmount[5][13][2], 345.5f);
}

// Load at start ticked in the first set-up: once saved, the set-up ledger is
// the one the next start opens, without a word of error.
TEST_F(FirstSetUpTest, LoadAtStartTickedInTheSetUpOpensItAtTheNextStart)
{
    Form2* w = NewLedger();
    FillRequired(w, QStringLiteral("家計"));
    Click(w->Check2Caption);
    Click(w->Command1);
    Click(ButtonNamed(*form, "Command5"));
    boxes.shown.clear();
    form->close();
    EXPECT_TRUE(FileBytes(QStringLiteral("M_sys")).startsWith("1,\"\x89\xc6\x8c\x76\","));

    ledger = Ledger {};
    Open();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_TRUE(form->openLedger.LedgerOpen);
    EXPECT_EQ(ledger.LedgerName, "家計");
    EXPECT_EQ(form->windowTitle(), QStringLiteral("もくれん帳　[家計]"));
}

// A set-up closed without its day file on disk leaves the next start as
// the last loaded ledger had it.
TEST_F(FirstSetUpTest, SetUpNeverSavedKeepsTheLastLoadedName)
{
    Form2* w = NewLedger();
    FillRequired(w, QStringLiteral("家計"));
    Click(w->Check2Caption);
    Click(w->Command1);
    form->close();
    EXPECT_TRUE(FileBytes(QStringLiteral("M_sys")).startsWith("1,\"\","));
}

} // namespace
