// The budgets and the incomes as the side file keeps them, items named by
// their names. Under "budgets":
//
//     { "period": "month" | "closing_day",
//       "all": { "every_month": 200000 },
//       "items": [ { "item": "食費", "every_month": 40000 },
//                  { "item": "娯楽", "months": [ 5000, null, ... twelve ] } ] }
//
// and under "income": { "months": { "5": [ { "day": 25, "name": "給料",
// "amount": 300000 } ] } }, months without income left out. A budget left
// out is no budget. Members this program does not know are kept.
#pragma once

#include "budget.h"
#include "income.h"
#include "ledger.h"

#include <nlohmann/json.hpp>

#include <expected>
#include <string>

inline constexpr const char* BudgetsMember = "budgets";
inline constexpr const char* IncomeMember = "income";

nlohmann::json EncodeBudgets(const Budgets& budgets, nlohmann::json kept = nlohmann::json::object());
// Null is a ledger without budgets; any other shape than the one above is
// refused with the reason.
std::expected<Budgets, std::string> DecodeBudgets(const nlohmann::json& value);

nlohmann::json EncodeIncomes(const YearIncomes& incomes, nlohmann::json kept = nlohmann::json::object());
std::expected<YearIncomes, std::string> DecodeIncomes(const nlohmann::json& value);

// The ledger's budgets and incomes, read from and stored into its side data;
// storing marks the side file changed, or says why it cannot be written.
std::expected<Budgets, std::string> BudgetsOf(const Ledger& ledger);
std::expected<YearIncomes, std::string> IncomesOf(const Ledger& ledger);
std::expected<void, std::string> StoreBudgets(Ledger& ledger, const Budgets& budgets);
std::expected<void, std::string> StoreIncomes(Ledger& ledger, const YearIncomes& incomes);
