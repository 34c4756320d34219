// The memo button opens the memo window against the day book's right side,
// from its vertical middle, and closes it again, storing the memo.
#include "form1.h"

#include "form3.h"

namespace {
const QString OpenCaption = QStringLiteral("一口メモ");
const QString CloseCaption = QStringLiteral("メモを閉じる");
}

void Form1::Command4_Click()
{
    if (!memoOpen_) {
        // Made at the first opening and only hidden on closing, so later openings reuse the same
        // window.
        if (memoWindow == nullptr) {
            memoWindow = new Form3(ledger, shown, boxes, this);
        }
        const QRect outer = frameGeometry();
        // A frame at left 100, top 50, sized 400 by 600, puts the memo window at 500, 350.
        memoWindow->move(outer.left() + outer.width(), outer.top() + outer.height() / 2);
        memoWindow->show();
        SetMemoOpen(true);
        SetMemoBoxText(ledger.DayMemo[ShownMonth()][ShownDay()]);
        memoWindow->TakeKeyboard();
    } else {
        memoWindow->hide();
        // Must precede SetMemoOpen(false): once the flag is down, StoreOpenMemo stores nothing and
        // the typed text is lost.
        StoreOpenMemo();
        SetMemoOpen(false);
        money[1]->setFocus();
    }
}

void Form1::SetMemoOpen(bool open)
{
    memoOpen_ = open;
    Command4->setText(open ? CloseCaption : OpenCaption);
}

bool Form1::MemoWindowShown() const
{
    return memoOpen_;
}

// Call before the date boxes change, or the text lands under the new date. A closed window's box
// may hold another day's memo, hence the check.
void Form1::StoreOpenMemo()
{
    if (memoOpen_) {
        ledger.DayMemo[ShownMonth()][ShownDay()] = MemoBoxText();
    }
}

std::string Form1::MemoBoxText() const
{
    return memoWindow == nullptr ? std::string() : memoWindow->Text1->memoText();
}

void Form1::SetMemoBoxText(const std::string& memo)
{
    if (memoWindow != nullptr) {
        memoWindow->Text1->setMemoText(memo);
    }
}

void Form1::EditDayMemos(const std::function<void()>& edit)
{
    // Lets the edit see the typed text; the refill afterwards keeps the next store from
    // overwriting the edit's result.
    StoreOpenMemo();
    edit();
    if (memoOpen_) {
        SetMemoBoxText(ledger.DayMemo[ShownMonth()][ShownDay()]);
    }
}
