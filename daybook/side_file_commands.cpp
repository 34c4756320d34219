/*
 * Builds menu commands that write the side file and keeps each one's enabled state in step with a
 * ledger command. AttachSideFileCommand places the action, then subscribes it to the signals after
 * which that state may differ. FollowSideFile works the state out afresh each time, so no signal
 * has to say what changed.
 */
#include "form1.h"

#include "side_file.h"

namespace {

void FollowSideFile(QAction& command, const QAction& ledgerCommand, const Ledger& ledger)
{
    const auto writable = SideFileWritable(ledger);
    // An empty text clears the reason left from an earlier failure.
    const QString why = writable ? QString() : QString::fromStdString(writable.error());
    command.setEnabled(ledgerCommand.isEnabled() && writable.has_value());
    command.setToolTip(why);
    command.setStatusTip(why);
}

} // namespace

QAction* Form1::AttachSideFileCommand(AttachPoint where, const QString& caption, Separator separator)
{
    const bool inMainMenu = where == AttachPoint::AfterSave || where == AttachPoint::Exchange;
    if (where != AttachPoint::Exchange && separator == Separator::Own) {
        AttachSeparator(where);
    }
    auto* command = new QAction(caption, this);
    Attach(where, command);
    const QAction* ledgerCommand = inMainMenu ? menu3 : menu9;
    const auto follow = [this, command, ledgerCommand] { FollowSideFile(*command, *ledgerCommand, ledger); };
    const auto followOnceRead = [this, command, follow] {
        // Until the side file is read the command stays off; sideFileRead calls follow directly to
        // end that wait.
        if (ledger.Side.Pending()) {
            command->setEnabled(false);
        } else {
            follow();
        }
    };
    connect(ledgerCommand, &QAction::changed, command, followOnceRead);
    connect(this, &Form1::ledgerChanged, command, followOnceRead);
    connect(this, &Form1::sideFileRead, command, follow);
    // The side file can turn unreadable after the ledger was loaded.
    if (inMainMenu) {
        connect(this, &Form1::mainMenuOpening, command, follow);
    } else if (where == AttachPoint::TotalsEnd) {
        connect(this, &Form1::totalsMenuOpening, command, follow);
    } else {
        connect(menu01, &QMenu::aboutToShow, command, follow);
    }
    // Sets the first state, since the connections act only on later signals.
    followOnceRead();
    return command;
}
