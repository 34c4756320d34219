// The chosen-period panel: a from-date and a to-date typed into four boxes
// over the top of the window. The panel is laid out, opens, moves from box
// to box and closes here; its "集計" button runs the chosen-period totals.
#include "form1.h"

#include "controls.h"
#include "day_steps.h"
#include "design.h"
#include "virtual_keys.h"

namespace {

// Two digits with the room a box keeps for its cursor, in the installed
// fonts: a little wider than designed.
constexpr int PeriodBoxWidth = 375 + 30;

// Enter moves on to the next box; every other key types as usual.
void EnterMovesTo(TextBox* next, int& keyAscii)
{
    if (keyAscii == VirtualKey::Return) {
        next->selectAllAndFocus();
        keyAscii = 0;
    }
}

} // namespace

void Form1::createPeriodPanel(QWidget* client)
{
    Frame3 = MakeFrame(client, QStringLiteral("指定日集計"), 75, 450, 4095, 1695);
    const QFont boxFont = DesignFont(Face::PGothic, 12, true);
    const QFont labelFont = DesignFont(Face::Gothic, 9.75, true);
    auto makeBox = [&](int left, int top) {
        auto* box = MakeTextBox(Frame3, left, top, PeriodBoxWidth, 375, boxFont);
        box->setInputMethodOn(false);
        return box;
    };
    Text3 = makeBox(360, 240);
    Text3->setAccessibleName(QStringLiteral("集計を始める月"));
    Text4 = makeBox(1200, 225);
    Text4->setAccessibleName(QStringLiteral("集計を始める日"));
    Text5 = makeBox(720, 840);
    Text5->setAccessibleName(QStringLiteral("集計を終える月"));
    Text6 = makeBox(1560, 840);
    Text6->setAccessibleName(QStringLiteral("集計を終える日"));
    Text3->onKeyPress = [this](int& keyAscii) { Text3_KeyPress(keyAscii); };
    Text4->onKeyPress = [this](int& keyAscii) { Text4_KeyPress(keyAscii); };
    Text5->onKeyPress = [this](int& keyAscii) { Text5_KeyPress(keyAscii); };
    Text6->onKeyPress = [this](int& keyAscii) { Text6_KeyPress(keyAscii); };
    Label9 = MakeLabel(Frame3, QStringLiteral("月"), 840, 360, 255, 255);
    Label11 = MakeLabel(Frame3, QStringLiteral("日から"), 1680, 360, 690, 255);
    Label10 = MakeLabel(Frame3, QStringLiteral("月"), 1200, 960, 255, 255);
    Label12 = MakeLabel(Frame3, QStringLiteral("日まで"), 2040, 960, 735, 255);
    for (CaptionLabel* label : { Label9, Label10, Label11, Label12 }) {
        label->setFont(labelFont);
    }
    Command9 = MakeButton(Frame3, QStringLiteral("集計"), 3000, 750, 975, 375);
    Command10 = MakeButton(Frame3, QStringLiteral("終了"), 3000, 1200, 975, 375);
    connect(Command10, &QPushButton::clicked, this, &Form1::Command10_Click);
}

void Form1::menu9_Click()
{
    Frame3->move(Px(120), Px(120));
    Frame3->show();
    Frame3->raise();
    shown.ChosenPeriodShown = false;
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
    shown.ChosenPeriodShown = false;
    menu2->setEnabled(true);
    menu5->setEnabled(true);
    menu8->setEnabled(true);
    // With the day box blank the next-day arrow brings the day view back.
    Command_Click(DateArrow::DayForward);
}
