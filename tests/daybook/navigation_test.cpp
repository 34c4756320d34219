#include "day_book_fixture.h"
#include "table_rows.h"

namespace {

// A start date, the index of the arrow to press, and the date expected. The results are text
// because they are compared with what the date boxes show.
struct StepCase : NamedRow {
    Byte leapYear;
    int month;
    int day;
    int index;
    const char* toMonth;
    const char* toDay;
};

class StepTest : public DayBookTest, public testing::WithParamInterface<StepCase> { };

TEST_P(StepTest, MovesTheShownDate)
{
    const StepCase& c = GetParam();
    ledger.LeapYear = c.leapYear;
    ShowDay(c.month, c.day);
    Click(Arrow(*form, c.index));
    EXPECT_EQ(Month(), QString::fromUtf8(c.toMonth));
    EXPECT_EQ(Day(), QString::fromUtf8(c.toDay));
    EXPECT_EQ(form->shown.ViewMode, 1);
}

// Day steps roll over month ends, and both kinds of step wrap around between December and January.
// A month step keeps the day unless the new month is too short, and then takes its last day: 31
// May back gives 30 April, and 29 March back gives 28 February in a common year.
INSTANTIATE_TEST_SUITE_P(Table, StepTest,
    testing::Values(StepCase { "year_end_back", 0, 1, 1, 3, "12", "31" },
        StepCase { "year_end_forward", 0, 12, 31, 4, "1", "1" },
        StepCase { "february_28_forward_common_year", 0, 2, 28, 4, "3", "1" },
        StepCase { "february_28_forward_leap_year", 1, 2, 28, 4, "2", "29" },
        StepCase { "february_29_forward_leap_year", 1, 2, 29, 4, "3", "1" },
        StepCase { "march_1_back_common_year", 0, 3, 1, 3, "2", "28" },
        StepCase { "march_1_back_leap_year", 1, 3, 1, 3, "2", "29" },
        StepCase { "ordinary_day_forward", 0, 6, 14, 4, "6", "15" },
        StepCase { "ordinary_day_back", 0, 6, 14, 3, "6", "13" },
        StepCase { "month_back_clamps_to_april_30", 0, 5, 31, 1, "4", "30" },
        StepCase { "month_back_from_march_31_common_year", 0, 3, 31, 1, "2", "28" },
        StepCase { "month_back_from_march_29_common_year", 0, 3, 29, 1, "2", "28" },
        StepCase { "month_back_from_march_31_leap_year", 1, 3, 31, 1, "2", "29" },
        StepCase { "month_back_over_year_end", 0, 1, 15, 1, "12", "15" },
        StepCase { "month_forward_over_year_end", 0, 12, 15, 2, "1", "15" },
        StepCase { "month_forward_clamps_to_june_30", 0, 5, 31, 2, "6", "30" }),
    RowName());

using NavigationTest = DayBookTest;

TEST_F(NavigationTest, TypedAmountsAreStoredAndShownAgain)
{
    ShowDay(6, 14);
    TypeInto(1, QStringLiteral("500"));
    TypeInto(2, QStringLiteral("abc"));
    TypeInto(3, QStringLiteral("1250.5"));
    ledger.EntryAmount[6][14][7] = 42; // a row not shown is neither shown nor overwritten
    Click(Arrow(*form, 4));
    EXPECT_EQ(ledger.EntryAmount[6][14][1], 500.0f);
    EXPECT_EQ(ledger.EntryAmount[6][14][2], 0.0f);
    EXPECT_EQ(ledger.EntryAmount[6][14][3], 1250.5f);
    EXPECT_EQ(ledger.EntryAmount[6][14][7], 42.0f);
    EXPECT_TRUE(Amount(1).isEmpty());
    EXPECT_EQ(Total(), QStringLiteral("0"));
    Click(Arrow(*form, 3));
    EXPECT_EQ(Amount(1), QStringLiteral("500"));
    EXPECT_TRUE(Amount(2).isEmpty());
    EXPECT_EQ(Amount(3), QStringLiteral("1250.5"));
    EXPECT_EQ(Total(), QStringLiteral("1750.5"));
    EXPECT_TRUE(RowAmount(*form, 1)->hasFocus());
    EXPECT_EQ(RowAmount(*form, 1)->selectedText(), QStringLiteral("500"));
}

// An amount single precision cannot hold is never stored: the box counts
// what its leading digits say, and nothing shows as infinite.
TEST_F(NavigationTest, AmountPastSinglePrecisionReadsItsLeadingDigits)
{
    ShowDay(6, 14);
    TypeInto(1, QStringLiteral("1e39"));
    TypeInto(2, QStringLiteral("5E40"));
    EXPECT_EQ(Total(), QStringLiteral("6"));
    Click(Arrow(*form, 4));
    EXPECT_EQ(ledger.EntryAmount[6][14][1], 1.0f);
    EXPECT_EQ(ledger.EntryAmount[6][14][2], 5.0f);
    Click(Arrow(*form, 3));
    EXPECT_EQ(Amount(1), QStringLiteral("1"));
    EXPECT_EQ(Amount(2), QStringLiteral("5"));
    EXPECT_EQ(Total(), QStringLiteral("6"));
}

TEST_F(NavigationTest, ShownTextIsWhatIsStoredBack)
{
    ledger.EntryAmount[6][14][1] = 12345678; // shown as 1.234568E+07
    ledger.EntryAmount[6][14][2] = 9999999;
    ShowDay(6, 14);
    EXPECT_EQ(Amount(1), QStringLiteral("1.234568E+07"));
    Click(Arrow(*form, 4));
    EXPECT_EQ(ledger.EntryAmount[6][14][1], 12345680.0f);
    EXPECT_EQ(ledger.EntryAmount[6][14][2], 9999999.0f);
}

TEST_F(NavigationTest, DefaultItemsAreWrittenIntoEmptyRows)
{
    form->SetItemList({ "食費", "光熱費", "交通費" });
    ledger.DefaultItem[0] = 1;
    ledger.DefaultItem[1] = 2;
    ledger.EntryItem[6][15][1] = 3; // a stored item wins over the default
    ShowDay(6, 14);
    Click(Arrow(*form, 4));
    EXPECT_EQ(RowLabel(*form, 1)->caption(), QStringLiteral("交通費"));
    EXPECT_EQ(RowLabel(*form, 2)->caption(), QStringLiteral("光熱費"));
    EXPECT_TRUE(RowLabel(*form, 3)->caption().isEmpty());
    EXPECT_EQ(ledger.EntryItem[6][15][2], 2);
    EXPECT_EQ(ledger.EntryItem[6][15][3], 0);
    EXPECT_FALSE(ledger.DataChanged);
}

TEST_F(NavigationTest, MemoMarkFollowsTheDay)
{
    ledger.DayMemo[6][15] = "病院";
    ShowDay(6, 14);
    Click(Arrow(*form, 4));
    EXPECT_FALSE(LabelNamed(*form, "Label8")->isHidden());
    Click(Arrow(*form, 4));
    EXPECT_TRUE(LabelNamed(*form, "Label8")->isHidden());
}

// today is the clock's day and arrow the button index. startRows and rowsShown describe the month
// view before the click, the last three fields the day view after it.
struct ReturnCase : NamedRow {
    int today;
    int arrow;
    Byte startRows;
    int rowsShown;
    const char* toDay;
    int rowsAfter;
    Byte startRowsAfter;
};

class ReturnTest : public DayBookTest, public testing::WithParamInterface<ReturnCase> { };

// A day arrow pressed in the month view (day box blank) shows today's day
// number in that month and trims the rows the totals added.
TEST_P(ReturnTest, DayArrowLeavesTheMonthView)
{
    const ReturnCase& c = GetParam();
    clock.Set(5, c.today);
    BoxNamed(*form, "Text1")->setText(QStringLiteral("4"));
    while (form->shown.RowCount < c.rowsShown) {
        Click(ButtonNamed(*form, "Command1"));
    }
    BoxNamed(*form, "Text2")->setText(QString());
    form->shown.ViewMode = 2;
    ledger.StartRows = c.startRows;
    LabelNamed(*form, "Label4")->setForeColor(Red);
    RowLabel(*form, 2)->setForeColor(Red);
    Click(Arrow(*form, c.arrow));
    EXPECT_EQ(Month(), QStringLiteral("4"));
    EXPECT_EQ(Day(), QString::fromUtf8(c.toDay));
    EXPECT_EQ(form->shown.ViewMode, 1);
    EXPECT_EQ(form->shown.RowCount, c.rowsAfter);
    EXPECT_EQ(ledger.StartRows, c.startRowsAfter);
    EXPECT_EQ(LabelNamed(*form, "Label4")->foreColor(), QColor(0, 0, 0));
    EXPECT_EQ(RowLabel(*form, 2)->foreColor(), QColor(0, 0, 0));
    EXPECT_EQ(form->centralWidget()->height(), (5430 + (c.rowsAfter - 5) * 480) / 15);
}

// Rows are trimmed only when more are shown than StartRows, and then down to five, not to
// StartRows: with a start of seven, nine rows shrink to five and StartRows becomes 5, while seven
// rows stay seven. Today's 31 becomes 30 in April, whichever arrow is pressed.
INSTANTIATE_TEST_SUITE_P(Table, ReturnTest,
    testing::Values(ReturnCase { "forward_to_today", 10, 4, 5, 5, "10", 5, 5 },
        ReturnCase { "back_to_today", 10, 3, 5, 5, "10", 5, 5 },
        ReturnCase { "eight_rows_trimmed_to_five", 10, 4, 5, 8, "10", 5, 5 },
        ReturnCase { "start_rows_seven_nine_shown", 10, 4, 7, 9, "10", 5, 5 },
        ReturnCase { "start_rows_seven_seven_shown", 10, 4, 7, 7, "10", 7, 7 },
        ReturnCase { "today_first_of_month", 1, 4, 5, 5, "1", 5, 5 },
        ReturnCase { "today_past_april_shows_its_last_day", 31, 4, 5, 5, "30", 5, 5 },
        ReturnCase { "today_past_april_going_back", 31, 3, 5, 5, "30", 5, 5 }),
    RowName());

TEST_F(NavigationTest, MonthArrowInTheYearViewPutsAMonthBack)
{
    clock.Set(5, 10);
    BoxNamed(*form, "Text1")->setText(QString());
    BoxNamed(*form, "Text2")->setText(QString());
    form->shown.ViewMode = 3;
    Click(Arrow(*form, 1));
    EXPECT_EQ(Month(), QStringLiteral("4"));
    EXPECT_EQ(form->shown.ViewMode, 2);
    EXPECT_TRUE(MenuAction(*form, "menu2")->isEnabled());
    EXPECT_TRUE(MenuAction(*form, "menu8")->isEnabled());
}

TEST_F(NavigationTest, BlankDayBoxStoresIntoTheScratchDay)
{
    ShowDay(4, 3);
    BoxNamed(*form, "Text2")->setText(QString());
    form->shown.ViewMode = 2;
    TypeInto(1, QStringLiteral("777"));
    Click(Arrow(*form, 4));
    EXPECT_EQ(ledger.EntryAmount[4][0][1], 777.0f);
    EXPECT_EQ(ledger.EntryAmount[4][3][1], 0.0f);
}

} // namespace
