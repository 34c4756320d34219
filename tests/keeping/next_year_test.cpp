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
    // 2026 matters just for a name without a digit: 家計 becomes 家計2026, while 家計2019 becomes 家計2020
    // whatever this argument says.
    EXPECT_EQ(NextYearName(GetParam().ledgerName, 2026), GetParam().offered);
}

// The last run of digits goes up by one and the text around it stays: 2030家計 gives 2031家計, and
// 家計2025年3 changes its 3, not its 2025. The run keeps its leading zero where the width allows (09
// to 10), widens on a carry (99 to 100), and stays in full-width digits if it was written in them.
INSTANTIATE_TEST_SUITE_P(Names, NextYearNameTest,
    testing::Values(NameCase { "YearAtTheEnd", "家計2025", "家計2026" }, NameCase { "NoDigit", "家計", "家計2026" },
        NameCase { "YearFirst", "2030家計", "2031家計" }, NameCase { "LastRunOnly", "家計2025年3", "家計2025年4" },
        NameCase { "LeadingZeroKept", "家計09", "家計10" }, NameCase { "CarryWidens", "家計99", "家計100" },
        NameCase { "NotTheCurrentYear", "家計2019", "家計2020" },
        NameCase { "FullWidthYear", "家計２０２６", "家計２０２７" },
        NameCase { "FullWidthCarryWidens", "家計９９", "家計１００" },
        NameCase { "FullWidthAfterHalfWidth", "家計2025年３", "家計2025年４" }),
    RowName());

class NextYearTest : public KeepingTest {
protected:
    // name (家計2027 unless told) with every setting away from its start
    // value, loaded; "M_sys" names it to load at start.
    void LoadFullLedger(const std::string& name = "家計2027")
    {
        Ledger stored;
        stored.LedgerName = name;
        stored.ItemList = { "食費", "光熱費", "交通費" };
        stored.StartRows = 7;
        stored.TargetPeriod = GoalPerMonth;
        stored.TargetItem = 2;
        stored.TargetAmount = 30000;
        // Stays 0 whatever year the name holds, so a case that expects 1 fails if the setting is
        // merely copied.
        stored.LeapYear = 0;
        stored.AutoLoad = 1;
        stored.ClosingDay = 25;
        stored.CurrencyText = "ドル";
        stored.DefaultItem = { 0, 1, 3, 2, 0, 0, 0, 0, 0, 0 };
        // This entry and the memo below are what the new ledger must not take over.
        stored.EntryItem[3][4][1] = 2;
        stored.EntryAmount[3][4][1] = 1200;
        stored.DayMemo[12][31] = "大掃除";
        ASSERT_TRUE(WriteLedgerFiles(folder.path().toStdString(), stored));
        // Tests read these bytes before and after the menu action to see that making or opening
        // the new ledger leaves the startup file alone.
        std::ofstream(FilePath("M_sys").toStdString(), std::ios::binary) << "1,\"" + name + "\",600,900\r\n";
        // LoadLedger takes the name from LoadName, so it has to be set first.
        form->openLedger.LoadName = name;
        ASSERT_TRUE(form->LoadLedger());
    }

    // What the new ledger's files must hold, set field by field.
    static Ledger Expected(Byte leapYear, const std::string& name = "家計2028")
    {
        // Built from an empty ledger, not from a copy of the stored one, so it has no entries and
        // no memos. The items, rows, goal, closing day, currency word and default items carry
        // over; AutoLoad goes from 1 to 0, and the leap-year setting is the caller's.
        Ledger next;
        next.LedgerName = name;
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
    std::string ledgerName;
    std::string offered;
    Byte leapYear;
    const char* said; // the year and its kind as the question says them
};

class NextYearFilesTest : public NextYearTest, public testing::WithParamInterface<YearCase> { };

// The new ledger is for the year after the loaded ledger's, whatever year
// the clock says, and its leap-year setting is that year's.
TEST_P(NextYearFilesTest, WritesTheSettingsAndEmptyDaysAndLeavesTheLoadedLedger)
{
    const YearCase& row = GetParam();
    time.year = row.thisYear;
    time.month = 1;
    time.day = 5;
    LoadFullLedger(row.ledgerName);
    const std::string startup = Bytes("M_sys");
    // Queued before the menu action, because the question is asked and answered while that action
    // runs.
    boxes.Reply(Answer::No);
    FromMenu(commands->nextYearAction);

    const QString offered = QString::fromStdString(row.offered);
    // No other name is typed in this test, so the offered one is also the name of the files
    // checked below.
    EXPECT_EQ(offeredNames, (std::vector<QString> { offered }));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text,
        QStringLiteral("来年の帳簿「") + offered + QStringLiteral("」を作りました（") + QString::fromUtf8(row.said)
            + QStringLiteral("）。\r\n今すぐ開きますか？"));
    const Ledger expected = Expected(row.leapYear, row.offered);
    EXPECT_EQ(Bytes(offered + QStringLiteral("_L")), EncodeLedgerSettings(expected, row.offered + "_L").value());
    const std::string days = Bytes(offered + QStringLiteral(".ekb"));
    EXPECT_EQ(days, EncodeLedgerData(Ledger {}, row.offered + ".ekb").value());
    // The first line with its line break is one empty day. The file must be 366 copies of it, in a
    // common year too: its length does not depend on the leap-year setting.
    const std::string emptyDay = days.substr(0, days.find('\n') + 1);
    std::string allEmpty;
    for (int d = 0; d < 366; ++d) {
        allEmpty += emptyDay;
    }
    EXPECT_EQ(days, allEmpty);
    EXPECT_EQ(Bytes("M_sys"), startup);
    EXPECT_EQ(ledger.LedgerName, row.ledgerName);
    EXPECT_EQ(form->windowTitle(),
        QStringLiteral("もくれん帳　[") + QString::fromStdString(row.ledgerName) + QStringLiteral("]"));
}

