// The chosen-period panel: a from-date and a to-date typed into four boxes
// over the top of the window. The panel opens, moves from box to box and
// closes here; its "集計" button runs the chosen-period totals.
#include "form1.h"

#include "design.h"
#include "virtual_keys.h"

namespace {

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
        Command9->click();
        Text3->selectAllAndFocus();
        keyAscii = 0;
    }
}

void Form1::Command10_Click()
{
    Frame3->hide();
    menu2->setEnabled(true);
    menu5->setEnabled(true);
    menu8->setEnabled(true);
    // With the day box blank the next-day arrow brings the day view back.
    Command_Click(DayForward);
}
