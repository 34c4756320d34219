/*
 * Adds the command to the form's menu and, on a click, has the open ledger take in what was just
 * typed before the budget window is shown.
 */
#include "budget_commands.h"

#include "beside_window.h"

#include <QAction>

BudgetCommands::BudgetCommands(Form1& form)
    : QObject(&form)
    , form_(form)
{
    menuBudgets = form.AttachSideFileCommand(Form1::AttachPoint::TotalsEnd, QStringLiteral("予算と収入…"));
    connect(menuBudgets, &QAction::triggered, this, &BudgetCommands::menuBudgets_Click);
    ReloadWithLedger(form, *this, window);
}

void BudgetCommands::menuBudgets_Click()
{
    // The amounts just typed count in what is left.
    form_.openLedger.AsItStands();
    ShowBeside(form_, window);
}
