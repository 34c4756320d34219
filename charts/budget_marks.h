// What the charts show of the budgets and incomes the side file holds: the
// income of each month as a line over the year's bars, the all-money budget
// of each month as a dashed line, and beside each item of a donut its budget
// and what is left of it. Budgets or incomes that cannot be read add nothing.
#pragma once

#include "ledger.h"

#include <QChart>
#include <QString>
#include <QStringList>

// Adds the lines to a year chart of twelve bars; returns the highest amount
// they reach (0 without any), for the amount axis.
double AddBudgetAndIncomeLines(QChart* chart, const Ledger& ledger);

// "予算 40,000円" and "残り 8,000円" for the item's budget of period p
// (1..12), less the amount the donut shows; empty without a budget.
QStringList BudgetNote(const Ledger& ledger, const QString& item, int period, double amount);
