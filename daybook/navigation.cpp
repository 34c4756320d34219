// Day navigation: the four arrows store what the rows show, move the date and
// fill the rows for the new date. The date lives only in the two boxes.
#include "form1.h"

#include "day_steps.h"
#include "design.h"
#include "numbers.h"

#include <QShortcut>
#include <utility>

// Page Up and Page Down step the day, with Ctrl the month, as the arrows do.
void Form1::createDayKeys()
{
    const std::pair<QKeySequence, int> keys[] = { { QKeySequence(Qt::Key_PageUp), DateArrow::DayBack },
        { QKeySequence(Qt::Key_PageDown), DateArrow::DayForward },
        { QKeySequence(Qt::CTRL | Qt::Key_PageUp), DateArrow::MonthBack },
        { QKeySequence(Qt::CTRL | Qt::Key_PageDown), DateArrow::MonthForward } };
    for (const auto& [sequence, arrow] : keys) {
        auto* shortcut = new QShortcut(sequence, this);
        connect(shortcut, &QShortcut::activated, this, [this, arrow] { Command_Click(arrow); });
    }
}

void Form1::Command_Click(int index)
{
    if (Text1->text().isEmpty()) {
        Text1->setText(QString::number(clock.Month()));
        menu2->setEnabled(true);
        menu8->setEnabled(true);
        shown.ViewMode = MonthView;
    }
    CommitShownAmounts();
    StoreOpenMemo();

    const bool monthArrow = index == DateArrow::MonthBack || index == DateArrow::MonthForward;
    if (monthArrow && shown.ViewMode == MonthView) {
        // In the month view a month arrow shows the neighbouring month's totals.
        Text1->setText(QString::number(NeighbourMonth(S(Text1->text()), index)));
        emit monthTotalsAsked();
        if (MemoWindowShown()) {
            SetMemoBoxText(ledger.DayMemo[ShownMonth()][0]);
        }
        return;
    }
    const DateStep step = StepDate(ledger, { S(Text1->text()), S(Text2->text()) }, index, clock.Day());
    Text1->setText(Q(step.boxes.month));
    Text2->setText(Q(step.boxes.day));
    if (step.toDayView) {
        ReturnToDayView();
    }

    ShowMovedDay();
}

void Form1::ShowChosenDay(int month, int day)
{
    if (Text1->text().isEmpty()) {
        menu2->setEnabled(true);
        menu8->setEnabled(true);
    }
    CommitShownAmounts();
    StoreOpenMemo();
    if (shown.ViewMode != DayView) {
        ReturnToDayView();
    }
    Text1->setText(QString::number(month));
    Text2->setText(QString::number(day));
    ShowMovedDay();
}

void Form1::ShowMovedDay()
{
    ShowDayRows();
    const std::string& memo = ledger.DayMemo[ShownMonth()][ShownDay()];
    if (MemoWindowShown()) {
        SetMemoBoxText(memo);
    }
    Label8->setVisible(!memo.empty());
    money[1]->selectAllAndFocus();
}

void Form1::ReturnToDayView()
{
    shown.ViewMode = DayView;
    if (ledger.StartRows != shown.RowCount) {
        const int runs = ledger.StartRows;
        for (int i = 0; i < runs; ++i) {
            Command2_Click();
        }
        ledger.StartRows = shown.RowCount;
    }
    ShowGoalMarks({});
}

void Form1::CommitShownAmounts()
{
    const int m = ShownMonth();
    const int d = ShownDay();
    const int rows = shown.RowCount;
    for (int r = 1; r <= rows; ++r) {
        ledger.EntryAmount[m][d][r] = static_cast<Single>(LeadingNumber(S(money[r]->text())));
    }
    emit ledgerChanged();
}
