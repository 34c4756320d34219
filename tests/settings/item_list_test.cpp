/*
 * Checks that the item list List1 and the goal box Combo2 stay in step while items are added,
 * inserted, refused and removed. NewLedger starts with two items, and Combo2 repeats them with
 * 使ったお金 as an extra last entry, so its count is one higher than that of List1. Tests add through
 * AddItem, compare whole lists through Entries, and find refusals in boxes.shown.
 */
#include "settings_fixture.h"

namespace {

using ItemListTest = SettingsTest;

// Returns the texts in row order, so one comparison checks content, order and count together.
QStringList Entries(const QListWidget& list)
{
    QStringList entries;
    for (int i = 0; i < list.count(); ++i) {
        entries << list.item(i)->text();
    }
    return entries;
}

QStringList Entries(const QComboBox& box)
{
    QStringList entries;
    for (int i = 0; i < box.count(); ++i) {
        entries << box.itemText(i);
    }
    return entries;
}

// setText replaces the previous name, which the box keeps after an add. The item is then added
// through a real click on the button, so refusals and their boxes happen as they would for a user.
void AddItem(Form2* w, const QString& name)
{
    w->Text4->setText(name);
    QTest::mouseClick(w->Command3, Qt::LeftButton);
}

// visualItemRect gives viewport coordinates, so a click at this point must be sent to the list's
// viewport and not to the list itself.
QPoint CentreOf(const QListWidget& list, int row)
{
    return list.visualItemRect(list.item(row)).center();
}

TEST_F(ItemListTest, TenItemsFitTheEleventhIsRefusedUntilOneIsRemoved)
{
    Form2* w = NewLedger();
    // Two items are already there, so the eight names from 3 to 10 fill the list to its limit of
    // ten.
    for (int i = 3; i <= 10; ++i) {
        AddItem(w, QStringLiteral("項目%1").arg(i));
    }
    ASSERT_EQ(w->List1->count(), 10);
    EXPECT_TRUE(boxes.shown.empty());
    AddItem(w, QStringLiteral("十一番目"));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(IsBox(boxes.shown[0],
        { QStringLiteral("これ以上データは入りません\r必要ないものを削除してください"), QStringLiteral("エラー"),
            Icon::Exclamation }));
    EXPECT_EQ(w->List1->count(), 10);
    // Ten items and the closing 使ったお金 entry; the refused name reached neither list.
    EXPECT_EQ(w->Combo2->count(), 11);

    DoubleClickEntry(w->List1, 0);
    EXPECT_EQ(w->List1->count(), 9);
    EXPECT_EQ(w->Combo2->itemText(0), QStringLiteral("光熱費"));
    // The removal leaves no entry chosen: the next item goes to the end.
    EXPECT_TRUE(w->List1->selectedItems().isEmpty());
    AddItem(w, QStringLiteral("十一番目"));
    EXPECT_EQ(w->List1->count(), 10);
    EXPECT_EQ(w->List1->item(9)->text(), QStringLiteral("十一番目"));
    EXPECT_EQ(Entries(*w->Combo2).last(), QStringLiteral("使ったお金"));
    // Still only the box from the first refusal: the same name was accepted once there was room.
    EXPECT_EQ(boxes.shown.size(), 1u);
}

TEST_F(ItemListTest, NewItemGoesBeforeTheSelectedOneInBothLists)
{
    Form2* w = NewLedger();
    AddItem(w, QStringLiteral("交通費"));
    // Row 1 is 光熱費. Selecting it makes the next item take index 1 and push 光熱費 and 交通費 down,
    // whereas 交通費, added with nothing selected, went to the end.
    QTest::mouseClick(w->List1->viewport(), Qt::LeftButton, Qt::NoModifier, CentreOf(*w->List1, 1));
    EXPECT_TRUE(w->Text4->hasFocus());
    AddItem(w, QStringLiteral("日用品"));
    EXPECT_EQ(Entries(*w->List1),
        (QStringList {
            QStringLiteral("食費"), QStringLiteral("日用品"), QStringLiteral("光熱費"), QStringLiteral("交通費") }));
    EXPECT_EQ(Entries(*w->Combo2),
        (QStringList { QStringLiteral("食費"), QStringLiteral("日用品"), QStringLiteral("光熱費"),
            QStringLiteral("交通費"), QStringLiteral("使ったお金") }));
    // The goal box keeps the text the user left in it.
    EXPECT_EQ(w->Combo2->currentText(), QString());
}

TEST_F(ItemListTest, EmptyNameAddsNothingAndDuplicatesAreKept)
{
    Form2* w = NewLedger();
    AddItem(w, QString());
    EXPECT_EQ(w->List1->count(), 2);
    AddItem(w, QStringLiteral("食費"));
    // A comma and quotes are legal in an item name and must come back from the list unchanged.
    AddItem(w, QStringLiteral("外食,\"昼\""));
    EXPECT_EQ(Entries(*w->List1),
        (QStringList {
            QStringLiteral("食費"), QStringLiteral("光熱費"), QStringLiteral("食費"), QStringLiteral("外食,\"昼\"") }));
}

// The word the totals list amounts without an item under is no item's name;
// a name that only contains it is.
TEST_F(ItemListTest, NoItemWordIsRefusedAsAName)
{
    Form2* w = NewLedger();
    AddItem(w, QStringLiteral("（項目なし）"));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(IsBox(boxes.shown[0],
        { QStringLiteral("「（項目なし）」は項目のない金額を表す言葉なので、項目の名前には使えません"),
            QStringLiteral("エラー"), Icon::Exclamation }));
    EXPECT_EQ(Entries(*w->List1), (QStringList { QStringLiteral("食費"), QStringLiteral("光熱費") }));
    EXPECT_EQ(w->Combo2->count(), 3);
    // After the refusal the focus is in the name box, ready for another name.
    EXPECT_TRUE(w->Text4->hasFocus());
    AddItem(w, QStringLiteral("（項目なし）の分"));
    EXPECT_EQ(w->List1->count(), 3);
    EXPECT_EQ(boxes.shown.size(), 1u);
}

TEST_F(ItemListTest, DoubleClickWithNothingSelectedRemovesNothing)
{
    Form2* w = NewLedger();
    w->List1->clearSelection();
    // The handler is called directly because a real double click on an entry would select it
    // first.
    w->List1_DblClick();
    EXPECT_EQ(w->List1->count(), 2);
    EXPECT_EQ(w->Combo2->count(), 3);
}

TEST_F(ItemListTest, DeleteAllLeavesOnlyAllMoney)
{
    Form2* w = NewLedger();
    Click(w->Command4);
    EXPECT_EQ(w->List1->count(), 0);
    EXPECT_EQ(Entries(*w->Combo2), QStringList { QStringLiteral("使ったお金") });
    AddItem(w, QStringLiteral("食費"));
    // Even in an emptied list the new item goes in front of 使ったお金, which stays last.
    EXPECT_EQ(Entries(*w->Combo2), (QStringList { QStringLiteral("食費"), QStringLiteral("使ったお金") }));
}

} // namespace
