/*
 * Widens a finished month table with budget figures, cell by cell: the existing texts are copied
 * as they stand and the budget and the remainder are put after each. Rows are matched by position,
 * not by label. Row 0 is the header, row r belongs to item r - 1 of ItemList, the last row is the
 * totals, and a row between the items and the totals has no budget. The table therefore has to
 * arrive in the order MonthTableRows builds, with 14 cells in each row.
 */
#include "csv_budgets.h"

#include "numbers.h"
#include "period_sums.h"

#include <algorithm>

namespace {

constexpr int AllRows = RowSlots - 1;

// The budget of each month of a row, and what each month's period used.
struct RowBudget {
    const Budget* budget = nullptr;
    std::array<double, 12> used {};
};

// Keeps "no budget" apart from a budget of zero: an absent amount gives an empty cell, while 0
// still goes through AmountText.
std::string Figure(std::optional<double> amount)
{
    return amount ? AmountText(static_cast<Single>(*amount)) : std::string();
}

RowBudget BudgetOfRow(const Ledger& ledger, const Budgets& budgets, std::size_t row, std::size_t lastRow)
{
    RowBudget found;
    const bool allMoney = row == lastRow;
    if (!allMoney) {
        // With 3 items and a row for amounts without one, the table has rows 1 to 3, then 4, then
        // the totals in 5. Row 4 exceeds the item count and leaves here with a null budget, which
        // later turns into empty cells.
        if (row > ledger.ItemList.size() || row > MaxItems) {
            return found; // the row of amounts without an item
        }
        const std::string& name = ledger.ItemList[row - 1];
        const auto item = std::ranges::find(budgets.items, name, &ItemBudget::item);
        if (item == budgets.items.end()) {
            return found;
        }
        found.budget = &item->budget;
    } else {
        found.budget = &budgets.allMoney;
    }
    // The use is summed afresh over the budget's own periods, so with a closing day it can differ
    // from the month cell printed beside it.
    for (int m = 1; m <= 12; ++m) {
        const PeriodSums sums = SumRanges(ledger, BudgetPeriodDays(ledger, m, budgets.period), AllRows);
        found.used[static_cast<std::size_t>(m - 1)] = allMoney ? sums.grandTotal : ShownAmount(sums.totals[row]);
    }
    return found;
}

} // namespace

std::vector<CsvRow> WithBudgetColumns(const std::vector<CsvRow>& table, const Ledger& ledger, const Budgets& budgets)
{
    std::vector<CsvRow> rows;
    CsvRow header { table[0][0] };
    for (int m = 1; m <= 12; ++m) {
        header.push_back(table[0][static_cast<std::size_t>(m)]);
        header.push_back(std::to_string(m) + "月予算");
        header.push_back(std::to_string(m) + "月残り");
    }
    header.insert(header.end(), { table[0][13], "予算", "残り" });
    rows.push_back(std::move(header));
    for (std::size_t r = 1; r < table.size(); ++r) {
        const RowBudget budget = BudgetOfRow(ledger, budgets, r, table.size() - 1);
        CsvRow row { table[r][0] };
        std::optional<double> year;
        double yearUsed = 0;
        for (int m = 1; m <= 12; ++m) {
            const std::optional<double> amount = budget.budget ? budget.budget->Of(m) : std::nullopt;
            const double used = budget.used[static_cast<std::size_t>(m - 1)];
            row.push_back(table[r][static_cast<std::size_t>(m)]);
            row.push_back(Figure(amount));
            row.push_back(Figure(amount ? std::optional(*amount - used) : std::nullopt));
            // Months without a budget stay out of both sums. With budgets of 100 in January and
            // 200 in March, and 80 and 50 used, the year shows 300 and 170 left, whatever February
            // used.
            if (amount) {
                year = year.value_or(0) + *amount;
                yearUsed += used;
            }
        }
        row.insert(
            row.end(), { table[r][13], Figure(year), Figure(year ? std::optional(*year - yearUsed) : std::nullopt) });
        rows.push_back(std::move(row));
    }
    return rows;
}
