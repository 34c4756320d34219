// The household's income, which the ledger's two files do not hold: a short
// list per month, and what each month leaves when its spending is taken off.
#pragma once

#include "ledger.h"
#include "shown_day.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

inline constexpr std::size_t MaxIncomesPerMonth = 50;

struct Income {
    int day = 1;
    std::string name; // 給料, 賞与, その他
    double amount = 0;
};

using YearIncomes = std::array<std::vector<Income>, 12>; // January first

// Whether one more income fits in the month's list.
bool CanAddIncome(const std::vector<Income>& month);

struct BalanceLine {
    std::optional<double> income; // none for a month without income
    double spending = 0; // the month's all-money sum, as the month totals show it
    std::optional<double> balance; // 収支 = 収入 - 支出, where there is income
    double running = 0; // the year's 収支 so far, every month's spending counted
};

struct YearBalance {
    std::array<BalanceLine, 12> months;
    BalanceLine year;
};

YearBalance BalanceOf(const Ledger& ledger, const ShownDayModel& view, const YearIncomes& incomes);
