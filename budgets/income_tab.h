// The tab "収入" of the window "予算と収入": the chosen month's incomes, and
// for every month and the year what came in, what went out and what is left.
#pragma once

#include "budget_sheet.h"

#include <QComboBox>
#include <QPushButton>
#include <QTableWidget>
#include <QWidget>

class Form1;

class IncomeTab : public QWidget {
    Q_OBJECT
public:
    IncomeTab(Form1& form, BudgetSheet& sheet);

    // Shows the chosen month's incomes and every month's balance.
    void Show();

    enum IncomeColumn { IncomeDay, IncomeName, IncomeAmount };

    QComboBox* incomeMonth = nullptr;
    QTableWidget* incomeTable = nullptr;
    QPushButton* addIncome = nullptr;
    QPushButton* removeIncome = nullptr;
    QTableWidget* balanceTable = nullptr; // the months, then the year

    void AddIncome_Click();
    void RemoveIncome_Click();

signals:
    // The incomes were stored in the side file: every tab shows them again.
    void stored();
    // A change was refused, or could not be stored, for the reason given.
    void refused(const std::string& why);

private:
    void ShowIncomes();
    void ShowBalance();
    void IncomeCellChanged(int row, int column);
    void StoreIncomesNow();

    Form1& form_;
    BudgetSheet& sheet_;
    bool filling_ = false;
};
