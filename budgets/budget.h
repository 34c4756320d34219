// What the user budgets: per item of the ledger's list, named, an amount per
// month, the same every month or set month by month, and one for all money.
// An empty budget is no budget, never 0: 0 is a budget of nothing.
#pragma once

#include "budget_period.h"
#include "ledger.h"
#include "shown_day.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct Budget {
    std::optional<double> everyMonth;
    bool byMonth = false; // "月ごとに変える"
    std::array<std::optional<double>, 12> months {}; // January first

    // The budget of month (1..12).
    std::optional<double> Of(int month) const;
};

struct ItemBudget {
    std::string item; // the item's name
    Budget budget;
};

struct Budgets {
    std::vector<ItemBudget> items;
    Budget allMoney;
    BudgetPeriodKind period = BudgetPeriodKind::Month; // "〆日で区切る"
};

// Whether the budget's item still stands in the ledger's list; one that
// does not is shown greyed until it is removed or given another item.
bool ItemExists(const Ledger& ledger, const ItemBudget& budget);

// The items of the list that have no budget, in the list's order: the ones a
// budget whose item is gone can be given, as no item carries two budgets.
std::vector<std::string> ItemsWithoutBudget(const Ledger& ledger, const Budgets& budgets);

// How a bar shows what was used of a budget.
enum class BarColour { Green, Yellow, Red, Grey };

// Under 80 % used green, from 80 % yellow, over 100 % red; no budget grey.
BarColour BarColourOf(std::optional<double> budget, double used);

struct LeftLine {
    std::optional<double> budget;
    double used = 0; // refunds reduce it
    std::optional<double> left; // budget - used - planned
    // 残り for each day left, rounded down to whole yen; all of it on the
    // period's last day, 0 when nothing is left, none for a past period or
    // without a budget.
    std::optional<long long> perDay;
    // 予定: the fixed costs of the period not yet confirmed, which will be used.
    double planned = 0;
};

LeftLine LeftOf(std::optional<double> budget, double used, int daysLeft, double planned = 0);

struct LeftTable {
    std::vector<LeftLine> items; // in the order of the budgets' items
    LeftLine allMoney;
};

// 予算, 使った, 予定, 残り and 1日あたり of the period for each budgeted item and
// for all money, with the day shown counting as a day left. Items are summed
// as the totals views sum them; all money is the sum of the day totals,
// amounts without an item included. Only entries in the rows the view shows
// count. planned holds what the period's open fixed costs bring per item
// name; all money plans all of them.
LeftTable LeftThisPeriod(const Ledger& ledger, const ShownDayModel& view, const Budgets& budgets, int period,
    DayOfYear shown, const std::map<std::string, double>& planned = {});
