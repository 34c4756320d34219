// The keyboard's way through a day: Page Up and Page Down step the day and,
// with Ctrl, the month as the arrows do; Alt+Down or F4 in an amount box
// opens the item list for that box's row. None of them marks the day changed.
#include "day_book_fixture.h"
#include "table_rows.h"

#include <QAbstractItemView>

namespace {

struct StepKeyCase : NamedRow {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* month;
    const char* day;
};

class StepKeyTest : public DayBookTest, public testing::WithParamInterface<StepKeyCase> { };

TEST_P(StepKeyTest, StepsAsTheArrowDoesAndMarksNothing)
{
    const StepKeyCase& c = GetParam();
    ShowDay(5, 12);
    Key(1, c.key, c.modifiers);
    EXPECT_EQ(Month(), QString::fromUtf8(c.month));
    EXPECT_EQ(Day(), QString::fromUtf8(c.day));
    EXPECT_FALSE(ledger.DataChanged);
}

INSTANTIATE_TEST_SUITE_P(Keys, StepKeyTest,
    testing::Values(StepKeyCase { "PageDown", Qt::Key_PageDown, Qt::NoModifier, "5", "13" },
        StepKeyCase { "PageUp", Qt::Key_PageUp, Qt::NoModifier, "5", "11" },
        StepKeyCase { "CtrlPageDown", Qt::Key_PageDown, Qt::ControlModifier, "6", "12" },
        StepKeyCase { "CtrlPageUp", Qt::Key_PageUp, Qt::ControlModifier, "4", "12" }),
    RowName());

TEST_F(StepKeyTest, StoresTheTypedAmountsFirst)
{
    ShowDay(5, 12);
    TypeInto(1, QStringLiteral("300"));
    Key(1, Qt::Key_PageDown);
    EXPECT_EQ(ledger.EntryAmount[5][12][1], 300.0f);
    EXPECT_EQ(Amount(1), QString());
}

struct ItemKeyCase : NamedRow {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

class ItemKeyTest : public DayBookTest, public testing::WithParamInterface<ItemKeyCase> { };

TEST_P(ItemKeyTest, ChoosesTheRowAndOpensTheItemList)
{
    SetUpUnsavedLedger("家計");
    ComboNamed(*form, "Combo1")->setEnabled(true);
    ShowDay(5, 12);
    Key(3, GetParam().key, GetParam().modifiers);
    EXPECT_EQ(form->shown.CurrentRow, 3);
    ASSERT_TRUE(ComboNamed(*form, "Combo1")->view()->isVisible());
    EXPECT_FALSE(ledger.DataChanged);
    EXPECT_EQ(Day(), QStringLiteral("12")) << "the key does not move the day";

    QTest::keyClick(ComboNamed(*form, "Combo1")->view(), Qt::Key_End);
    QTest::keyClick(ComboNamed(*form, "Combo1")->view(), Qt::Key_Return);
    EXPECT_EQ(RowLabel(*form, 3)->caption(), QStringLiteral("光熱費"));
    EXPECT_EQ(ledger.EntryItem[5][12][3], 2);
}

INSTANTIATE_TEST_SUITE_P(Keys, ItemKeyTest,
    testing::Values(
        ItemKeyCase { "AltDown", Qt::Key_Down, Qt::AltModifier }, ItemKeyCase { "F4", Qt::Key_F4, Qt::NoModifier }),
    RowName());

// Alt+F4 stays the window's: it opens no list.
TEST_F(ItemKeyTest, AltF4OpensNoList)
{
    SetUpUnsavedLedger("家計");
    ComboNamed(*form, "Combo1")->setEnabled(true);
    ShowDay(5, 12);
    Key(3, Qt::Key_F4, Qt::AltModifier);
    EXPECT_FALSE(ComboNamed(*form, "Combo1")->view()->isVisible());
}

} // namespace
