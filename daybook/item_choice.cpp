// Item choice: selecting a row, putting an item of the list on it and taking
// it off again.
#include "form1.h"

void Form1::SelectRow(int r)
{
    // The loop whitens row r as well, so its highlight must come afterwards.
    for (int i = 1; i <= shown.RowCount; ++i) {
        Label[i]->setBackColor(White);
    }
    Label[r]->setBackColor(Highlight);
    shown.CurrentRow = static_cast<Byte>(r);
    money[r]->selectAllAndFocus();
}

void Form1::Label_Click(int index)
{
    SelectRow(index);
}

void Form1::ChooseItemFor(int row)
{
    Label_Click(row);
    if (Combo1->isEnabled()) {
        Combo1->setFocus(Qt::OtherFocusReason);
        Combo1->showPopup();
    }
}

void Form1::Label_DblClick(int index)
{
    Label[index]->setCaption(QString());
    ledger.EntryItem[ShownMonth()][ShownDay()][index] = 0;
}

void Form1::Combo1_Click()
{
    const int k = Combo1->currentIndex();
    if (k < 0) {
        return;
    }
    const QString chosen = Combo1->itemText(k);
    // An item already on a row is not entered twice: choosing it again only selects that row and
    // leaves the ledger alone.
    for (int i = 1; i <= shown.RowCount; ++i) {
        if (Label[i]->caption() == chosen) {
            SelectRow(i);
            return;
        }
    }
    const int row = shown.CurrentRow;
    Label[row]->setCaption(chosen);
    // The ledger stores the list position plus one: the first item, k = 0, is kept as 1, and 0
    // means a row without an item, as Label_DblClick writes.
    ledger.EntryItem[ShownMonth()][ShownDay()][row] = static_cast<Byte>(k + 1);
    money[row]->selectAllAndFocus();
}
