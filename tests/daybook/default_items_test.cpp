/*
 * Checks the panel where the user ticks the items that new days start with. The fixture fills
 * three items and opens the menu entry by hand, without loading a ledger file. Each test then
 * opens the panel through menu7; Command7 stores the ticks in the ledger's DefaultItem and
 * Command8 drops them. A stored mark is the item's index plus one, and zero stands for no mark.
 */
#include "day_book_fixture.h"

#include "design.h"

namespace {

class DefaultItemsTest : public DayBookTest {
protected:
    // On the box itself: the empty space right of a short caption takes no click.
    void Tick(QCheckBox* box)
    {
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(8, box->height() / 2));
    }

    void SetUp() override
    {
        DayBookTest::SetUp();
        form->SetItemList({ "食費", "光熱費", "交通費" });
        // The index counts from 0, so 2 goes with three items and must change with the list.
        form->shown.LastItemIndex = 2;
        form->openLedger.LedgerOpen = true;
        MenuAction(*form, "menu7")->setEnabled(true);
    }
};

// The stored 2 at index 1 ticks the second box. Boxes from index 3 on have no item and stay
// disabled, blank and unticked.
TEST_F(DefaultItemsTest, PanelOffersOneBoxPerItem)
{
    ledger.DefaultItem[1] = 2;
    MenuAction(*form, "menu7")->trigger();
    EXPECT_TRUE(PanelNamed(*form, "Frame2")->isVisible());
    EXPECT_EQ(PanelNamed(*form, "Frame2")->pos(), QPoint(Px(120), Px(960)));
    EXPECT_EQ(PanelNamed(*form, "Frame2")->height(), Px(4335));
    const QStringList names { QStringLiteral("食費"), QStringLiteral("光熱費"), QStringLiteral("交通費") };
    for (int i = 0; i < MaxItems; ++i) {
        EXPECT_EQ(DefaultItemCheck(*form, i)->isEnabled(), i < 3) << i;
        EXPECT_EQ(DefaultItemCheck(*form, i)->text(), i < 3 ? names[i] : QString()) << i;
        EXPECT_EQ(DefaultItemCheck(*form, i)->isChecked(), i == 1) << i;
    }
}

TEST_F(DefaultItemsTest, TickedItemsBecomeTheRowsDefaultsOnTheNextDayShown)
{
    // Index 5 lies beyond the three items, so storing the ticks must not clear this mark.
    ledger.DefaultItem[5] = 6;
    MenuAction(*form, "menu7")->trigger();
    Tick(DefaultItemCheck(*form, 0));
    Tick(DefaultItemCheck(*form, 2));
    Click(ButtonNamed(*form, "Command7"));
    EXPECT_FALSE(PanelNamed(*form, "Frame2")->isVisible());
    EXPECT_EQ(ledger.DefaultItem[0], 1);
    EXPECT_EQ(ledger.DefaultItem[1], 0);
    EXPECT_EQ(ledger.DefaultItem[2], 3);
    EXPECT_EQ(ledger.DefaultItem[5], 6); // past the last item: left as it was
    EXPECT_TRUE(ledger.SettingsChanged);
    for (int k = 0; k < MaxItems; ++k) {
        QCheckBox* box = DefaultItemCheck(*form, k);
        EXPECT_FALSE(box->isEnabled());
        EXPECT_EQ(box->text(), QString());
    }
    // The day shown is not refreshed; the next one is.
    EXPECT_EQ(RowLabel(*form, 1)->caption(), QString());
    // Moves on from 12 to 13 May, where the defaults fill rows 1 and 3 and leave row 2 blank.
    Click(Arrow(*form, 4));
    EXPECT_EQ(RowLabel(*form, 1)->caption(), QStringLiteral("食費"));
    EXPECT_EQ(RowLabel(*form, 2)->caption(), QString());
    EXPECT_EQ(RowLabel(*form, 3)->caption(), QStringLiteral("交通費"));
    // The default is entered in the ledger for the new day, not just shown in the label.
    EXPECT_EQ(ledger.EntryItem[5][13][3], 3);
}

TEST_F(DefaultItemsTest, CancelStoresNothingAndTheNextOpeningShowsTheStoredMarks)
{
    MenuAction(*form, "menu7")->trigger();
    Tick(DefaultItemCheck(*form, 1));
    Click(ButtonNamed(*form, "Command8"));
    EXPECT_FALSE(PanelNamed(*form, "Frame2")->isVisible());
    EXPECT_EQ(ledger.DefaultItem[1], 0);
    EXPECT_FALSE(ledger.SettingsChanged);
    MenuAction(*form, "menu7")->trigger();
    // The cancelled tick must not linger in the box: opening the panel sets the boxes from the
    // ledger again.
    EXPECT_FALSE(DefaultItemCheck(*form, 1)->isChecked());
}

// Each added row makes the panel 480 design units taller, so two rows take it from 4335 to 5295.
TEST_F(DefaultItemsTest, PanelGrowsWithTheRows)
{
    Click(ButtonNamed(*form, "Command1"));
    Click(ButtonNamed(*form, "Command1"));
    MenuAction(*form, "menu7")->trigger();
    EXPECT_EQ(PanelNamed(*form, "Frame2")->height(), Px(4335 + 2 * 480));
}

} // namespace
