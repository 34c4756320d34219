// Save: the whole year and the settings are written, always both and as one
// step, and the user is told under which name. A failed write is shown
// instead.
#include "form1.h"

#include "design.h"

void Form1::menu3_Click()
{
    CommitShownAmounts();
    if (!SaveLedgerFiles(BothFiles)) {
        return;
    }
    boxes.Show(this, QStringLiteral("ファイル名「") + Q(ledger.LedgerName) + QStringLiteral("」で保存しました"),
        QStringLiteral("保存完了"), Buttons::Ok, Icon::Exclamation);
}

void Form1::Command5_Click()
{
    menu3_Click();
}
