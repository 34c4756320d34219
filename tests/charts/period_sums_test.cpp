// The totals rule against the totals views' own rows: for every period the
// month, closing-day, year and chosen-period totals, run on the same ledger,
// show the amounts, rows, total line and red marks the rule gives, which the
// charts draw and the CSV month table writes.
#include "charts_fixture.h"
#include "numbers.h"
#include "period_sums.h"

namespace {

struct SumsCase {
    const char* name;
    PeriodKind kind;
    int period;
    Byte leapYear;
    Byte closingDay;
    int rowsShown;
    Byte goalPeriod;
    Byte goalItem; // 10 is all money with ten items
    Single goalAmount;
};

class SumsTest : public ChartsTest {
protected:
    // Entries on the edges the rules cut at: February 28 and 29, the closing
    // days 20 and 28 and the days around them, the year's ends, refunds, item
    // codes past the rows shown and entries stored in rows 6 and 7.
    void FillLedger()
    {
        for (int d = 1; d <= 29; ++d) {
            Put(2, d, 1, 1, 100 + d);
        }
        Put(2, 29, 2, 8, 2900);
        Put(2, 20, 3, 10, 640);
        Put(2, 28, 2, 2, -350);
        Put(3, 19, 1, 3, 1200);
        Put(3, 20, 2, 3, 800);
        Put(3, 21, 1, 1, 450);
        Put(3, 28, 4, 9, 3000);
        Put(3, 29, 1, 4, 77.5F);
        Put(3, 5, 7, 6, 5000);
        Put(3, 6, 6, 1, 60);
        Put(12, 19, 1, 5, 900);
        Put(12, 20, 1, 5, 1100);
        Put(12, 28, 5, 7, 4321);
        Put(12, 31, 1, 1, 250);
        Put(1, 1, 1, 2, -800);
        Put(1, 20, 1, 1, 2000);
        Put(1, 28, 3, 1, 10);
        Put(6, 10, 1, 2, 500);
        Put(6, 11, 2, 2, -1500);
        Put(6, 12, 1, 1, 700);
    }

