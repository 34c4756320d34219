// Next year's ledger: the offered name, the files byte for byte, the refusal
// of a name in use, and opening it or not.
#include "keeping_fixture.h"
#include "table_rows.h"

#include "day_file.h"
#include "ledger_on_disk.h"
#include "next_year.h"
#include "settings_file.h"

#include <QAction>
#include <fstream>

namespace {

struct NameCase : NamedRow {
    std::string ledgerName;
    std::string offered;
};

class NextYearNameTest : public testing::TestWithParam<NameCase> { };

TEST_P(NextYearNameTest, IncreasesTheLastNumberOrAddsNextYear)
{
    EXPECT_EQ(NextYearName(GetParam().ledgerName, 2026), GetParam().offered);
}

INSTANTIATE_TEST_SUITE_P(Names, NextYearNameTest,
    testing::Values(NameCase { "YearAtTheEnd", "家計2025", "家計2026" }, NameCase { "NoDigit", "家計", "家計2026" },
        NameCase { "YearFirst", "2030家計", "2031家計" }, NameCase { "LastRunOnly", "家計2025年3", "家計2025年4" },
        NameCase { "LeadingZeroKept", "家計09", "家計10" }, NameCase { "CarryWidens", "家計99", "家計100" },
        NameCase { "NotTheCurrentYear", "家計2019", "家計2020" }),
    RowName());

class NextYearTest : public KeepingTest {
protected:
    // 家計2027 with every setting away from its start value, loaded; "M_sys"
    // names it to load at start.
    void LoadFullLedger()
    {
        Ledger stored;
        stored.LedgerName = "家計2027";
        stored.ItemList = { "食費", "光熱費", "交通費" };
        stored.StartRows = 7;
        stored.TargetPeriod = GoalPerMonth;
        stored.TargetItem = 2;
        stored.TargetAmount = 30000;
        stored.LeapYear = 0;
        stored.AutoLoad = 1;
        stored.ClosingDay = 25;
        stored.CurrencyText = "ドル";
        stored.DefaultItem = { 0, 1, 3, 2, 0, 0, 0, 0, 0, 0 };
        stored.EntryItem[3][4][1] = 2;
        stored.EntryAmount[3][4][1] = 1200;
        stored.DayMemo[12][31] = "大掃除";
        ASSERT_TRUE(WriteLedgerFiles(folder.path().toStdString(), stored));
        std::ofstream(FilePath("M_sys").toStdString(), std::ios::binary) << "1,\"家計2027\",600,900\r\n";
        form->openLedger.LoadName = "家計2027";
        ASSERT_TRUE(form->LoadLedger());
    }

    // What the new ledger's files must hold, set field by field.
    static Ledger Expected(Byte leapYear)
    {
        Ledger next;
        next.LedgerName = "家計2028";
        next.ItemList = { "食費", "光熱費", "交通費" };
        next.StartRows = 7;
        next.TargetPeriod = GoalPerMonth;
        next.TargetItem = 2;
        next.TargetAmount = 30000;
        next.LeapYear = leapYear;
        next.AutoLoad = 0;
        next.ClosingDay = 25;
        next.CurrencyText = "ドル";
        next.DefaultItem = { 0, 1, 3, 2, 0, 0, 0, 0, 0, 0 };
        return next;
    }
};

struct YearCase : NamedRow {
    int thisYear;
    Byte leapYear;
};

class NextYearFilesTest : public NextYearTest, public testing::WithParamInterface<YearCase> { };

TEST_P(NextYearFilesTest, WritesTheSettingsAndEmptyDaysAndLeavesTheLoadedLedger)
{
    time.year = GetParam().thisYear;
    LoadFullLedger();
    const std::string startup = Bytes("M_sys");
    boxes.Reply(Answer::No);
    FromMenu(commands->nextYearAction);

    EXPECT_EQ(offeredNames, (std::vector<QString> { QStringLiteral("家計2028") }));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("来年の帳簿「家計2028」を作りました。\r\n今すぐ開きますか？"));
    const Ledger expected = Expected(GetParam().leapYear);
    EXPECT_EQ(Bytes("家計2028_L"), EncodeLedgerSettings(expected, "家計2028_L").value());
    const std::string days = Bytes("家計2028.ekb");
    EXPECT_EQ(days, EncodeLedgerData(Ledger {}, "家計2028.ekb").value());
    const std::string emptyDay = days.substr(0, days.find('\n') + 1);
    std::string allEmpty;
    for (int d = 0; d < 366; ++d) {
        allEmpty += emptyDay;
    }
    EXPECT_EQ(days, allEmpty);
    EXPECT_EQ(Bytes("M_sys"), startup);
    EXPECT_EQ(ledger.LedgerName, "家計2027");
    EXPECT_EQ(form->windowTitle(), QStringLiteral("もくれん帳　[家計2027]"));
}