// A year that 100 divides is a leap year only if 400 divides it too: 2100 is not, 2400 is. k2023
// with the clock in 2024 leads to 2024 and a 1, where the year after the clock's, 2025, would give
// 0. A name without a number takes the clock's year plus one, so 2027 gives 家計2028.
INSTANTIATE_TEST_SUITE_P(Years, NextYearFilesTest,
    testing::Values(YearCase { { "IntoALeapYear" }, 2027, "家計2027", "家計2028", 1, "2028年、うるう年です" },
        YearCase { { "IntoACommonYear" }, 2028, "家計2028", "家計2029", 0, "2029年、うるう年ではありません" },
        YearCase { { "IntoACenturyNotLeap" }, 2099, "家計2099", "家計2100", 0, "2100年、うるう年ではありません" },
        YearCase { { "IntoTheFourHundredth" }, 2399, "家計2399", "家計2400", 1, "2400年、うるう年です" },
        YearCase { { "TheLedgersYearNotTheClocks" }, 2024, "k2023", "k2024", 1, "2024年、うるう年です" },
        YearCase { { "FullWidthYear" }, 2026, "家計２０２６", "家計２０２７", 0, "2027年、うるう年ではありません" },
        YearCase { { "NoYearInTheNameFollowsTheClock" }, 2027, "家計", "家計2028", 1, "2028年、うるう年です" }),
    RowName());

TEST_F(NextYearTest, YesOpensTheNewLedgerAndStartupStaysAsItWas)
{
    time.year = 2027;
    LoadFullLedger();
    const std::string startup = Bytes("M_sys");
    boxes.Reply(Answer::Yes);
    FromMenu(commands->nextYearAction);

    // The form now shows the new ledger: 2028 is a leap year, and the old 1200 and the memo are
    // gone, while the seven rows came over with the settings.
    EXPECT_EQ(form->windowTitle(), QStringLiteral("もくれん帳　[家計2028]"));
    EXPECT_EQ(ledger.LeapYear, 1);
    EXPECT_EQ(ledger.EntryAmount[3][4][1], 0.0f);
    EXPECT_EQ(ledger.DayMemo[12][31], "");
    EXPECT_EQ(form->shown.RowCount, 7);
    // Opening the new ledger from here does not make it the one loaded at start; M_sys still names
    // 家計2027.
    EXPECT_EQ(Bytes("M_sys"), startup);
}

// A ledger is two files, and takenFile is the one that already exists. Either is enough for a
// refusal.
struct TakenCase : NamedRow {
    QString takenFile;
};

class NameTakenTest : public NextYearTest, public testing::WithParamInterface<TakenCase> { };

TEST_P(NameTakenTest, RefusesANameInUseAndWritesNothing)
{
    LoadFullLedger();
    // This text is no ledger, so the file's presence alone has to block the name, and any
    // overwriting would show in its content.
    std::ofstream(FilePath(GetParam().takenFile).toStdString(), std::ios::binary) << "keep";
    nameAnswer = QStringLiteral("家計2028");
    FromMenu(commands->nextYearAction);

    // A single box means that the error ends the action: the question about opening the ledger
    // does not follow.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, QStringLiteral("エラー"));
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("帳簿「家計2028」はもうあります。\r\n別の名前を付けてください。"));
    EXPECT_EQ(Bytes(GetParam().takenFile), "keep");
    // The other file of the pair must not appear, or the refused name would be left with half a
    // new ledger.
    EXPECT_FALSE(QFile::exists(FilePath(GetParam().takenFile == "家計2028.ekb" ? "家計2028_L" : "家計2028.ekb")));
}

INSTANTIATE_TEST_SUITE_P(Taken, NameTakenTest,
    testing::Values(TakenCase { "DayFile", QStringLiteral("家計2028.ekb") },
        TakenCase { "SettingsFile", QStringLiteral("家計2028_L") }),
    RowName());

TEST_F(NextYearTest, RefusesANameOutsideTheWorkingFolder)
{
    LoadFullLedger();
    // This path leads to the parent of the working folder, so the last check looks for the day
    // file there.
    nameAnswer = QStringLiteral("../家計2028");
    FromMenu(commands->nextYearAction);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, QStringLiteral("エラー"));
    EXPECT_FALSE(QFile::exists(FilePath("../家計2028.ekb")));
}

TEST_F(NextYearTest, OfferedOnlyWithALedgerLoaded)
{
    // The menu's items are enabled or disabled when it is about to show, so the signal is sent
    // again after loading; without that the old state would remain.
    emit MenuNamed(*form, "menu00")->aboutToShow();
    EXPECT_FALSE(commands->nextYearAction->isEnabled());
    LoadFullLedger();
    emit MenuNamed(*form, "menu00")->aboutToShow();
    EXPECT_TRUE(commands->nextYearAction->isEnabled());
    EXPECT_TRUE(commands->restoreAction->isEnabled());
}

} // namespace
