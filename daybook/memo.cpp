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
    const int m = ShownMonth();
    const int d = ShownDay();
    if (MemoOpen == 0) {
        if (memoWindow == nullptr) {
            memoWindow = new Form3(ledger, boxes, this);
        }
        const QRect outer = frameGeometry();
        memoWindow->move(outer.left() + outer.width(), outer.top() + outer.height() / 2);
        memoWindow->show();
        MemoOpen = 1;
        Command4->setText(CloseCaption);
        SetMemoBoxText(ledger.DayMemo[m][d]);
        memoWindow->TakeKeyboard();
    } else {
        memoWindow->hide();
        MemoOpen = 0;
        Command4->setText(OpenCaption);
        ledger.DayMemo[m][d] = MemoBoxText();
        money[1]->setFocus();
    }
}

bool Form1::MemoWindowShown() const
{
    return Command4->text() == CloseCaption;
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
