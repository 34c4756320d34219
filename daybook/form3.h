// Form3, the memo window: a borderless box beside the day book in which the
// shown day's memo is written. Made on first use, then only hidden and shown;
// it keeps its text while hidden.
#pragma once

#include "ledger.h"
#include "memo_box.h"
#include "message_boxes.h"
#include "shown_day.h"

#include <QWidget>

class Form3 : public QWidget {
    Q_OBJECT
public:
    Form3(Ledger& ledger, const ShownDayModel& shown, MessageBoxes& boxes, QWidget* owner);

    MemoBox* Text1 = nullptr;

    void Text1_Change();
    void Text1_KeyPress(int& keyAscii);
    // Activates the window with the cursor at the end of the memo, so that
    // what the user types next goes into it.
    void TakeKeyboard();

private:
    Ledger& ledger;
    const ShownDayModel& shown;
    MessageBoxes& boxes;
};
