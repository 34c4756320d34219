// Editing the item list. The goal item list mirrors it entry for entry, with
// "使ったお金" after the last item; both change together.
#include "form2.h"

namespace {

// QComboBox shows the first entry added to an empty list; the goal item box
// keeps the text it had, as the user left it.
void InsertKeepingText(QComboBox& box, int index, const QString& entry)
{
    const QString text = box.currentText();
    box.insertItem(index, entry);
    box.setEditText(text);
}

} // namespace

void Form2::Command3_Click()
{
    if (Text4->text().isEmpty()) {
        return;
    }
    // The totals list amounts entered without an item under this word; an
    // item of that name could not be told from them.
    if (Text4->text() == QString::fromUtf8(NoItemWord)) {
        ShowError(QStringLiteral("「（項目なし）」は項目のない金額を表す言葉なので、項目の名前には使えません"));
        Text4->selectAllAndFocus();
        return;
    }
    if (List1->count() >= MaxItems) {
        ShowError(QStringLiteral("これ以上データは入りません\r必要ないものを削除してください"));
        return;
    }
    const QListWidgetItem* selected = List1->currentItem();
    const int p = selected != nullptr && selected->isSelected() ? List1->currentRow() : List1->count();
    List1->insertItem(p, Text4->text());
    InsertKeepingText(*Combo2, p, Text4->text());
    Text4->selectAllAndFocus();
}

void Form2::List1_Click()
{
    Text4->selectAllAndFocus();
}

void Form2::List1_DblClick()
{
    const QListWidgetItem* selected = List1->currentItem();
    if (selected == nullptr || !selected->isSelected()) {
        return;
    }
    const int index = List1->currentRow();
    delete List1->takeItem(index);
    // The removed entry was the insertion point; none is chosen now, so the
    // next item goes after the last one rather than before a neighbour.
    List1->clearSelection();
    const QString text = Combo2->currentText();
    Combo2->removeItem(index);
    Combo2->setEditText(text);
}

void Form2::Command4_Click()
{
    List1->clear();
    Combo2->clear();
    InsertKeepingText(*Combo2, 0, AllMoney);
}
