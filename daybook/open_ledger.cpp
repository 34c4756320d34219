#include "open_ledger.h"

OpenLedger::OpenLedger(Ledger& ledger, MessageBoxes& boxes, QWidget* window)
    : ledger_(ledger)
    , boxes_(boxes)
    , window_(window)
{
}

bool OpenLedger::OfferToSave(Asking asking)
{
    LedgerFiles files { false, ledger_.SettingsChanged };
    bool cancelled = false;
    if (DataChanged()) {
        const Buttons buttons = asking == Asking::Open ? Buttons::YesNo : Buttons::YesNoCancel;
        const Answer answer = boxes_.Show(window_, QStringLiteral("内容が変更されています\r\n保存しますか？"),
            QStringLiteral("保存確認"), buttons, Icon::Question);
        if (answer == Answer::Yes) {
            storeShownAmounts();
            files.data = true;
        }
        cancelled = answer == Answer::Cancel;
    }
    if (cancelled && asking == Asking::Replacing) {
        return false;
    }
    // Both files go to disk as one save. A save that fails stops the caller,
    // so that the entries are not replaced while they are not on disk.
    if ((files.data || files.settings) && !saveFiles(files)) {
        return false;
    }
    return !cancelled;
}

Ledger& OpenLedger::AsItStands()
{
    storeShownAmounts();
    return ledger_;
}
