/*
 * Works out what each month and the year leave, carrying one running sum from January to December.
 * The year's line is filled from the totals after the loop.
 */
#include "income.h"

#include "period_sums.h"

bool CanAddIncome(const std::vector<Income>& month)
{
    return month.size() < MaxIncomesPerMonth;
}

YearBalance BalanceOf(const Ledger& ledger, const ShownDayModel& view, const YearIncomes& incomes)
{
    YearBalance balance;
    double running = 0;
    double yearIncome = 0;
    double yearSpending = 0;
    bool anyIncome = false;
    for (int m = 1; m <= 12; ++m) {
        const std::vector<Income>& list = incomes[static_cast<std::size_t>(m - 1)];
        BalanceLine& line = balance.months[static_cast<std::size_t>(m - 1)];
        line.spending = SumPeriod(ledger, view, m, PeriodKind::Month).grandTotal;
        double income = 0;
        for (const Income& i : list)
            income += i.amount;
        // A listed income of 0 still counts as income. A month with an empty list gets no balance,
        // yet its spending lowers the running sum: 50000 after January and 20000 spent in February
        // leave 30000.
        if (!list.empty()) {
            line.income = income;
            line.balance = income - line.spending;
            anyIncome = true;
        }
        running += income - line.spending;
        line.running = running;
        yearIncome += income;
        yearSpending += line.spending;
    }
    balance.year.spending = yearSpending;
    balance.year.running = running;
    if (anyIncome) {
        balance.year.income = yearIncome;
        balance.year.balance = yearIncome - yearSpending;
    }
    return balance;
}
