#include "fixed_cost_commands.h"

#include "window_place.h"

#include <QAction>

FixedCostCommands::FixedCostCommands(Form1& form)
    : QObject(&form)
    , offers(new OfferWatch(form))
    , form_(form)
{
    menuFixedCosts = form.AttachSideFileCommand(Form1::AttachPoint::SettingsEnd, QStringLiteral("固定費…"));
    connect(menuFixedCosts, &QAction::triggered, this, &FixedCostCommands::menuFixedCosts_Click);
    connect(&form, &Form1::ledgerChanged, this, [this] {
        if (window) {
            window->Reload();
        }
    });
}

void FixedCostCommands::menuFixedCosts_Click()
{
    if (!window) {
        window = new FixedCostWindow(form_);
        PlaceBeside(*window, form_);
    } else {
        window->Reload();
    }
    window->show();
    window->raise();
    window->activateWindow();
}
