/*
 * Drives the day window through its buttons, labels and boxes, and checks both what it shows and
 * what lands in the ledger. The first tests add and remove rows between five and ten; the later
 * ones put items on rows, take them off again, and look at the grey placeholder of a row that has
 * an amount but no item. Ledger cells are indexed by month, day and row, and day 0 is the scratch
 * day behind the totals views. Values planted straight in the ledger show up only after a later
 * ShowDay, ShowDayRows or added row, so the tests plant them first.
 */
#include "day_book_fixture.h"

#include "design.h"

#include <QAccessible>

namespace {

using RowsTest = DayBookTest;

TEST_F(RowsTest, RowsGrowToTenAndShrinkToFiveWithTheWindow)
{
    // Height and position are taken before any click, so growth and the return to five rows are
    // both measured against the same start.
    const int clientHeight = form->centralWidget()->height();
    const QPoint totalAt = LabelNamed(*form, "Label4")->pos();
    // Five rows is the lower limit: removing one here must change nothing.
    Click(ButtonNamed(*form, "Command2"));
    EXPECT_EQ(form->shown.RowCount, 5);
    // Six clicks for five possible rows: the sixth meets the upper limit of ten and must be
    // ignored.
    for (int i = 0; i < 6; ++i) {
        Click(ButtonNamed(*form, "Command1"));
    }
    EXPECT_EQ(form->shown.RowCount, 10);
    // Rows stand 480 twips apart from 2400 down, so row 6 starts at 2400 + 480 * 5 = 4800 and row
    // 10 at 6720.
    for (int r = 6; r <= 10; ++r) {
        ASSERT_NE(RowLabel(*form, r), nullptr);
        EXPECT_EQ(RowLabel(*form, r)->geometry(), TwipsRect(120, 2400 + 480 * (r - 1), 2055, 375));
        EXPECT_EQ(RowAmount(*form, r)->geometry(), TwipsRect(2280, 2400 + 480 * (r - 1), 1935, 375));
        EXPECT_EQ(RowAmount(*form, r)->font(), RowAmount(*form, 1)->font());
        EXPECT_EQ(RowLabel(*form, r)->backColor(), QColor(255, 255, 255));
        EXPECT_TRUE(RowAmount(*form, r)->isVisible());
    }
    // Five added rows of 480 twips make 2400, the distance by which the controls below the rows
    // move and the window grows.
    EXPECT_EQ(LabelNamed(*form, "Label4")->pos(), totalAt + QPoint(0, Px(2400)));
    EXPECT_EQ(LabelNamed(*form, "Label3")->geometry(), TwipsRect(120, 4920 + 2400, 1335, 375));
    EXPECT_EQ(form->centralWidget()->height(), clientHeight + Px(2400));
    for (int i = 0; i < 6; ++i) {
        Click(ButtonNamed(*form, "Command2"));
    }
    EXPECT_EQ(form->shown.RowCount, 5);
    // The box of a removed row can no longer be found by its name, so code that looks up rows 6 to
    // 10 has to expect null.
    EXPECT_EQ(FindControl<TextBox>(*form, RowAmountNamed(6)), nullptr);
    EXPECT_EQ(LabelNamed(*form, "Label4")->pos(), totalAt);
    EXPECT_EQ(form->centralWidget()->height(), clientHeight);
}

TEST_F(RowsTest, AddedRowWorksLikeRowOne)
{
    ShowDay(6, 14);
    Click(ButtonNamed(*form, "Command1"));
    TypeInto(6, QStringLiteral("40"));
    // The keypad plus starts a sum inside the box: 40, plus, 2 and Return leave 42 there, and the
    // total counts the result once.
    Key(6, Qt::Key_Plus, Qt::KeypadModifier);
    QTest::keyClicks(RowAmount(*form, 6), QStringLiteral("2"));
    Key(6, Qt::Key_Return);
    EXPECT_EQ(Amount(6), QStringLiteral("42"));
    EXPECT_EQ(Total(), QStringLiteral("42"));
    Click(RowLabel(*form, 6));
    EXPECT_EQ(form->shown.CurrentRow, 6);
    EXPECT_EQ(RowLabel(*form, 6)->backColor(), QColor(155, 155, 255));
}

TEST_F(RowsTest, AmountInARemovedRowIsLost)
{
    ShowDay(6, 14);
    Click(ButtonNamed(*form, "Command1"));
    TypeInto(1, QStringLiteral("100"));
    TypeInto(6, QStringLiteral("50"));
    EXPECT_EQ(Total(), QStringLiteral("150"));
    Click(ButtonNamed(*form, "Command2"));
    EXPECT_EQ(Total(), QStringLiteral("100"));
    // The selection may not stay on a row that is gone, so it falls back to row 5, the last one
    // left.
    EXPECT_EQ(form->shown.CurrentRow, 5);
    Click(Arrow(*form, 4));
    // Checked after the arrow has moved to another day, because that move stores the shown rows;
    // the 50 must not come back with it.
    EXPECT_EQ(ledger.EntryAmount[6][14][6], 0.0f);
}

// A row added in the day view shows the day's stored entry, so the next move
// does not store an empty box over it.
TEST_F(RowsTest, RowAddedInTheDayViewKeepsTheStoredEntry)
{
    // Item codes count from 1 in this list, so code 3 is 交通費. Code 0 means no item.
    form->SetItemList({ "食費", "光熱費", "交通費" });
    ledger.EntryItem[6][14][7] = 3;
    ledger.EntryAmount[6][14][7] = 880;
    ShowDay(6, 14);
    // Two clicks are needed to reach the stored entry: the first adds row 6, which has nothing
    // stored, the second adds row 7 with its 880.
    Click(ButtonNamed(*form, "Command1"));
    Click(ButtonNamed(*form, "Command1"));
    EXPECT_TRUE(Amount(6).isEmpty());
    EXPECT_EQ(Amount(7), QStringLiteral("880"));
    EXPECT_EQ(RowLabel(*form, 7)->caption(), QStringLiteral("交通費"));
    EXPECT_EQ(Total(), QStringLiteral("880"));
    Click(Arrow(*form, 4));
    EXPECT_EQ(ledger.EntryAmount[6][14][7], 880.0f);
}

TEST_F(RowsTest, RowAddedInATotalsViewStaysEmpty)
{
    // Planted in row 6 of the scratch day, so a row that wrongly loaded its stored entry here
    // would show 300.
    ledger.EntryAmount[6][0][6] = 300;
    ShowDay(6, 14);
    // Emptying Text2 leaves the day view for a totals view.
    BoxNamed(*form, "Text2")->setText(QString());
    Click(ButtonNamed(*form, "Command1"));
    EXPECT_TRUE(Amount(6).isEmpty());
}

// Starts on day 6/14 with four items to choose from. ChooseItem takes the position in the list
// from 0, while the ledger stores codes from 1, so ChooseItem(2) stands for code 3.
class ItemChoiceTest : public DayBookTest {
protected:
    void SetUp() override
    {
        DayBookTest::SetUp();
        ComboNamed(*form, "Combo1")->setEnabled(true);
        form->SetItemList({ "食費", "光熱費", "交通費", "日用品" });
        ShowDay(6, 14);
    }
};

// An item already on another shown row is not entered twice: the choice moves the selection to
// that row, with its amount selected ready for typing, and the row clicked before stays without an
// item.
TEST_F(ItemChoiceTest, ChoosingAnItemShownOnAnotherRowSelectsThatRow)
{
    ledger.EntryItem[6][14][4] = 3;
    form->ShowDayRows();
    Click(RowLabel(*form, 2));
    TypeInto(4, QStringLiteral("230"));
    ChooseItem(2);
    EXPECT_EQ(form->shown.CurrentRow, 4);
    EXPECT_EQ(RowLabel(*form, 4)->backColor(), QColor(155, 155, 255));
    EXPECT_EQ(RowLabel(*form, 2)->backColor(), QColor(255, 255, 255));
    EXPECT_TRUE(RowAmount(*form, 4)->hasFocus());
    EXPECT_EQ(RowAmount(*form, 4)->selectedText(), QStringLiteral("230"));
    EXPECT_EQ(ledger.EntryItem[6][14][2], 0);
    EXPECT_TRUE(RowLabel(*form, 2)->caption().isEmpty());
}

TEST_F(ItemChoiceTest, ChoosingANewItemPutsItOnTheSelectedRow)
{
    // Row 2 already has item 1, so the choice has to replace it; position 3 in the list is stored
    // as code 4.
    ledger.EntryItem[6][14][2] = 1;
    form->ShowDayRows();
    Click(RowLabel(*form, 2));
    ChooseItem(3);
    EXPECT_EQ(RowLabel(*form, 2)->caption(), QStringLiteral("日用品"));
    EXPECT_EQ(ledger.EntryItem[6][14][2], 4);
    EXPECT_TRUE(RowAmount(*form, 2)->hasFocus());
    EXPECT_EQ(RowLabel(*form, 2)->backColor(), QColor(155, 155, 255));
}

// No row has been clicked yet, so the item falls to row 1, and choosing it must not light up a
// row.
TEST_F(ItemChoiceTest, RightAfterStartTheItemGoesOnRowOneUnhighlighted)
{
    ChooseItem(0);
    EXPECT_EQ(RowLabel(*form, 1)->caption(), QStringLiteral("食費"));
    EXPECT_EQ(ledger.EntryItem[6][14][1], 1);
    for (int r = 1; r <= 5; ++r) {
        EXPECT_EQ(RowLabel(*form, r)->backColor(), QColor(255, 255, 255));
    }
}

// The box shows a prompt, not an entry, so the down key chooses the first item.
TEST_F(ItemChoiceTest, DownKeyInTheItemBoxChoosesTheFirstItem)
{
    // setEditText changes the text alone and chooses no item, which leaves the box as it is while
    // it shows its prompt.
    ComboNamed(*form, "Combo1")->setEditText(QStringLiteral("項目内容"));
    QTest::keyClick(ComboNamed(*form, "Combo1")->lineEdit(), Qt::Key_Down);
    EXPECT_EQ(RowLabel(*form, 1)->caption(), QStringLiteral("食費"));
    EXPECT_EQ(ledger.EntryItem[6][14][1], 1);
    QTest::keyClick(ComboNamed(*form, "Combo1")->lineEdit(), Qt::Key_Down);
    EXPECT_EQ(RowLabel(*form, 1)->caption(), QStringLiteral("光熱費"));
    EXPECT_EQ(ledger.EntryItem[6][14][1], 2);
}

// In a totals view no single day is shown, so the code must land in day 0 and leave day 14 as it
// was.
TEST_F(ItemChoiceTest, InATotalsViewTheItemGoesIntoTheScratchDay)
{
    BoxNamed(*form, "Text2")->setText(QString());
    ChooseItem(1);
    EXPECT_EQ(ledger.EntryItem[6][0][1], 2);
    EXPECT_EQ(ledger.EntryItem[6][14][1], 0);
}

TEST_F(ItemChoiceTest, DoubleClickTakesTheItemOffAndKeepsTheAmount)
{
    ledger.EntryItem[6][14][3] = 2;
    ledger.EntryAmount[6][14][3] = 1200;
    form->ShowDayRows();
    QTest::mouseDClick(RowLabel(*form, 3), Qt::LeftButton);
    EXPECT_TRUE(RowLabel(*form, 3)->caption().isEmpty());
    EXPECT_EQ(ledger.EntryItem[6][14][3], 0);
    EXPECT_EQ(Amount(3), QStringLiteral("1200"));
    EXPECT_EQ(form->shown.CurrentRow, 3);
}

// How many of the label's pixels are drawn in the placeholder's grey.
int GreyPixels(CaptionLabel& label)
{
    // Counts exact matches only, so blended pixels at the edges of the letters are left out. The
    // tests therefore ask whether there are any, not how many.
    const QImage image = label.grab().toImage();
    int grey = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            grey += image.pixelColor(x, y) == QColor(128, 128, 128) ? 1 : 0;
        }
    }
    return grey;
}

