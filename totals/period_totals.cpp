// The chosen-period panel: a from-date and a to-date typed into four boxes
// over the top of the window, totalled into the entry rows.
#include "form1.h"

#include "design.h"
#include "numbers.h"
#include "period.h"
#include "virtual_keys.h"

namespace {

double ValueOf(const TextBox* box)
{
    return LeadingNumber(S(box->text()));
}

int Rounded(const TextBox* box)
{
    return static_cast<int>(RoundHalfEven(ValueOf(box)));
}

// Enter moves on to the next box; every other key types as usual.
void EnterMovesTo(TextBox* next, int& keyAscii)
{
    if (keyAscii == VirtualKey::Return) {
        next->selectAllAndFocus();
        keyAscii = 0;
    }
}

} // namespace

void Form1::menu9_Click()
{
    Frame3->move(Px(120), Px(120));
    Frame3->show();
    Frame3->raise();
    ChosenPeriodShown = false;
    // The panel covers the date boxes; the other totals would blank them
    // under it.
    menu2->setEnabled(false);
    menu5->setEnabled(false);
    menu8->setEnabled(false);
    Text3->selectAllAndFocus();
}

void Form1::Text3_KeyPress(int& keyAscii)
{
    EnterMovesTo(Text4, keyAscii);
}

void Form1::Text4_KeyPress(int& keyAscii)
{
    EnterMovesTo(Text5, keyAscii);
}

void Form1::Text5_KeyPress(int& keyAscii)
{
    EnterMovesTo(Text6, keyAscii);
}

void Form1::Text6_KeyPress(int& keyAscii)
{
    if (keyAscii == VirtualKey::Return) {
        Command9_Click();
        Text3->selectAllAndFocus();
        keyAscii = 0;
    }
}

void Form1::Command9_Click()
{
    const auto ranges = PeriodRanges(ledger, ValueOf(Text3), ValueOf(Text4), ValueOf(Text5), ValueOf(Text6));
    if (!ranges) {
        ShowError(QStringLiteral("指定の仕方が間違っています"));
        return;
    }
    // The month box, the view mode and the colours stay: the day-view goal
    // check goes on reacting to the grand total.
    Text2->setText(QString());
    ChosenPeriodShown = true;
    ChosenPeriod = { Rounded(Text3), Rounded(Text4), Rounded(Text5), Rounded(Text6) };
    for (const DayRange& range : *ranges) {
        SumDays(range.firstDay, range.lastDay, range.month);
    }
    ShowItemTotals();
}

void Form1::Command10_Click()
{
    Frame3->hide();
    ChosenPeriodShown = false;
    menu2->setEnabled(true);
    menu5->setEnabled(true);
    menu8->setEnabled(true);
    // With the day box blank the next-day arrow brings the day view back.
    Command_Click(4);
}
