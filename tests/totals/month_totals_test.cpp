/*
 * Drives the totals menu and checks both what the window shows and what the ledger holds
 * afterwards. A test puts entries into the ledger, shows a day and then opens the menu or chooses
 * a command through the fixture: menu2 totals the month, menu8 the period up to the closing day,
 * menu5 the year. Opening the menu is a step with effects of its own, since it stores the amounts
 * in the boxes and decides which commands are enabled.
 */
#include "table_rows.h"
#include "totals_fixture.h"

#include <QApplication>
#include <string>

namespace {

using TotalsMenuTest = TotalsTest;

TEST_F(TotalsMenuTest, OpeningStoresTheTypedAmountsAndNamesTheMonth)
{
    ShowDay(5, 12);
    TypeInto(1, QStringLiteral("480"));
    // Only the leading number counts, so 12abc is stored as 12.
    TypeInto(2, QStringLiteral("12abc"));
    OpenTotalsMenu();
    EXPECT_EQ(MenuAction(*form, "menu2")->text(), QStringLiteral("5月の集計"));
    EXPECT_EQ(ledger.EntryAmount[5][12][1], 480.0f);
    EXPECT_EQ(ledger.EntryAmount[5][12][2], 12.0f);
    EXPECT_TRUE(MenuAction(*form, "menu2")->isEnabled());
    EXPECT_TRUE(MenuAction(*form, "menu8")->isEnabled());
}

TEST_F(TotalsMenuTest, AfterTheYearTotalsTheMonthCommandsAreDisabled)
{
    ShowDay(7, 1);
    Choose(MenuAction(*form, "menu5"));
    MenuAction(*form, "menu5")->setEnabled(false); // to see that opening the menu leaves it alone
    OpenTotalsMenu();
    EXPECT_FALSE(MenuAction(*form, "menu2")->isEnabled());
    EXPECT_FALSE(MenuAction(*form, "menu8")->isEnabled());
    EXPECT_FALSE(MenuAction(*form, "menu5")->isEnabled());
    EXPECT_TRUE(MenuAction(*form, "menu9")->isEnabled());
    EXPECT_EQ(MenuAction(*form, "menu2")->text(), QStringLiteral("7月の集計"));
}

TEST_F(TotalsMenuTest, OpeningInTheMonthViewStoresTheTotalsIntoDay0)
{
    // Item codes count from 1: code 2 is ItemNames[1], and its total lands in row 2 although the
    // entry stands in row 1.
    Put(4, 2, 1, 2, 300);
    ShowDay(4, 2);
    Choose(MenuAction(*form, "menu2"));
    OpenTotalsMenu();
    EXPECT_EQ(ledger.EntryAmount[4][0][2], 300.0f);
    // The day-0 slot takes the amount but keeps item code 0, even though the row on screen carries
    // the item's name.
    EXPECT_EQ(ledger.EntryItem[4][0][2], 0);
    EXPECT_EQ(Amount(2), QStringLiteral("300"));
    EXPECT_EQ(Name(2), QString::fromUtf8(ItemNames[1]));
}

TEST_F(TotalsMenuTest, MonthTotalsRebuildTheMemoDigest)
{
    // Day 0 of a month holds its digest; old text there has to be replaced, not kept or added to.
    ledger.DayMemo[6][0] = "古いまとめ";
    ledger.DayMemo[6][4] = "朝市\r\n卵が安い";
    ShowDay(6, 1);
    Choose(MenuAction(*form, "menu2"));
    EXPECT_EQ(ledger.DayMemo[6][0], "4日\r\n朝市\r\n卵が安い\r\n");
}

TEST_F(TotalsMenuTest, AMonthArrowInTheMonthViewShowsTheNextMonthsTotals)
{
    Put(4, 10, 1, 1, 100);
    Put(5, 10, 1, 1, 250);
    ShowDay(4, 10);
    Choose(MenuAction(*form, "menu2"));
    EXPECT_EQ(Amount(1), QStringLiteral("100"));
    Click(Arrow(*form, 2));
    EXPECT_EQ(Month(), QStringLiteral("5"));
    EXPECT_TRUE(Day().isEmpty());
    EXPECT_EQ(Amount(1), QStringLiteral("250"));
}

using YearTotalsTest = TotalsTest;

TEST_F(YearTotalsTest, AddsEveryMonthOfTheYear)
{
    Put(1, 1, 1, 1, 1);
    Put(2, 29, 1, 1, 2); // no leap-year setting: not a day of this year
    Put(6, 15, 2, 1, 4);
    Put(12, 31, 5, 1, 8);
    Put(0, 0, 1, 1, 16); // the year view's own slot is no date
    Put(9, 9, 3, 10, 70);
    ShowDay(6, 15);
    Choose(MenuAction(*form, "menu5"));
    EXPECT_TRUE(Month().isEmpty());
    EXPECT_TRUE(Day().isEmpty());
    EXPECT_EQ(form->shown.ViewMode, 3);
    ASSERT_EQ(Rows(), 10);
    // Item 1 gives 1 + 4 + 8 = 13 from rows 1, 5 and 2 alike, as the item code decides and not the
    // row. Counting 2/29 would make it 15, counting the 0/0 slot 29.
    EXPECT_EQ(Amount(1), QStringLiteral("13"));
    EXPECT_EQ(Amount(10), QStringLiteral("70"));
    EXPECT_EQ(Total(), QStringLiteral("83"));
}

TEST_F(YearTotalsTest, TheWindowWaitsOnlyForTheRun)
{
    Put(3, 3, 1, 1, 100);
    std::vector<bool> enabled;
    std::vector<bool> waiting;
    QObject::connect(LabelNamed(*form, "Label4"), &CaptionLabel::captionChanged, form, [&] {
        enabled.push_back(form->isEnabled());
        const QCursor* cursor = QApplication::overrideCursor();
        waiting.push_back(cursor != nullptr && cursor->shape() == Qt::WaitCursor);
    });
    ShowDay(3, 3);
    // Disabling the window takes the focus from its boxes, so a box other than the first gets it
    // here to see that the run gives it back.
    RowAmount(*form, 2)->setFocus();
    // Showing the day can change the label too; only changes during the year run are to be judged.
    enabled.clear();
    waiting.clear();
    Choose(MenuAction(*form, "menu5"));
    // With no change recorded the loop below would check nothing and still pass.
    ASSERT_FALSE(enabled.empty());
    for (std::size_t i = 0; i < enabled.size(); ++i) {
        EXPECT_FALSE(enabled[i]) << "change " << i;
        EXPECT_TRUE(waiting[i]) << "change " << i;
    }
    EXPECT_TRUE(form->isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(RowAmount(*form, 2)->hasFocus());
    EXPECT_EQ(Amount(1), QStringLiteral("100"));
}

struct ClosingCase : NamedRow {
    int month;
    Byte closingDay;
    // Each day gets its own power of two in item 1, so the total names the
    // days counted.
    std::vector<std::pair<int, int>> days; // month, day
    const char* total;
};

// The fixture is already a gtest test class, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ClosingDayTest : public TotalsTest, public testing::WithParamInterface<ClosingCase> { };

TEST_P(ClosingDayTest, CountsTheClosingDayInBothMonths)
{
    const ClosingCase& c = GetParam();
    ledger.ClosingDay = c.closingDay;
    // Six days get 1, 2, 4, 8, 16 and 32. The four inside the period make 2 + 4 + 8 + 16 = 30; the
    // day before would add 1, the day after 32.
    Single amount = 1;
    for (const auto& [m, d] : c.days) {
        Put(m, d, 1, 1, amount);
        amount *= 2;
    }
    ShowDay(c.month, 1);
    Choose(MenuAction(*form, "menu8"));
    EXPECT_EQ(Month(), QString::number(c.month));
    EXPECT_TRUE(Day().isEmpty());
    EXPECT_EQ(form->shown.ViewMode, 2);
    EXPECT_EQ(Total(), QString::fromUtf8(c.total));
}

// Days, in order: before the period, its first day, the previous month's
// last day, the shown month's first day, the closing day, the day after.
INSTANTIATE_TEST_SUITE_P(Table, ClosingDayTest,
    testing::Values(
        ClosingCase { "may", 5, 20, { { 4, 19 }, { 4, 20 }, { 4, 30 }, { 5, 1 }, { 5, 20 }, { 5, 21 } }, "30" },
        ClosingCase { "january_starts_in_its_own_december", 1, 20,
            { { 12, 19 }, { 12, 20 }, { 12, 31 }, { 1, 1 }, { 1, 20 }, { 1, 21 } }, "30" },
        // February 29 lies outside a common year: its amount, the last, stays out.
        ClosingCase { "march_common_year", 3, 25,
            { { 2, 24 }, { 2, 25 }, { 2, 28 }, { 3, 1 }, { 3, 25 }, { 3, 26 }, { 2, 29 } }, "30" },
        ClosingCase { "closing_day_2", 7, 2, { { 6, 1 }, { 6, 2 }, { 6, 30 }, { 7, 1 }, { 7, 2 }, { 7, 3 } }, "30" }),
    RowName());

} // namespace
