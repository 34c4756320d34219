// Entry rows: adding and removing rows, selecting a row, putting an item on
// a row and taking it off again.
#include "form1.h"

#include "control_legend.h"

#include "controls.h"
#include "numbers.h"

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
    if (n <= BaseRows) {
        return;
    }
    destroyRow(n);
    moveTotalLine(-RowPitch);
    setClientHeight(clientHeight_ - RowPitch);
    ledger.RowCount = static_cast<Byte>(n - 1);
    money_Change(1);
    shown.CurrentRow = ledger.RowCount;
}

void Form1::SelectRow(int r)
{
    for (int i = 1; i <= ledger.RowCount; ++i) {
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
    for (int i = 1; i <= ledger.RowCount; ++i) {
        if (Label[i]->caption() == chosen) {
            SelectRow(i);
            return;
        }
    }
    const int row = shown.CurrentRow;
    Label[row]->setCaption(chosen);
    ledger.EntryItem[ShownMonth()][ShownDay()][row] = static_cast<Byte>(k + 1);
    money[row]->selectAllAndFocus();
}

// Row r takes the look and handlers of row 1; rows 6..10 are made at run time.
void Form1::createRow(int r)
{
    const int top = r == 1 ? FirstRowTop : Twips(Label[r - 1]->geometry().bottom() + 1) + RowGap;
    auto* label = MakeLabel(client_, QString(), 120, top, 2055, 375, White);
    label->setFont(DesignFont(Face::Gothic, 12, true));
    label->setAccessibleDescription(QStringLiteral("%1行目の項目").arg(r));
    connect(label, &CaptionLabel::clicked, this, [this, r] { Label_Click(r); });
    connect(label, &CaptionLabel::doubleClicked, this, [this, r] { Label_DblClick(r); });
    connect(label, &CaptionLabel::captionChanged, this, [this, r] { shown.rows[r].item = S(Label[r]->caption()); });
    Label[r] = label;
    label->setObjectName(QString::fromUtf8(RowLabelName).arg(r));

    const int boxTop = r == 1 ? FirstRowTop : Twips(money[r - 1]->geometry().bottom() + 1) + RowGap;
    auto* box = MakeTextBox(client_, 2280, boxTop, 1935, 375, DesignFont(Face::PGothic, 12, true));
    box->setAlignment(Qt::AlignRight);
    box->setTypingLimit(7);
    box->setMinusKeyTypesMinus(true);
    box->setAccessibleName(QStringLiteral("%1行目の金額").arg(r));
    box->setInputMethodOn(false);
    box->onKeyDown = [this, r](int keyCode, int shift) { money_KeyDown(r, keyCode, shift); };
    box->onKeyPress = [this, r](int& keyAscii) { money_KeyPress(r, keyAscii); };
    box->onChordEdit = [this, r] { money_ChordEdit(r); };
    connect(box, &QLineEdit::textChanged, this, [this, r](const QString& text) {
        shown.rows[r].amount = S(text);
        // Shown only while the label has no caption: taking the item off keeps
        // the amount, which then shows as without an item.
        Label[r]->setPlaceholder(LeadingNumber(shown.rows[r].amount) != 0 ? QString::fromUtf8(NoItemWord) : QString());
        money_Change(r);
    });
    money[r] = box;
    box->setObjectName(QString::fromUtf8(RowAmountName).arg(r));
    label->show();
    box->show();
}

void Form1::destroyRow(int r)
{
    delete Label[r];
    delete money[r];
    Label[r] = nullptr;
    money[r] = nullptr;
    shown.rows[r] = ShownRow {};
    // A row made again later starts black.
    shown.goalMarks.row[static_cast<std::size_t>(r)] = false;
}