// What a screen reader reads as the label's name.
QString SpokenName(CaptionLabel& label)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&label);
    // A missing interface gives a text of its own, since an empty one would pass for a label that
    // rightly has nothing to read.
    return face != nullptr ? face->text(QAccessible::Name) : QStringLiteral("(not accessible)");
}

// A row with an amount and no item shows "（項目なし）" in grey, as no
// caption, and a screen reader reads it there: nothing is stored for it, and
// the item label stays empty for everything that reads it.
struct NoItemRowCase {
    const char* name;
    const char* amount;
    bool shown;
};

// Takes WithParamInterface rather than TestWithParam, because the fixture already derives from
// testing::Test and a second copy of that base would be ambiguous.
class NoItemRowTest : public ItemChoiceTest, public testing::WithParamInterface<NoItemRowCase> { };

TEST_P(NoItemRowTest, ShowsNoItemInGreyWhileTheAmountIsNotZero)
{
    RowAmount(*form, 3)->setText(QString::fromUtf8(GetParam().amount));
    // The word may appear in the placeholder only: as a caption or a stored code it would be taken
    // for a real item.
    EXPECT_TRUE(RowLabel(*form, 3)->caption().isEmpty());
    EXPECT_EQ(ledger.EntryItem[6][14][3], 0);
    EXPECT_EQ(RowLabel(*form, 3)->placeholder(), GetParam().shown ? QStringLiteral("（項目なし）") : QString());
    EXPECT_EQ(GreyPixels(*RowLabel(*form, 3)) > 0, GetParam().shown);
    EXPECT_EQ(SpokenName(*RowLabel(*form, 3)), GetParam().shown ? QStringLiteral("（項目なし）") : QString());
}

