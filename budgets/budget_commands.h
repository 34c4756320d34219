// The command "予算と収入…" of the "集計" menu, after "印刷…" behind a
// separator of its own: enabled while a ledger is loaded or set up, and
// disabled, saying why, while the side file cannot be written. It shows the
// one budget window, which follows the ledger.
#pragma once

#include "budget_window.h"
#include "form1.h"

#include <QObject>
#include <QPointer>

class BudgetCommands : public QObject {
    Q_OBJECT
public:
    explicit BudgetCommands(Form1& form);

    void menuBudgets_Click();

    QAction* menuBudgets = nullptr; // "予算と収入…"
    QPointer<BudgetWindow> window;

private:
    Form1& form_;
};