    // The rows, amounts, total line and marks the window shows are the sums'.
    void ExpectShown(const PeriodSums& sums)
    {
        ASSERT_EQ(sums.rows, form->shown.RowCount);
        for (int k = 1; k <= form->shown.RowCount; ++k) {
            const QString expected
                = sums.totals[k] == 0 ? QString() : QString::fromStdString(AmountText(sums.totals[k]));
            EXPECT_EQ(Amount(k), expected) << "row " << k;
            EXPECT_EQ(RowLabel(*form, k)->foreColor() == Red, sums.marks.row[static_cast<std::size_t>(k)])
                << "row " << k;
        }
        EXPECT_EQ(LeadingNumber(Total().toStdString()), sums.grandTotal);
        EXPECT_EQ(LabelNamed(*form, "Label4")->foreColor() == Red, sums.marks.total);
    }
};

class SumsAgreeTest : public SumsTest, public testing::WithParamInterface<SumsCase> { };

TEST_P(SumsAgreeTest, ChartSumsAreWhatTheTotalsViewShows)
{
    const SumsCase& c = GetParam();
    FillLedger();
    ledger.LeapYear = c.leapYear;
    ledger.ClosingDay = c.closingDay;
    SetGoal(c.goalPeriod, c.goalItem, c.goalAmount);
    ShowRows(c.rowsShown);
    ShowDay(c.period, 15);
    // Opening the menu stores the shown day's amounts; the sums see them too.
    form->openLedger.AsItStands();
    const PeriodSums sums = SumPeriod(ledger, form->shown, c.period, c.kind);

    program->totals.menu02_Click();
    if (c.kind == PeriodKind::Month) {
        program->totals.menu2_Click();
    } else {
        program->totals.menu8_Click();
    }

    ExpectShown(sums);
}

INSTANTIATE_TEST_SUITE_P(Table, SumsAgreeTest,
    testing::Values(SumsCase { "february_common_year", PeriodKind::Month, 2, 0, 20, 5, 0, 0, 0 },
        SumsCase { "february_leap_year", PeriodKind::Month, 2, 1, 20, 5, 0, 0, 0 },
        SumsCase { "march_closing_20_common_year", PeriodKind::ClosingDay, 3, 0, 20, 5, 0, 0, 0 },
        SumsCase { "march_closing_28_leap_year", PeriodKind::ClosingDay, 3, 1, 28, 5, 0, 0, 0 },
        SumsCase { "january_closing_28_from_december", PeriodKind::ClosingDay, 1, 0, 28, 5, 0, 0, 0 },
        SumsCase { "january_closing_20_with_a_refund", PeriodKind::ClosingDay, 1, 0, 20, 5, 0, 0, 0 },
        SumsCase { "june_refund_beats_the_spending", PeriodKind::Month, 6, 0, 20, 5, 0, 0, 0 },
        SumsCase { "rows_six_and_seven_counted_when_shown", PeriodKind::Month, 3, 0, 20, 7, 0, 0, 0 },
        SumsCase { "monthly_goal_on_food_gone_over", PeriodKind::Month, 2, 1, 20, 5, 1, 0, 3000 },
        SumsCase { "monthly_goal_on_food_kept", PeriodKind::Month, 3, 0, 20, 5, 1, 0, 3000 },
        SumsCase { "monthly_goal_on_an_item_past_the_rows", PeriodKind::Month, 6, 0, 20, 5, 1, 8, 0 },
        SumsCase { "monthly_all_money_goal_gone_over", PeriodKind::ClosingDay, 3, 0, 20, 5, 1, 10, 1000 },
        SumsCase { "monthly_all_money_goal_kept", PeriodKind::Month, 6, 0, 20, 5, 1, 10, 1000 },
        SumsCase { "yearly_goal_marks_no_month", PeriodKind::Month, 2, 0, 20, 5, 2, 10, 1 }),
    [](const testing::TestParamInfo<SumsCase>& info) { return std::string(info.param.name); });

struct WholeCase {
    const char* name;
    int rowsShown;
    Byte goalPeriod;
    Byte goalItem;
    Single goalAmount;
};

class YearSumsTest : public SumsTest, public testing::WithParamInterface<WholeCase> { };

TEST_P(YearSumsTest, YearSumsAreWhatTheYearTotalsShow)
{
    const WholeCase& c = GetParam();
    FillLedger();
    SetGoal(c.goalPeriod, c.goalItem, c.goalAmount);
    ShowRows(c.rowsShown);
    ShowDay(3, 5);
    form->openLedger.AsItStands();
    const PeriodSums sums = SumYear(ledger, form->shown, form->shown.RowCount);

    program->totals.menu02_Click();
    program->totals.menu5_Click();

    ExpectShown(sums);
}

INSTANTIATE_TEST_SUITE_P(Table, YearSumsTest,
    testing::Values(WholeCase { "five_rows_no_goal", 5, 0, 0, 0 }, WholeCase { "seven_rows_no_goal", 7, 0, 0, 0 },
        WholeCase { "yearly_goal_on_food_gone_over", 5, 2, 0, 3000 },
        WholeCase { "yearly_goal_on_food_kept", 5, 2, 0, 9000 },
        WholeCase { "yearly_all_money_goal_gone_over", 5, 2, 10, 20000 },
        WholeCase { "monthly_goal_marks_no_year", 5, 1, 10, 1 }),
    [](const testing::TestParamInfo<WholeCase>& info) { return std::string(info.param.name); });

struct ChosenCase {
    const char* name;
    int fromMonth;
    int fromDay;
    int toMonth;
    int toDay;
};

class ChosenSumsTest : public SumsTest, public testing::WithParamInterface<ChosenCase> { };

// The chosen period runs no totals marking: a monthly goal that the month
// totals would mark leaves it black.
TEST_P(ChosenSumsTest, ChosenSumsAreWhatTheChosenPeriodShows)
{
    const ChosenCase& c = GetParam();
    FillLedger();
    SetGoal(1, 0, 1);
    ShowDay(6, 1);
    const auto ranges = PeriodRanges(ledger, c.fromMonth, c.fromDay, c.toMonth, c.toDay);
    ASSERT_TRUE(ranges.has_value());
    const PeriodSums sums = SumRanges(ledger, *ranges, form->shown.RowCount);

    MenuAction(*form, "menu9")->trigger();
    BoxNamed(*form, "Text3")->setText(QString::number(c.fromMonth));
    BoxNamed(*form, "Text4")->setText(QString::number(c.fromDay));
    BoxNamed(*form, "Text5")->setText(QString::number(c.toMonth));
    BoxNamed(*form, "Text6")->setText(QString::number(c.toDay));
    Click(ButtonNamed(*form, "Command9"));

    ExpectShown(sums);
}

INSTANTIATE_TEST_SUITE_P(Table, ChosenSumsTest,
    testing::Values(ChosenCase { "within_march", 3, 5, 3, 28 }, ChosenCase { "february_to_march", 2, 20, 3, 21 },
        ChosenCase { "over_the_years_end", 12, 19, 1, 20 }, ChosenCase { "the_whole_year", 1, 1, 12, 31 }),
    [](const testing::TestParamInfo<ChosenCase>& info) { return std::string(info.param.name); });

} // namespace
