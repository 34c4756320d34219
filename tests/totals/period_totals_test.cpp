/*
 * Tests the period panel from the keyboard: menu9 opens it, four boxes take the from and to dates,
 * and Enter in the last box runs the totals. PeriodPanelTest supplies the typing, and two
 * table-driven classes built on it cover accepted and refused periods. Accepted periods are judged
 * by the total alone, so their entries are powers of two and a sum tells which days went in. The
 * last tests close the panel with Command10, once after totals and once without, as the day shown
 * next differs.
 */
#include "table_rows.h"
#include "totals_fixture.h"

#include "design.h"

#include <string>

namespace {

class PeriodPanelTest : public TotalsTest {
protected:
    // Selecting the old text first makes the typed keys replace it, so a box can be filled again
    // in the same test.
    void Type(TextBox* box, const QString& text)
    {
        box->selectAllAndFocus();
        QTest::keyClicks(box, text);
    }
    void Enter(TextBox* box)
    {
        QTest::keyClick(box, Qt::Key_Return);
    }
    // Types the four dates, moving on with Enter as a user does; the last
    // Enter runs the totals.
    void TypePeriod(const QString& fromMonth, const QString& fromDay, const QString& toMonth, const QString& toDay)
    {
        Type(BoxNamed(*form, "Text3"), fromMonth);
        Enter(BoxNamed(*form, "Text3"));
        Type(BoxNamed(*form, "Text4"), fromDay);
        Enter(BoxNamed(*form, "Text4"));
        Type(BoxNamed(*form, "Text5"), toMonth);
        Enter(BoxNamed(*form, "Text5"));
        Type(BoxNamed(*form, "Text6"), toDay);
        Enter(BoxNamed(*form, "Text6"));
    }
};

TEST_F(PeriodPanelTest, OpensOverTheTopOfTheWindow)
{
    ShowDay(5, 12);
    // A text set beforehand gives the selection check below something to find.
    BoxNamed(*form, "Text3")->setText(QStringLiteral("4"));
    Choose(MenuAction(*form, "menu9"));
    EXPECT_TRUE(PanelNamed(*form, "Frame3")->isVisible());
    EXPECT_EQ(PanelNamed(*form, "Frame3")->pos(), QPoint(Px(120), Px(120)));
    // The rows have to move down, so that the first one starts below the panel's lower edge.
    EXPECT_GT(RowLabel(*form, 1)->y(), PanelNamed(*form, "Frame3")->geometry().bottom());
    // While the panel is open the other totals commands are off, and menu9 itself stays on.
    EXPECT_FALSE(MenuAction(*form, "menu2")->isEnabled());
    EXPECT_FALSE(MenuAction(*form, "menu5")->isEnabled());
    EXPECT_FALSE(MenuAction(*form, "menu8")->isEnabled());
    EXPECT_TRUE(MenuAction(*form, "menu9")->isEnabled());
    EXPECT_TRUE(BoxNamed(*form, "Text3")->hasFocus());
    EXPECT_EQ(BoxNamed(*form, "Text3")->selectedText(), QStringLiteral("4"));
}

TEST_F(PeriodPanelTest, EnterMovesThroughTheBoxesAndRunsTheTotals)
{
    Put(5, 10, 1, 1, 100);
    Put(5, 20, 2, 1, 200);
    ShowDay(5, 12);
    Choose(MenuAction(*form, "menu9"));
    // Gives Text4 some text, so that the comparison of selected and whole text is not between two
    // empty strings there.
    BoxNamed(*form, "Text4")->setText(QStringLiteral("1"));
    // Stops at the step from Text5 to Text6, because Enter in Text6 runs the totals and does not
    // move on.
    for (auto [box, next] : { std::pair { BoxNamed(*form, "Text3"), BoxNamed(*form, "Text4") },
             std::pair { BoxNamed(*form, "Text4"), BoxNamed(*form, "Text5") },
             std::pair { BoxNamed(*form, "Text5"), BoxNamed(*form, "Text6") } }) {
        box->selectAllAndFocus();
        Enter(box);
        EXPECT_TRUE(next->hasFocus());
        EXPECT_EQ(next->selectedText(), next->text());
    }
    TypePeriod(QStringLiteral("5"), QStringLiteral("10"), QStringLiteral("5"), QStringLiteral("20"));
    EXPECT_EQ(BoxNamed(*form, "Text3")->text(), QStringLiteral("5"));
    EXPECT_EQ(BoxNamed(*form, "Text6")->text(), QStringLiteral("20"));
    // After the run the first box is focused and selected again, ready for another period.
    EXPECT_TRUE(BoxNamed(*form, "Text3")->hasFocus());
    EXPECT_EQ(BoxNamed(*form, "Text3")->selectedText(), QStringLiteral("5"));
    EXPECT_TRUE(Day().isEmpty());
    // Both entries have item code 1, so 100 and 200 meet in row 1 although one was put in row 2.
    EXPECT_EQ(Amount(1), QStringLiteral("300"));
    EXPECT_EQ(Total(), QStringLiteral("300"));
}

struct ShownPeriodCase : NamedRow {
    const char* fromMonth;
    const char* fromDay;
    const char* toMonth;
    const char* toDay;
    const char* total; // of the entries put by the test, one a power of two
};

class PeriodTotalsTest : public PeriodPanelTest, public testing::WithParamInterface<ShownPeriodCase> { };

// Entries on the edges of the periods below; each amount is its own power of two.
TEST_P(PeriodTotalsTest, AddsTheDaysOfThePeriod)
{
    const ShownPeriodCase& c = GetParam();
    // The days lie on both sides of the period edges: 11/14 and 11/15 show whether a period
    // starting on 11/15 begins a day early, 2/10 and 2/11 whether one ending on 2/10 runs a day
    // long.
    const std::pair<int, int> days[] = { { 11, 14 }, { 11, 15 }, { 12, 31 }, { 1, 1 }, { 2, 10 }, { 2, 11 }, { 3, 14 },
        { 3, 15 }, { 4, 30 }, { 5, 10 }, { 5, 11 }, { 0, 0 } };
    // The twelve amounts run from 1 to 2048, and even their full sum, 4095, is exact in a float,
    // so the totals can be compared as text.
    Single amount = 1;
    for (const auto& [m, d] : days) {
        Put(m, d, 1, 1, amount);
        amount *= 2;
    }
    ShowDay(6, 1);
    Choose(MenuAction(*form, "menu9"));
    TypePeriod(QString::fromUtf8(c.fromMonth), QString::fromUtf8(c.fromDay), QString::fromUtf8(c.toMonth),
        QString::fromUtf8(c.toDay));
    EXPECT_TRUE(boxes.shown.empty());
    // The month stays the one shown before, even where the period lies elsewhere; only the day is
    // emptied.
    EXPECT_EQ(Month(), QStringLiteral("6"));
    EXPECT_TRUE(Day().isEmpty());
    EXPECT_EQ(form->shown.ViewMode, 1);
    // For 3/15 to 5/10 this is 128 + 256 + 512 = 896: 3/14, worth 64, and 5/11, worth 1024, stay
    // out.
    EXPECT_EQ(Total(), QString::fromUtf8(c.total));
}

// Bits: 1 11/14, 2 11/15, 4 12/31, 8 1/1, 16 2/10, 32 2/11, 64 3/14, 128 3/15,
// 256 4/30, 512 5/10, 1024 5/11, 2048 the month-0 slot.
INSTANTIATE_TEST_SUITE_P(Table, PeriodTotalsTest,
    testing::Values(ShownPeriodCase { "same_month", "5", "10", "5", "20", "1536" },
        ShownPeriodCase { "reversed_range_adds_nothing", "5", "20", "5", "10", "0" },
        ShownPeriodCase { "march_15_to_may_10", "3", "15", "5", "10", "896" },
        ShownPeriodCase { "november_15_to_february_10", "11", "15", "2", "10", "30" },
        ShownPeriodCase { "december_20_to_january_10", "12", "20", "1", "10", "12" },
        ShownPeriodCase { "month_0_slot_to_march_10", "0", "0", "3", "10", "2104" },
        ShownPeriodCase { "text_reads_as_0", "abc", "", "3", "10", "2104" },
        ShownPeriodCase { "fraction_reads_as_february", "2.4", "1", "2", "29", "48" }),
    RowName());

struct RefusedCase : NamedRow {
    const char* fromMonth;
    const char* fromDay;
    const char* toMonth;
    const char* toDay;
};

// Each row breaks one rule for dates, and the window must look as it did before the totals were
// asked for.
class RefusedPeriodTest : public PeriodPanelTest, public testing::WithParamInterface<RefusedCase> { };

TEST_P(RefusedPeriodTest, SaysSoAndChangesNothing)
{
    const RefusedCase& c = GetParam();
    Put(5, 12, 1, 1, 100);
    ShowDay(5, 12);
    Choose(MenuAction(*form, "menu9"));
    TypePeriod(QString::fromUtf8(c.fromMonth), QString::fromUtf8(c.fromDay), QString::fromUtf8(c.toMonth),
        QString::fromUtf8(c.toDay));
    // Asserted, not expected, because the next line reads the first message. Exactly one also
    // means that the Enters between the boxes raise none.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(IsBox(boxes.shown[0],
        { QStringLiteral("指定の仕方が間違っています"), QStringLiteral("エラー"), Icon::Exclamation, Buttons::Ok }));
    // A run that went through would have emptied the day, so the 12 tells that the totals view was
    // not entered.
    EXPECT_EQ(Day(), QStringLiteral("12"));
    EXPECT_EQ(Amount(1), QStringLiteral("100"));
    EXPECT_EQ(Name(1), QString::fromUtf8(ItemNames[0]));
    EXPECT_TRUE(BoxNamed(*form, "Text3")->hasFocus());
}

