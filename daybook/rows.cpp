// Entry rows: adding and removing rows, and filling them from the shown day.
#include "form1.h"

#include "control_legend.h"

#include "controls.h"
#include "numbers.h"

void Form1::Command1_Click()
{
    const int n = shown.RowCount;
    if (n >= 10) {
        return;
    }
    createRow(n + 1);
    moveTotalLine(RowPitch);
    setClientHeight(clientHeight_ + RowPitch);
    shown.RowCount = static_cast<Byte>(n + 1);
    // A row added while a day is shown shows that day's entry for the row, so
    // that the next move of the date does not store an empty box over it.
    // The totals views (day box blank) fill their rows themselves.
    if (!Text2->text().isEmpty()) {
        FillRow(n + 1, RowBlanks::Empty);
    }
}

void Form1::Command2_Click()
{
    const int n = shown.RowCount;
    if (n <= BaseRows) {
        return;
    }
    destroyRow(n);
    moveTotalLine(-RowPitch);
    setClientHeight(clientHeight_ - RowPitch);
    shown.RowCount = static_cast<Byte>(n - 1);
    money_Change(1);
    shown.CurrentRow = shown.RowCount;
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

void Form1::ShowDayRows()
{
    const int rows = shown.RowCount;
    for (int r = 1; r <= rows; ++r) {
        FillRow(r, RowBlanks::Empty);
    }
}

void Form1::ShowWrittenDay(int month, int day)
{
    if (shown.ViewMode == DayView && ShownMonth() == month && ShownDay() == day) {
        ShowDayRows();
    }
}

// Fills row r from the shown day, writing the row's default item into a day
// that has no item there yet. The day view empties a row without item or
// amount; loading a ledger leaves such a row as it stands.
void Form1::FillRow(int r, RowBlanks blanks)
{
    const int m = ShownMonth();
    const int d = ShownDay();
    Byte& item = ledger.EntryItem[m][d][r];
    if (item == 0 && ledger.DefaultItem[r - 1] != 0) {
        item = ledger.DefaultItem[r - 1];
    }
    if (item != 0) {
        Label[r]->setCaption(Q(ItemNameOf(ledger, item)));
    } else if (blanks == RowBlanks::Empty) {
        Label[r]->setCaption(QString());
    }
    const Single amount = ledger.EntryAmount[m][d][r];
    if (amount != 0) {
        money[r]->setText(Q(AmountText(amount)));
    } else if (blanks == RowBlanks::Empty) {
        money[r]->setText(QString());
    }
}
