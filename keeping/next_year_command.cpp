// "来年の帳簿を作る…": next year's ledger is made and saved beside the loaded
// one, which stays loaded unless the user opens the new one at once. "M_sys"
// is not written here; it keeps naming the ledger it named.
#include "backup_rule.h"
#include "design.h"
#include "form1.h"
#include "keeping_commands.h"
#include "next_year.h"

void KeepingCommands::NextYearClicked()
{
    if (!form_.openLedger.LedgerOpen) {
        return;
    }
    const int nextYear = NextLedgerYear(form_.ledger, form_.clock.Year());
    const auto answer = askName(Q(NextYearName(form_.ledger.LedgerName, nextYear)));
    if (!answer) {
        return;
    }
    const std::string name = S(*answer);
    // The shown day's amounts belong to the ledger the new one is made from.
    const Ledger& current = form_.openLedger.AsItStands();
    if (auto made = CreateNextYearLedger(current, form_.FolderPath(), name, nextYear); !made) {
        form_.ShowError(Q(made.error().message));
        return;
    }
    const QString leap
        = IsLeapYear(nextYear) ? QStringLiteral("うるう年です") : QStringLiteral("うるう年ではありません");
    const Answer open = form_.boxes.Show(&form_,
        QStringLiteral("来年の帳簿「%1」を作りました（%2年、%3）。\r\n今すぐ開きますか？")
            .arg(Q(name), QString::number(nextYear), leap),
        QStringLiteral("来年の帳簿"), Buttons::YesNo, Icon::Question);
    if (open != Answer::Yes || !form_.openLedger.OfferToSave(OpenLedger::Asking::Replacing)) {
        return;
    }
    const std::string previous = form_.openLedger.LoadName;
    form_.openLedger.LoadName = name;
    if (!form_.LoadLedger()) {
        form_.openLedger.LoadName = previous;
    }
}
