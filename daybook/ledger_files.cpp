// The day book's side of the ledger's files: it saves and reads through the
// file code and shows the user what went wrong. A failure changes nothing
// that the user could lose: the flags stay set and the model stays whole.
#include "form1.h"

#include "design.h"
#include "ledger_save.h"

bool Form1::SaveLedgerData()
{
    return SaveLedgerFiles(DataFile);
}

bool Form1::SaveLedgerSettings()
{
    return SaveLedgerFiles(SettingsFile);
}

bool Form1::SaveLedgerFiles(LedgerFiles files)
{
    // A memo typed into the open memo window belongs to the shown day; it is
    // saved with it, or nothing would offer to save it later.
    if (files.data) {
        StoreOpenMemo();
    }
    if (ChangedElsewhere(ledger, FolderPath(), files)
        && boxes.Show(this, QStringLiteral("ファイルが他で変更されています。上書きしますか？"),
               QStringLiteral("保存確認"), Buttons::YesNo, Icon::Question)
            != Answer::Yes) {
        return false;
    }
    const SaveKeepingIn save = [&](KeptPlaces* keep) {
        return ::SaveLedgerFiles(ledger, ledger, FolderPath(), files, SystemFileOps(), clock.Now(), keep);
    };
    const auto saved = aroundSave && (files.data || files.settings) ? aroundSave(save) : save(nullptr);
    if (!saved) {
        ShowError(Q(saved.error().message));
        return false;
    }
    return true;
}
