#include "budget_commands.h"

#include "window_place.h"

#include <QAction>

BudgetCommands::BudgetCommands(Form1& form)
    : QObject(&form)
    , form_(form)
{
    menuBudgets = form.AttachSideFileCommand(Form1::AttachPoint::TotalsEnd, QStringLiteral("予算と収入…"));
    connect(menuBudgets, &QAction::triggered, this, &BudgetCommands::menuBudgets_Click);
    connect(&form, &Form1::ledgerChanged, this, [this] {
        if (window) {
            window->Reload();
        }
    });
}

void BudgetCommands::menuBudgets_Click()
{
    // The amounts just typed count in what is left.
    form_.openLedger.AsItStands();
    if (!window) {
        window = new BudgetWindow(form_);
        PlaceBeside(*window, form_);
    } else {
        window->Reload();
    }
    window->show();
    window->raise();
    window->activateWindow();
}
