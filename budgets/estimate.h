// Budgets estimated from another ledger, last year's as a rule: each item's
// average over the months of that ledger that hold any entry at all, items
// matched by name, rounded up to a multiple of 100. The user sees the figures
// before they are kept.
#pragma once

#include "budget.h"
#include "ledger.h"

#include <optional>

// A figure rounded up to the next multiple of 100; nothing below 0.
double RoundUpToHundred(double amount);

struct Estimate {
    std::vector<ItemBudget> items; // this ledger's items that the other one spent on
    std::optional<double> allMoney;
};

Estimate EstimateFrom(const Ledger& ledger, const Ledger& other);
