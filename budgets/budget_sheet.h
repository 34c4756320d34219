// What the tabs of the window "予算と収入" share: the budgets and incomes as
// read from the side file and edited since, the budget table's item rows,
// whether what was read can be used, and how the tabs show a day and an
// amount. The window owns the sheet; each tab edits it and tells the window
// when it stored a change or refused one.
#pragma once

#include "budget.h"
#include "income.h"

#include <QString>
#include <string>
#include <vector>

class Form1;

struct BudgetSheet {
    Budgets budgets;
    YearIncomes incomes;
    std::vector<std::string> rowItems; // the budget table's item rows, by name
    bool usable = true;
};

// The day the tabs count from: the day view's day, else today.
DayOfYear BudgetShownDay(const Form1& form);

// An amount as the tabs show it: whole amounts without decimals, followed by
// the ledger's currency word.
QString BudgetAmount(const Ledger& ledger, double amount);
