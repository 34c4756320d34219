/*
 * Walks the statement's rows beside their plans and check marks, matched by index, and puts the
 * checked incomes of the year into the month lists. A row ends up in the outcome as imported or as
 * refused for lack of room, or is passed over without a word.
 */
#include "income_import.h"

namespace {

// The bank's own words for who paid; the kind of transfer where the row
// names no one.
std::string IncomeName(const StatementRow& row)
{
    if (!row.store.empty())
        return row.store;
    return row.kind.empty() ? std::string("入金") : row.kind;
}

} // namespace

IncomeOutcome AddIncomes(YearIncomes& incomes, const Ledger& ledger, int year, const Statement& statement,
    const std::vector<RowPlan>& plans, const std::vector<bool>& checked)
{
    IncomeOutcome outcome;
    // Stops at the shortest of the three lists, so no index runs past an end.
    for (std::size_t i = 0; i < statement.rows.size() && i < plans.size() && i < checked.size(); ++i) {
        const StatementRow& row = statement.rows[i];
        const unsigned month { row.date.month() };
        const unsigned day { row.date.day() };
        if (!checked[i] || !row.income || static_cast<int>(row.date.year()) != year
            || static_cast<int>(day) > MonthLength(ledger, static_cast<int>(month)))
            continue;
        // Months count from 1 and the lists from 0: May is incomes[4].
        std::vector<Income>& list = incomes[month - 1];
        // Asked anew for each row, since earlier rows of this loop may have filled the list.
        if (!CanAddIncome(list)) {
            outcome.refusedLines.push_back(row.line);
            continue;
        }
        list.push_back({ static_cast<int>(day), IncomeName(row), static_cast<double>(row.amount) });
        // An income has no item, so the record gets an empty one; the key is what recognises the
        // row later.
        outcome.imported.push_back({ plans[i].key, row.date, std::string(), row.amount });
    }
    return outcome;
}
