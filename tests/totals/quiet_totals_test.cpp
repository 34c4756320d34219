// What is typed into a totals view goes into the day-0 slots, which no file
// holds: an amount box or the month digest typed into there leaves the
// ledger unchanged, and closing asks nothing. The typing itself and the
// calculator work as in the day view.
#include "table_rows.h"
#include "totals_fixture.h"

#include "form3.h"

namespace {

struct ViewCase : NamedRow {
    const char* command; // the menu item's historical name
    int month; // the month whose day-0 slots the view writes
};

class QuietTotalsTest : public TotalsTest, public testing::WithParamInterface<ViewCase> {
protected:
    void ShowView()
    {
        Put(5, 12, 1, 1, 480);
        ShowDay(5, 12);
        Choose(MenuAction(*form, GetParam().command));
        ASSERT_NE(form->shown.ViewMode, DayView);
        ASSERT_FALSE(ledger.DataChanged);
    }

    void ExpectClosingAsksNothing()
    {
        EXPECT_FALSE(ledger.DataChanged);
        form->close();
        EXPECT_TRUE(boxes.shown.empty()) << boxes.shown.front().text.toStdString();
    }
};

TEST_P(QuietTotalsTest, AmountKeysMarkNothingAndStillType)
{
    ShowView();
    RowAmount(*form, 1)->selectAll();
    TypeInto(1, QStringLiteral("100"));
    Key(1, Qt::Key_Plus);
    TypeInto(1, QStringLiteral("20"));
    Key(1, Qt::Key_Return);
    EXPECT_EQ(Amount(1), QStringLiteral("120"));
    Key(1, Qt::Key_Backspace);
    EXPECT_EQ(Amount(1), QStringLiteral("12"));
    form->openLedger.AsItStands();
    EXPECT_EQ(ledger.EntryAmount[GetParam().month][0][1], 12.0f);
    EXPECT_EQ(ledger.EntryAmount[5][12][1], 480.0f);
    ExpectClosingAsksNothing();
}

TEST_P(QuietTotalsTest, TheMonthDigestMarksNothing)
{
    ShowView();
    Click(ButtonNamed(*form, "Command4"));
    ASSERT_NE(MemoWindow(*form), nullptr);
    TypeText(MemoWindow(*form)->Text1, QStringLiteral("まとめ"));
    EXPECT_FALSE(ledger.DataChanged);
    Click(ButtonNamed(*form, "Command4"));
    EXPECT_NE(ledger.DayMemo[GetParam().month][0].find("まとめ"), std::string::npos);
    ExpectClosingAsksNothing();
}

INSTANTIATE_TEST_SUITE_P(Views, QuietTotalsTest,
    testing::Values(
        ViewCase { "Month", "menu2", 5 }, ViewCase { "ClosingDay", "menu8", 5 }, ViewCase { "Year", "menu5", 0 }),
    RowName());

// In the day view the same keys mark the day changed, as before.
TEST_F(QuietTotalsTest, TheDayViewStillMarks)
{
    ShowDay(5, 12);
    TypeInto(1, QStringLiteral("7"));
    EXPECT_TRUE(ledger.DataChanged);
}

} // namespace