// Both ends are tested, for month and for day. The last row has a valid 0/0 date, which is
// accepted as a start but not as an end that the period would have to wrap round to.
INSTANTIATE_TEST_SUITE_P(Table, RefusedPeriodTest,
    testing::Values(RefusedCase { "from_month_13", "13", "1", "5", "1" },
        RefusedCase { "from_month_12_4", "12.4", "1", "12", "20" }, RefusedCase { "april_31", "4", "31", "5", "10" },
        RefusedCase { "negative_to_month", "5", "1", "-1", "10" }, RefusedCase { "to_day_32", "5", "1", "12", "32" },
        RefusedCase { "wrap_into_month_0", "5", "1", "0", "0" }),
    RowName());

// Once totals have been shown the day box is empty, so Close has no day to go back to: the month
// stays 6 and the day becomes today's, not the 1 shown before.
TEST_F(PeriodPanelTest, CloseBringsTheDayViewBack)
{
    ShowDay(6, 1);
    Choose(MenuAction(*form, "menu9"));
    TypePeriod(QStringLiteral("5"), QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("31"));
    Click(ButtonNamed(*form, "Command10"));
    EXPECT_FALSE(PanelNamed(*form, "Frame3")->isVisible());
    for (const char* name : { "menu2", "menu5", "menu8" }) {
        EXPECT_TRUE(MenuAction(*form, name)->isEnabled()) << name;
    }
    EXPECT_EQ(Month(), QStringLiteral("6"));
    EXPECT_EQ(Day(), QStringLiteral("12")); // today
    EXPECT_EQ(form->shown.ViewMode, 1);
}

// Without totals the day box still holds 1, and Close goes on to 2. The 640 put on 6/2 shows that
// the rows were filled from the new day and not just the number changed.
TEST_F(PeriodPanelTest, CloseWithoutTotalsStepsTheDayForward)
{
    Put(6, 2, 1, 3, 640);
    ShowDay(6, 1);
    Choose(MenuAction(*form, "menu9"));
    Click(ButtonNamed(*form, "Command10"));
    EXPECT_EQ(Day(), QStringLiteral("2"));
    EXPECT_EQ(Amount(1), QStringLiteral("640"));
}

} // namespace
