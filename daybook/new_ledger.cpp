// New: after the user agrees, the year model is emptied and the settings
// window opens for a first set-up. The rows keep their number; the item list
// and the captions stay until the new ledger's settings are applied. The
// emptied window holds no ledger, so another window may now open the old one.
#include "form1.h"

void Form1::menu1_Click()
{
    const Answer answer = boxes.Show(
        this, QStringLiteral("現在の状態を初期化します"), QStringLiteral("確認"), Buttons::YesNo, Icon::Question);
    if (answer != Answer::Yes) {
        return;
    }
    emit ledgerReplacing();
    for (int r = 1; r <= shown.RowCount; ++r) {
        Label[r]->setCaption(QString());
        money[r]->setText(QString());
    }
    ClearLedger(ledger, shown);
    openLedger.LedgerOpen = false;
    emit ledgerChanged();
    openLedger.lock = LedgerLock();
    emit settingsWindowAsked();
}