// The amount is judged by its leading number: 12abc counts as 12 and shows the word, abc counts as
// 0 and does not. A refund of -80 shows it too, as the test is for not zero rather than above
// zero.
INSTANTIATE_TEST_SUITE_P(Amounts, NoItemRowTest,
    testing::Values(NoItemRowCase { "amount", "1520", true }, NoItemRowCase { "refund", "-80", true },
        NoItemRowCase { "leading_number", "12abc", true }, NoItemRowCase { "zero", "0", false },
        NoItemRowCase { "empty", "", false }, NoItemRowCase { "no_number", "abc", false }),
    [](const auto& info) { return std::string(info.param.name); });

// The grey word goes when an item is chosen and comes back when the item is
// taken off with a double click, as the amount stays.
TEST_F(ItemChoiceTest, NoItemFollowsTheItemOnAndOff)
{
    TypeInto(2, QStringLiteral("1520"));
    EXPECT_GT(GreyPixels(*RowLabel(*form, 2)), 0);
    EXPECT_EQ(SpokenName(*RowLabel(*form, 2)), QStringLiteral("（項目なし）"));
    Click(RowLabel(*form, 2));
    ChooseItem(1);
    EXPECT_EQ(RowLabel(*form, 2)->caption(), QStringLiteral("光熱費"));
    EXPECT_EQ(GreyPixels(*RowLabel(*form, 2)), 0);
    EXPECT_EQ(SpokenName(*RowLabel(*form, 2)), QStringLiteral("光熱費"));
    QTest::mouseDClick(RowLabel(*form, 2), Qt::LeftButton);
    EXPECT_TRUE(RowLabel(*form, 2)->caption().isEmpty());
    EXPECT_EQ(ledger.EntryItem[6][14][2], 0);
    EXPECT_GT(GreyPixels(*RowLabel(*form, 2)), 0);
    EXPECT_EQ(SpokenName(*RowLabel(*form, 2)), QStringLiteral("（項目なし）"));
    // With the amount gone too, the placeholder has to go without any change to the item.
    RowAmount(*form, 2)->clear();
    EXPECT_EQ(SpokenName(*RowLabel(*form, 2)), QString()) << "an empty row has nothing to read";
}

} // namespace