INSTANTIATE_TEST_SUITE_P(Years, NextYearFilesTest,
    testing::Values(YearCase { "IntoALeapYear", 2027, 1 }, YearCase { "IntoACommonYear", 2028, 0 },
        YearCase { "IntoACenturyNotLeap", 2099, 0 }, YearCase { "IntoTheFourHundredth", 2399, 1 }),
    RowName());

TEST_F(NextYearTest, YesOpensTheNewLedgerAndStartupStaysAsItWas)
{
    time.year = 2027;
    LoadFullLedger();
    const std::string startup = Bytes("M_sys");
    boxes.Reply(Answer::Yes);
    FromMenu(commands->nextYearAction);

    EXPECT_EQ(form->windowTitle(), QStringLiteral("もくれん帳　[家計2028]"));
    EXPECT_EQ(ledger.LeapYear, 1);
    EXPECT_EQ(ledger.EntryAmount[3][4][1], 0.0f);
    EXPECT_EQ(ledger.DayMemo[12][31], "");
    EXPECT_EQ(ledger.RowCount, 7);
    EXPECT_EQ(Bytes("M_sys"), startup);
}

struct TakenCase : NamedRow {
    QString takenFile;
};

class NameTakenTest : public NextYearTest, public testing::WithParamInterface<TakenCase> { };

TEST_P(NameTakenTest, RefusesANameInUseAndWritesNothing)
{
    LoadFullLedger();
    std::ofstream(FilePath(GetParam().takenFile).toStdString(), std::ios::binary) << "keep";
    nameAnswer = QStringLiteral("家計2028");
    FromMenu(commands->nextYearAction);

    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, QStringLiteral("エラー"));
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("帳簿「家計2028」はもうあります。\r\n別の名前を付けてください。"));
    EXPECT_EQ(Bytes(GetParam().takenFile), "keep");
    EXPECT_FALSE(QFile::exists(FilePath(GetParam().takenFile == "家計2028.ekb" ? "家計2028_L" : "家計2028.ekb")));
}

INSTANTIATE_TEST_SUITE_P(Taken, NameTakenTest,
    testing::Values(TakenCase { "DayFile", QStringLiteral("家計2028.ekb") },
        TakenCase { "SettingsFile", QStringLiteral("家計2028_L") }),
    RowName());

TEST_F(NextYearTest, RefusesANameOutsideTheWorkingFolder)
{
    LoadFullLedger();
    nameAnswer = QStringLiteral("../家計2028");
    FromMenu(commands->nextYearAction);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, QStringLiteral("エラー"));
    EXPECT_FALSE(QFile::exists(FilePath("../家計2028.ekb")));
}

TEST_F(NextYearTest, OfferedOnlyWithALedgerLoaded)
{
    emit form->menu00->aboutToShow();
    EXPECT_FALSE(commands->nextYearAction->isEnabled());
    LoadFullLedger();
    emit form->menu00->aboutToShow();
    EXPECT_TRUE(commands->nextYearAction->isEnabled());
    EXPECT_TRUE(commands->restoreAction->isEnabled());
}

} // namespace
