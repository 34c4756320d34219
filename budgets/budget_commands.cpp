#include "budget_commands.h"

#include "side_file.h"

#include <QAction>

BudgetCommands::BudgetCommands(Form1& form)
    : QObject(&form)
    , form_(form)
{
    haihunBudgets = form.AttachSeparator(Form1::AttachPoint::TotalsEnd);
    menuBudgets = new QAction(QStringLiteral("予算と収入…"), this);
    form.Attach(Form1::AttachPoint::TotalsEnd, menuBudgets);
    connect(menuBudgets, &QAction::triggered, this, &BudgetCommands::menuBudgets_Click);
    // "指定日集計" is enabled exactly while a ledger is loaded or set up.
    connect(form.menu9, &QAction::changed, this, &BudgetCommands::FollowLedger);
    connect(&form, &Form1::totalsMenuOpening, this, &BudgetCommands::FollowLedger);
    connect(&form, &Form1::ledgerChanged, this, [this] {
        FollowLedger();
        if (window) {
            window->Reload();
        }
    });
    FollowLedger();
}

void BudgetCommands::FollowLedger()
{
    const auto writable = SideFileWritable(form_.ledger);
    const QString why = writable ? QString() : QString::fromStdString(writable.error());
    menuBudgets->setEnabled(form_.menu9->isEnabled() && writable.has_value());
    menuBudgets->setToolTip(why);
    menuBudgets->setStatusTip(why);
}

void BudgetCommands::menuBudgets_Click()
{
    // The amounts just typed count in what is left.
    form_.openLedger.AsItStands();
    if (!window) {
        window = new BudgetWindow(form_);
    } else {
        window->Reload();
    }
    window->show();
    window->raise();
    window->activateWindow();
}
