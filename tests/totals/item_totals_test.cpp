/*
 * Runs the totals commands through the window and checks that item k lands in row k, that rows are
 * added when an item needs them, and that the total line is right. Entries are put into the
 * ledger, a day is shown to set the month, a command is chosen, and the rows and labels are read
 * back. Amounts without an item get a row after the last item, or count in the total line alone
 * when ten items leave no room. The later tests run several steps on one window, to see what
 * carries over from one view to the next.
 */
#include "control_named.h"
#include "table_rows.h"
#include "totals_fixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <map>
#include <string>

namespace {

struct Entry {
    int month;
    int day;
    int row;
    int code;
    Single amount;
};

// The rows start at five and grow only when an item's code is beyond them. A leapYear of 1 gives
// February its 29th day.
struct MonthCase : NamedRow {
    Byte leapYear;
    int month;
    std::vector<Entry> entries;
    int rows; // rows shown afterwards
    std::map<int, const char*> shown; // row -> amount text; every other row blank
    const char* total;
};

class MonthTableTest : public TotalsTest, public testing::WithParamInterface<MonthCase> { };

TEST_P(MonthTableTest, ShowsItemKInRowK)
{
    const MonthCase& c = GetParam();
    ledger.LeapYear = c.leapYear;
    for (const Entry& e : c.entries) {
        Put(e.month, e.day, e.row, e.code, e.amount);
    }
    ShowDay(c.month, 3);
    Choose(MenuAction(*form, "menu2"));

    EXPECT_EQ(Month(), QString::number(c.month));
    // A month view belongs to no day, so the day box is emptied while the month box keeps its
    // number.
    EXPECT_TRUE(Day().isEmpty());
    EXPECT_EQ(form->shown.ViewMode, 2);
    // Stops here on a wrong count, since the loop below reads the labels and boxes of these rows
    // by number.
    ASSERT_EQ(Rows(), c.rows);
    for (int k = 1; k <= c.rows; ++k) {
        const auto row = c.shown.find(k);
        if (row == c.shown.end()) {
            EXPECT_TRUE(Amount(k).isEmpty()) << "row " << k;
            EXPECT_TRUE(Name(k).isEmpty()) << "row " << k;
        } else {
            EXPECT_EQ(Amount(k), QString::fromUtf8(row->second)) << "row " << k;
            EXPECT_EQ(Name(k), QString::fromUtf8(ItemNames[k - 1])) << "row " << k;
        }
    }
    EXPECT_EQ(Total(), QString::fromUtf8(c.total));
    // The accumulating code adds onto what the totals already hold, so a sum left here would be
    // counted again by the next command.
    for (Single total : program->totals.Summing.totals) {
        EXPECT_EQ(total, 0.0f);
    }
}

// In the first case item 1 gets 300 + 50 = 350 although its entries sit in rows 3 and 1, and the
// total is 350 + 2000 = 2350. A sum of 500 - 500 = 0 leaves both name and amount blank, not "0".
// The 999 in row 7 is passed over because only five rows are shown when the scan starts.
INSTANTIATE_TEST_SUITE_P(Table, MonthTableTest,
    testing::Values(
        // Item 1 is entered in row 3, item 3 in row 1: the totals put each in its own row.
        MonthCase { "items_move_to_their_rows", 0, 5,
            { { 5, 1, 3, 1, 300 }, { 5, 9, 1, 3, 2000 }, { 5, 31, 1, 1, 50 } }, 5, { { 1, "350" }, { 3, "2000" } },
            "2350" },
        MonthCase { "item_8_adds_three_rows", 0, 5, { { 5, 3, 2, 8, 1200 }, { 5, 4, 1, 1, 300 } }, 8,
            { { 1, "300" }, { 8, "1200" } }, "1500" },
        MonthCase { "amounts_that_cancel_leave_the_row_blank", 0, 5,
            { { 5, 1, 1, 2, 500 }, { 5, 2, 4, 2, -500 }, { 5, 3, 1, 1, 100 } }, 5, { { 1, "100" } }, "100" },
        MonthCase { "rows_beyond_the_shown_ones_not_counted", 0, 5, { { 5, 1, 7, 1, 999 }, { 5, 2, 1, 1, 100 } }, 5,
            { { 1, "100" } }, "100" },
        MonthCase { "other_months_not_counted", 0, 5, { { 4, 30, 1, 1, 7 }, { 6, 1, 1, 1, 9 }, { 5, 0, 1, 1, 11 } }, 5,
            {}, "0" },
        MonthCase { "february_common_year_stops_at_28", 0, 2, { { 2, 28, 1, 1, 100 }, { 2, 29, 1, 1, 50 } }, 5,
            { { 1, "100" } }, "100" },
        MonthCase { "february_leap_year_runs_to_29", 1, 2, { { 2, 28, 1, 1, 100 }, { 2, 29, 1, 1, 50 } }, 5,
            { { 1, "150" } }, "150" },
        MonthCase { "fractions_and_grand_total", 0, 5, { { 5, 1, 1, 1, 0.25f }, { 5, 2, 1, 2, 1250.5f } }, 5,
            { { 1, "0.25" }, { 2, "1250.5" } }, "1250.75" }),
    RowName());

using ItemTotalsTest = TotalsTest;

// How many rows are scanned is settled by the rows shown at the start. The first run scans five
// and misses row 7, but item 8 makes it end with eight. The second run therefore finds the 40, and
// the total goes from 100 to 140.
TEST_F(ItemTotalsTest, ASecondRunScansTheRowsTheFirstAdded)
{
    Put(5, 1, 1, 8, 100);
    Put(5, 2, 7, 1, 40); // row 7 is not shown when the first run starts
    ShowDay(5, 3);
    Choose(MenuAction(*form, "menu2"));
    ASSERT_EQ(Rows(), 8);
    EXPECT_TRUE(Amount(1).isEmpty());
    EXPECT_EQ(Total(), QStringLiteral("100"));

    Choose(MenuAction(*form, "menu2"));
    EXPECT_EQ(Amount(1), QStringLiteral("40"));
    EXPECT_EQ(Amount(8), QStringLiteral("100"));
    EXPECT_EQ(Total(), QStringLiteral("140"));
}

// The day's rows are blanked, not shown as totals. Its amount without an item
// is stored and counted: ten items leave it no row, but the total line has it.
TEST_F(ItemTotalsTest, TheDayShownBeforeIsBlankedNotCounted)
{
    ShowDay(5, 3);
    TypeInto(4, QStringLiteral("700")); // a row without an item
    Choose(MenuAction(*form, "menu2"));
    // The typed amount has to be in the ledger, because the totals are summed from there and not
    // from the boxes.
    EXPECT_EQ(ledger.EntryAmount[5][3][4], 700.0f);
    EXPECT_EQ(Rows(), 5);
    for (int k = 1; k <= Rows(); ++k) {
        EXPECT_TRUE(Amount(k).isEmpty()) << "row " << k;
    }
    EXPECT_EQ(Total(), QStringLiteral("700"));
}

// Declared ahead because the case holds a function taking the fixture, while the fixture needs the
// case as its parameter type.
class NoItemTotalsTest;

struct NoItemCase : NamedRow {
    int items;
    std::function<void(NoItemTotalsTest&)> show;
    int rows; // rows shown afterwards
    int noItemRow; // 0: none
    const char* noItemAmount;
    const char* total;
};

// Click and form are protected in DayBookTest; the using lines make them public, as the lambdas in
// the table stand outside the class.
class NoItemTotalsTest : public TotalsTest, public testing::WithParamInterface<NoItemCase> {
public:
    // The table's rows drive the window themselves.
    using DayBookTest::Click;
    using DayBookTest::form;
    using TotalsTest::Choose;
};

// Amounts entered without an item: 500 on 3 May and 20.5 on 30 April (both
// in May's closing-day period), 1000 in December; 食費 300 on 9 May.
TEST_P(NoItemTotalsTest, ListsThemAfterTheLastItem)
{
    const NoItemCase& c = GetParam();
    form->SetItemList(std::vector<std::string>(std::begin(ItemNames), std::begin(ItemNames) + c.items));
    // The index counts from 0 and must agree with the list just set: five items give 4. The row
    // for amounts without an item is placed from it.
    form->shown.LastItemIndex = static_cast<Byte>(c.items - 1);
    Put(5, 3, 2, 0, 500);
    Put(4, 30, 1, 0, 20.5f);
    Put(12, 24, 3, 0, 1000);
    Put(5, 9, 1, 1, 300);
    ShowDay(5, 12);
    c.show(*this);

    ASSERT_EQ(Rows(), c.rows);
    for (int k = 1; k <= Rows(); ++k) {
        // Rows count from 1, so a noItemRow of 0 matches none of them and the ten-item cases check
        // that no row carries the name.
        if (k == c.noItemRow) {
            EXPECT_EQ(Name(k), QStringLiteral("（項目なし）"));
            EXPECT_EQ(Amount(k), QString::fromUtf8(c.noItemAmount));
        } else {
            EXPECT_NE(Name(k), QStringLiteral("（項目なし）")) << "row " << k;
        }
    }
    EXPECT_EQ(Total(), QString::fromUtf8(c.total));
    EXPECT_EQ(form->shown.dayTotal, c.total) << "the shown day holds the total line the label shows";
}

// The month holds 500 without an item and 300 with one, 800 in all. The closing-day period adds
// the 20.5 of 30 April: 520.5 and 820.5. The year adds December's 1000 as well: 1520.5 and 1820.5.
// With two items the row is the third of the five shown; with nine it is row 10, so five rows are
// added.
INSTANTIATE_TEST_SUITE_P(Table, NoItemTotalsTest,
    testing::Values(NoItemCase { "month_five_items_adds_row_six", 5,
                        [](NoItemTotalsTest& t) { t.Choose(MenuAction(*t.form, "menu2")); }, 6, 6, "500", "800" },
        NoItemCase { "month_two_items_within_the_rows", 2,
            [](NoItemTotalsTest& t) { t.Choose(MenuAction(*t.form, "menu2")); }, 5, 3, "500", "800" },
        NoItemCase { "month_nine_items_row_ten", 9, [](NoItemTotalsTest& t) { t.Choose(MenuAction(*t.form, "menu2")); },
            10, 10, "500", "800" },
        NoItemCase { "month_ten_items_no_row_but_counted", 10,
            [](NoItemTotalsTest& t) { t.Choose(MenuAction(*t.form, "menu2")); }, 5, 0, "", "800" },
        NoItemCase { "closing_day_counts_april_30", 5,
            [](NoItemTotalsTest& t) { t.Choose(MenuAction(*t.form, "menu8")); }, 6, 6, "520.5", "820.5" },
        NoItemCase {
            "year", 5, [](NoItemTotalsTest& t) { t.Choose(MenuAction(*t.form, "menu5")); }, 6, 6, "1520.5", "1820.5" },
        NoItemCase { "year_ten_items", 10, [](NoItemTotalsTest& t) { t.Choose(MenuAction(*t.form, "menu5")); }, 5, 0,
            "", "1820.5" },
        NoItemCase { "chosen_period", 5,
            [](NoItemTotalsTest& t) {
                MenuAction(*t.form, "menu9")->trigger();
                // From 1 April to 5 May: both amounts without an item fall inside and the 300 of 9
                // May outside, so the row and the total are both 520.5.
                BoxNamed(*t.form, "Text3")->setText(QStringLiteral("4"));
                BoxNamed(*t.form, "Text4")->setText(QStringLiteral("1"));
                BoxNamed(*t.form, "Text5")->setText(QStringLiteral("5"));
                BoxNamed(*t.form, "Text6")->setText(QStringLiteral("5"));
                t.Click(ButtonNamed(*t.form, "Command9"));
            },
            6, 6, "520.5", "520.5" }),
    RowName());

// An item taken off a row with a double click leaves its amount: it counts in
// the month totals as the day total counted it.
TEST_F(ItemTotalsTest, AnAmountWhoseItemWasTakenOffStillCounts)
{
    // Four items put the row for amounts without an item at 5, within the rows already shown.
    form->SetItemList(std::vector<std::string>(std::begin(ItemNames), std::begin(ItemNames) + 4));
    form->shown.LastItemIndex = 3;
    ShowDay(5, 3);
    Click(RowLabel(*form, 2));
    ChooseItem(1);
    TypeInto(2, QStringLiteral("1520"));
    // The double click sets the row's item code back to 0 and leaves the 1520 in its box and in
    // the day's total.
    QTest::mouseDClick(RowLabel(*form, 2), Qt::LeftButton);
    EXPECT_EQ(ledger.EntryItem[5][3][2], 0);
    EXPECT_EQ(Total(), QStringLiteral("1520"));

    Choose(MenuAction(*form, "menu2"));
    EXPECT_EQ(Name(5), QStringLiteral("（項目なし）"));
    EXPECT_EQ(Amount(5), QStringLiteral("1520"));
    EXPECT_EQ(Total(), QStringLiteral("1520"));
}

// Typing into a box of a ten-item totals view adds the boxes up again; the
// amounts without an item, which have no row there, stay in the total line.
// The next month's totals and the day view start the total afresh.
TEST_F(ItemTotalsTest, TypingIntoATenItemTotalsViewKeepsTheAmountsWithoutARow)
{
    Put(5, 3, 2, 0, 500);
    Put(5, 9, 1, 1, 300);
    Put(6, 9, 1, 1, 40);
    ShowDay(5, 12);
    Choose(ControlNamed<QAction>(*form, "menu2"));
    ASSERT_EQ(Total(), QStringLiteral("800"));
    TypeInto(1, QStringLiteral("0"));
    // The key goes in after the 300 already in the box and makes it 3000; with the 500 that has no
    // row the total is 3500.
    ASSERT_EQ(Amount(1), QStringLiteral("3000"));
    EXPECT_EQ(Total(), QStringLiteral("3500"));
    EXPECT_EQ(form->shown.dayTotal, "3500");

    // June's own sum replaces May's here. Were the 500 carried over, the total after typing would
    // be 900 and not 400.
    Click(ControlNamed<QPushButton>(*form, "Command(2)"));
    ASSERT_EQ(Amount(1), QStringLiteral("40"));
    TypeInto(1, QStringLiteral("0"));
    EXPECT_EQ(Total(), QStringLiteral("400")) << "June has no amount without an item";

    Click(ControlNamed<QPushButton>(*form, "Command(1)"));
    // Back in May the totals come from the ledger again: 300 + 500 = 800. The 3000 typed into the
    // totals view was not stored as an entry.
    ASSERT_EQ(Total(), QStringLiteral("800"));
    Click(ControlNamed<QPushButton>(*form, "Command(4)"));
    ASSERT_EQ(form->shown.ViewMode, DayView);
    for (int k = 1; k <= Rows(); ++k) {
        // Empties the day's boxes so that the 7 typed next is the only amount; a total of 507
        // would mean the month's 500 had stayed behind.
        ControlNamed<QLineEdit>(*form, QStringLiteral("money(%1)").arg(k))->clear();
    }
    TypeInto(1, QStringLiteral("7"));
    EXPECT_EQ(Total(), QStringLiteral("7"));
}

} // namespace
