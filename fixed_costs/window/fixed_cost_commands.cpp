/*
 * Wires the menu command to the template window it shows through ShowBeside, hands that window to
 * ReloadWithLedger and sets up the offer watch.
 */
#include "fixed_cost_commands.h"

#include "beside_window.h"

#include <QAction>

FixedCostCommands::FixedCostCommands(Form1& form)
    : QObject(&form)
    , offers(new OfferWatch(form))
    , form_(form)
{
    menuFixedCosts = form.AttachSideFileCommand(Form1::AttachPoint::SettingsEnd, QStringLiteral("固定費…"));
    connect(menuFixedCosts, &QAction::triggered, this, &FixedCostCommands::menuFixedCosts_Click);
    ReloadWithLedger(form, *this, window);
}

void FixedCostCommands::menuFixedCosts_Click()
{
    ShowBeside(form_, window);
}
