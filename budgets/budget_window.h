// The window "予算と収入": the budgets per item and for all money ("予算"),
// the incomes of each month and what each month leaves ("収入"), and what is
// left of the budgets in one period ("今月の残り"). Every change is stored in
// the ledger's side file at once, which marks it changed for the save. The
// window reads the sheet its tabs share and shows every tab again after each
// change a tab stored or refused.
#pragma once

#include "budget_sheet.h"
#include "budget_tab.h"
#include "form1.h"
#include "income_tab.h"
#include "left_tab.h"

#include <QLabel>
#include <QTabWidget>
#include <QWidget>

class BudgetWindow : public QWidget {
    Q_OBJECT
public:
    explicit BudgetWindow(Form1& form);

    // Reads the budgets and incomes from the ledger again and shows them.
    void Reload();

    QTabWidget* tabs = nullptr;
    QLabel* problem = nullptr; // why the stored budgets or incomes cannot be used
    BudgetTab* budgetTab = nullptr; // "予算"
    IncomeTab* incomeTab = nullptr; // "収入"
    LeftTab* leftTab = nullptr; // "今月の残り"

    // Asks which ledger of the folder to estimate from, offering one; none
    // cancels. Tests replace it.
    BudgetTab::ChooseLedger chooseOtherLedger;

private:
    void ShowStoreFailure(const std::string& why);

    Form1& form_;
    BudgetSheet sheet_;
};
