// Day navigation: the four arrows store what the rows show, move the date and
// fill the rows for the new date. The date lives only in the two boxes.
#include "form1.h"

#include "design.h"
#include "numbers.h"

namespace {

// The month before or after m; January and December wrap within the ledger's year.
int NeighbourMonth(const QString& monthText, int shownMonth, int index)
{
    if (index == 1) {
        return monthText == QStringLiteral("1") ? 12 : shownMonth - 1;
    }
    return monthText == QStringLiteral("12") ? 1 : shownMonth + 1;
}

} // namespace

void Form1::Command_Click(int index)
{
    if (Text1->text().isEmpty()) {
        Text1->setText(QString::number(clock.Month()));
        menu2->setEnabled(true);
        menu8->setEnabled(true);
        ledger.ViewMode = 2;
    }
    CommitShownAmounts();
    if (MemoWindowShown()) {
        std::string& memo = ledger.DayMemo[ShownMonth()][ShownDay()];
        const std::string shown = MemoBoxText();
        if (shown != memo) {
            memo = shown;
        }
    }

    switch (index) {
    case 1:
    case 2:
        if (ledger.ViewMode == 2) {
            // In the month view a month arrow shows the neighbouring month's totals.
            Text1->setText(QString::number(NeighbourMonth(Text1->text(), ShownMonth(), index)));
            menu2_Click();
            if (MemoWindowShown()) {
                SetMemoBoxText(ledger.DayMemo[ShownMonth()][0]);
            }
            return;
        }
        MonthStep(index);
        break;
    case 3:
        if (ShownDay() == 1) {
            Text1->setText(QString::number(NeighbourMonth(Text1->text(), ShownMonth(), 1)));
            Text2->setText(QString::number(MonthLength(ledger, ShownMonth())));
        } else {
            if (Text2->text().isEmpty()) {
                Text2->setText(QString::number(clock.Day() + 1));
                ReturnToDayView();
            }
            Text2->setText(QString::number(ShownDay() - 1));
        }
        break;
    case 4: {
        const bool lastDay = ShownDay() == ledger.MonthDays[ShownMonth()]
            || (Text2->text() == QStringLiteral("28") && Text1->text() == QStringLiteral("2") && ledger.LeapYear == 0);
        if (lastDay) {
            Text1->setText(QString::number(NeighbourMonth(Text1->text(), ShownMonth(), 2)));
            Text2->setText(QStringLiteral("1"));
        } else {
            if (Text2->text().isEmpty()) {
                Text2->setText(QString::number(clock.Day() - 1));
                ReturnToDayView();
            }
            Text2->setText(QString::number(ShownDay() + 1));
        }
        break;
    }
    default:
        break;
    }
    // Today's day number can lie past the end of the shown month when a day
    // arrow leaves a totals view (the 31st while April is shown): show the
    // month's last day instead of a day the month does not have.
    const int last = MonthLength(ledger, ShownMonth());
    if ((index == 3 || index == 4) && ShownDay() > last) {
        Text2->setText(QString::number(last));
    }

    ShowDayRows();
    const std::string& memo = ledger.DayMemo[ShownMonth()][ShownDay()];
    if (MemoWindowShown()) {
        SetMemoBoxText(memo);
    }
    Label8->setVisible(!memo.empty());
    money[1]->selectAllAndFocus();
}

void Form1::MonthStep(int index)
{
    Text1->setText(QString::number(NeighbourMonth(Text1->text(), ShownMonth(), index)));
    const int last = MonthLength(ledger, ShownMonth());
    if (ShownDay() > last) {
        Text2->setText(QString::number(last));
    }
}

void Form1::ReturnToDayView()
{
    ledger.ViewMode = 1;
    if (ledger.StartRows != ledger.RowCount) {
        const int runs = ledger.StartRows;
        for (int i = 0; i < runs; ++i) {
            Command2_Click();
        }
        ledger.StartRows = ledger.RowCount;
    }
    Label4->setForeColor(Black);
    for (int r = 1; r <= ledger.RowCount; ++r) {
        Label[r]->setForeColor(Black);
    }
}

void Form1::CommitShownAmounts()
{
    const int m = ShownMonth();
    const int d = ShownDay();
    const int rows = ledger.RowCount;
    for (int r = 1; r <= rows; ++r) {
        ledger.EntryAmount[m][d][r] = static_cast<Single>(LeadingNumber(S(money[r]->text())));
    }
    emit ledgerChanged();
}

void Form1::ShowDayRows()
{
    const int rows = ledger.RowCount;
    for (int r = 1; r <= rows; ++r) {
        FillRow(r, RowBlanks::Empty);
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
        Label[r]->setCaption(ItemName(item));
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
