// Entry rows: adding and removing rows, selecting a row, putting an item on
// a row and taking it off again.
#include "form1.h"

void Form1::Command1_Click()
{
    const int n = ledger.RowCount;
    if (n >= 10) {
        return;
    }
    createRow(n + 1);
    moveTotalLine(RowPitch);
    setClientHeight(clientHeight_ + RowPitch);
    ledger.RowCount = static_cast<Byte>(n + 1);
    // A row added while a day is shown shows that day's entry for the row, so
    // that the next move of the date does not store an empty box over it.
    // The totals views (day box blank) fill their rows themselves.
    if (!Text2->text().isEmpty()) {
        FillRow(n + 1, RowBlanks::Empty);
    }
}

void Form1::Command2_Click()
{
    const int n = ledger.RowCount;
    if (n <= 5) {
        return;
    }
    destroyRow(n);
    moveTotalLine(-RowPitch);
    setClientHeight(clientHeight_ - RowPitch);
    ledger.RowCount = static_cast<Byte>(n - 1);
    money_Change(1);
    ledger.CurrentRow = ledger.RowCount;
}

void Form1::SelectRow(int r)
{
    for (int i = 1; i <= ledger.RowCount; ++i) {
        Label[i]->setBackColor(White);
    }
    Label[r]->setBackColor(Highlight);
    ledger.CurrentRow = static_cast<Byte>(r);
    money[r]->selectAllAndFocus();
}

void Form1::Label_Click(int index)
{
    SelectRow(index);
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
    for (int i = 1; i <= ledger.RowCount; ++i) {
        if (Label[i]->caption() == chosen) {
            SelectRow(i);
            return;
        }
    }
    const int row = ledger.CurrentRow;
    Label[row]->setCaption(chosen);
    ledger.EntryItem[ShownMonth()][ShownDay()][row] = static_cast<Byte>(k + 1);
    money[row]->selectAllAndFocus();
}
