#include "store_rule_commands.h"

#include "window_place.h"

#include <QAction>

StoreRuleCommands::StoreRuleCommands(Form1& form)
    : QObject(&form)
    , form_(form)
{
    menuStoreRules = form.AttachSideFileCommand(
        Form1::AttachPoint::SettingsEnd, QStringLiteral("明細の振り分け…"), Form1::Separator::Shared);
    connect(menuStoreRules, &QAction::triggered, this, &StoreRuleCommands::menuStoreRules_Click);
    connect(&form, &Form1::ledgerChanged, this, [this] {
        if (window) {
            window->Reload();
        }
    });
}

void StoreRuleCommands::menuStoreRules_Click()
{
    if (!window) {
        window = new StoreRuleWindow(form_);
        PlaceBeside(*window, form_);
    } else {
        window->Reload();
    }
    window->show();
    window->raise();
    window->activateWindow();
}
