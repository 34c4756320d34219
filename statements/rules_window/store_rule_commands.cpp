/*
 * Adds the menu command and shows the rules window; ReloadWithLedger and ShowBeside both work on
 * the one QPointer, which turns null by itself when the window is deleted on closing.
 */
#include "store_rule_commands.h"

#include "beside_window.h"

#include <QAction>

StoreRuleCommands::StoreRuleCommands(Form1& form)
    : QObject(&form)
    , form_(form)
{
    menuStoreRules = form.AttachSideFileCommand(
        Form1::AttachPoint::SettingsEnd, QStringLiteral("明細の振り分け…"), Form1::Separator::Shared);
    connect(menuStoreRules, &QAction::triggered, this, &StoreRuleCommands::menuStoreRules_Click);
    ReloadWithLedger(form, *this, window);
}

void StoreRuleCommands::menuStoreRules_Click()
{
    ShowBeside(form_, window);
}
