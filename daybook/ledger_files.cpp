// The day book's side of the ledger's files: it saves and reads through the
// file code and shows the user what went wrong. A failure changes nothing
// that the user could lose: the flags stay set and the model stays whole.
#include "form1.h"

#include "day_file.h"
#include "design.h"
#include "settings_file.h"

bool Form1::SaveLedgerData()
{
    // A memo typed into the open memo window belongs to the shown day; it is
    // saved with it, or nothing would offer to save it later.
    if (MemoWindowShown()) {
        ledger.DayMemo[ShownMonth()][ShownDay()] = MemoBoxText();
    }
    const auto saved = ::SaveLedgerData(ledger, FolderPath());
    if (!saved) {
        ShowError(Q(saved.error().message));
        return false;
    }
    return true;
}

bool Form1::SaveLedgerSettings()
{
    const auto saved = ::SaveLedgerSettings(ledger, FolderPath());
    if (!saved) {
        ShowError(Q(saved.error().message));
        return false;
    }
    return true;
}
