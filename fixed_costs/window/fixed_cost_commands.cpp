#include "fixed_cost_commands.h"

#include "side_file.h"

#include <QAction>
#include <QMenu>

FixedCostCommands::FixedCostCommands(Form1& form)
    : QObject(&form)
    , form_(form)
{
    haihunFixedCosts = form.AttachSeparator(Form1::AttachPoint::SettingsEnd);
    menuFixedCosts = new QAction(QStringLiteral("固定費…"), this);
    form.Attach(Form1::AttachPoint::SettingsEnd, menuFixedCosts);
    connect(menuFixedCosts, &QAction::triggered, this, &FixedCostCommands::menuFixedCosts_Click);
    // "指定日集計" is enabled exactly while a ledger is loaded or set up.
    connect(form.menu9, &QAction::changed, this, &FixedCostCommands::FollowLedger);
    connect(form.menu01, &QMenu::aboutToShow, this, &FixedCostCommands::FollowLedger);
    connect(&form, &Form1::ledgerChanged, this, [this] {
        FollowLedger();
        if (window) {
            window->Reload();
        }
    });
    FollowLedger();
}

void FixedCostCommands::FollowLedger()
{
    const auto writable = SideFileWritable(form_.ledger);
    const QString why = writable ? QString() : QString::fromStdString(writable.error());
    menuFixedCosts->setEnabled(form_.menu9->isEnabled() && writable.has_value());
    menuFixedCosts->setToolTip(why);
    menuFixedCosts->setStatusTip(why);
}

void FixedCostCommands::menuFixedCosts_Click()
{
    if (!window) {
        window = new FixedCostWindow(form_);
    } else {
        window->Reload();
    }
    window->show();
    window->raise();
    window->activateWindow();
}
