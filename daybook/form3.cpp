#include "form3.h"

#include "accessible_role.h"
#include "design.h"

Form3::Form3(Ledger& ledger, const ShownDayModel& shown, MessageBoxes& boxes, QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint)
    , ledger(ledger)
    , shown(shown)
    , boxes(boxes)
{
    setFont(DesignFont(Face::Gothic, 9));
    SetAccessibleRole(this, QAccessible::Window);
    setAccessibleName(QStringLiteral("一口メモ"));
    setFixedSize(Px(3510), Px(3165));
    Text1 = new MemoBox(this);
    Text1->setAccessibleName(QStringLiteral("メモ"));
    Text1->setGeometry(TwipsRect(120, 120, 3255, 2895));
    Text1->setFont(DesignFont(Face::Gothic, 12));
    Text1->onKeyPress = [this](int& keyAscii) { Text1_KeyPress(keyAscii); };
    connect(Text1, &QPlainTextEdit::textChanged, this, &Form3::Text1_Change);
}

// The month digest a totals view shows lives in the month's day-0 slot,
// which no file holds: typing into it marks nothing changed.
void Form3::Text1_Change()
{
    if (shown.ViewMode == DayView) {
        ledger.DataChanged = true;
    }
}

void Form3::Text1_KeyPress(int& keyAscii)
{
    // A warning only: the quote is typed after the box all the same.
    if (keyAscii == 0x22 || keyAscii == 0x201D) {
        boxes.Show(this, QStringLiteral("「\"」は使わないようにしてください"), QStringLiteral("注意"), Buttons::Ok,
            Icon::Exclamation);
        // The warning's window took the focus; the typing goes on in the memo.
        activateWindow();
        Text1->setFocus(Qt::OtherFocusReason);
    }
}

void Form3::TakeKeyboard()
{
    Text1->moveCursor(QTextCursor::End);
    raise();
    activateWindow();
    Text1->setFocus(Qt::OtherFocusReason);
}
