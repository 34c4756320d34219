/*
 * Turns budgets and incomes into JSON and back. Encoding starts from what was stored before and
 * replaces the known members, so that unknown ones beside them survive. Decoding checks each shape
 * before reading it and stops at the first thing it cannot use, returning the reason instead of a
 * partial result. The Store functions hand the stored member to the encoder and store null when
 * nothing is left to keep.
 */
#include "budget_json.h"

#include "goal_sentence.h"
#include "side_members.h"

using nlohmann::json;

namespace {

bool IsAmount(const json& value)
{
    return value.is_number() && value.get<double>() >= 0;
}

json EncodeBudget(const Budget& budget, json out)
{
    // Both go before either is written again; otherwise an amount the user emptied would come back
    // from the stored object.
    out.erase("every_month");
    out.erase("months");
    if (budget.everyMonth) {
        out["every_month"] = *budget.everyMonth;
    }
    // byMonth has no member of its own: the presence of "months" stands for it. While it is off,
    // the month amounts are not written.
    if (budget.byMonth) {
        json months = json::array();
        for (const auto& amount : budget.months) {
            // An empty month is written as null to keep its place, as DecodeBudget takes only
            // arrays of twelve.
            months.push_back(amount ? json(*amount) : json());
        }
        out["months"] = months;
    }
    return out;
}

std::expected<Budget, std::string> DecodeBudget(const json& value, const std::string& where)
{
    if (!value.is_object()) {
        return std::unexpected(where + "の予算が読めません。");
    }
    Budget budget;
    if (const auto every = value.find("every_month"); every != value.end()) {
        // A null here is refused, unlike in the months below; having no monthly amount is told by
        // leaving the member out.
        if (!IsAmount(*every)) {
            return std::unexpected(where + "の予算の金額が読めません。");
        }
        budget.everyMonth = every->get<double>();
    }
    if (const auto months = value.find("months"); months != value.end()) {
        if (!months->is_array() || months->size() != 12) {
            return std::unexpected(where + "の月ごとの予算が読めません。");
        }
        budget.byMonth = true;
        for (std::size_t m = 0; m < 12; ++m) {
            const json& amount = (*months)[m];
            if (!amount.is_null() && !IsAmount(amount)) {
                return std::unexpected(where + "の月ごとの予算が読めません。");
            }
            if (!amount.is_null()) {
                budget.months[m] = amount.get<double>();
            }
        }
    }
    return budget;
}

bool HoldsBudget(const Budget& budget)
{
    return budget.everyMonth || budget.byMonth;
}

// The item's stored object, so that what a newer version added to it stays.
json KeptItem(const json& kept, const std::string& item)
{
    // Items are matched by name, so a budget moved to an item that had none starts from an empty
    // object.
    if (const auto items = kept.find("items"); items != kept.end() && items->is_array()) {
        for (const json& stored : *items) {
            if (stored.is_object() && stored.value("item", json()) == json(item)) {
                return stored;
            }
        }
    }
    return json::object();
}

std::expected<Income, std::string> DecodeIncome(const json& value, int month)
{
    const std::string where = std::to_string(month) + "月の収入";
    // The tests run in this order because reading an absent key of a const object with [] is
    // undefined. A day of 25.0 is refused, as only integers pass; the name may be left out and is
    // then empty.
    if (!value.is_object() || !value.contains("day") || !value["day"].is_number_integer() || !value.contains("amount")
        || !value["amount"].is_number() || (value.contains("name") && !value["name"].is_string())) {
        return std::unexpected(where + "が読めません。");
    }
    Income income { value["day"].get<int>(), value.value("name", std::string()), value["amount"].get<double>() };
    if (income.day < 1 || income.day > 31) {
        return std::unexpected(where + "の日付が読めません。");
    }
    return income;
}

} // namespace

json EncodeBudgets(const Budgets& budgets, json kept)
{
    if (!kept.is_object()) {
        kept = json::object();
    }
    // Old items are looked up in kept while out is filled. The list is built anew, so an item
    // whose budget is gone drops out of it.
    json out = kept;
    out["period"] = budgets.period == BudgetPeriodKind::ClosingDay ? "closing_day" : "month";
    out["all"] = EncodeBudget(budgets.allMoney, kept.value("all", json::object()));
    json items = json::array();
    for (const ItemBudget& item : budgets.items) {
        if (!HoldsBudget(item.budget)) {
            continue;
        }
        json stored = EncodeBudget(item.budget, KeptItem(kept, item.item));
        stored["item"] = item.item;
        items.push_back(stored);
    }
    out["items"] = items;
    return out;
}

std::expected<Budgets, std::string> DecodeBudgets(const json& value)
{
    Budgets budgets;
    if (value.is_null()) {
        return budgets;
    }
    if (!value.is_object()) {
        return std::unexpected(std::string("予算が読めません。"));
    }
    // A missing period means the calendar month. Comparing as JSON also refuses a period that is
    // not a string, without throwing.
    const json period = value.value("period", json("month"));
    if (period != json("month") && period != json("closing_day")) {
        return std::unexpected(std::string("予算の期間が読めません。"));
    }
    budgets.period = period == json("closing_day") ? BudgetPeriodKind::ClosingDay : BudgetPeriodKind::Month;
    if (value.contains("all")) {
        auto all = DecodeBudget(value["all"], std::string(AllMoneyWord));
        if (!all) {
            return std::unexpected(all.error());
        }
        budgets.allMoney = *all;
    }
    const json items = value.value("items", json::array());
    if (!items.is_array()) {
        return std::unexpected(std::string("項目の予算が読めません。"));
    }
    for (const json& item : items) {
        if (!item.is_object() || !item.contains("item") || !item["item"].is_string()) {
            return std::unexpected(std::string("項目の予算が読めません。"));
        }
        const std::string name = item["item"].get<std::string>();
        // The amounts stand beside "item" in the same object, so the whole object is decoded as a
        // budget, with the name for the message.
        auto budget = DecodeBudget(item, name);
        if (!budget) {
            return std::unexpected(budget.error());
        }
        budgets.items.push_back({ name, *budget });
    }
    return budgets;
}

json EncodeIncomes(const YearIncomes& incomes, json kept)
{
    if (!kept.is_object()) {
        kept = json::object();
    }
    json months = json::object();
    for (std::size_t m = 0; m < 12; ++m) {
        if (incomes[m].empty()) {
            continue;
        }
        json list = json::array();
        for (const Income& income : incomes[m]) {
            list.push_back({ { "day", income.day }, { "name", income.name }, { "amount", income.amount } });
        }
        months[std::to_string(m + 1)] = list;
    }
    kept["months"] = months;
    return kept;
}

std::expected<YearIncomes, std::string> DecodeIncomes(const json& value)
{
    YearIncomes incomes;
    if (value.is_null()) {
        return incomes;
    }
    // A value that is not an object becomes null here and is refused by the next test, while an
    // object without "months" is a year without income.
    const json months = value.is_object() ? value.value("months", json::object()) : json();
    if (!months.is_object()) {
        return std::unexpected(std::string("収入が読めません。"));
    }
    for (int m = 1; m <= 12; ++m) {
        const auto list = months.find(std::to_string(m));
        if (list == months.end()) {
            continue;
        }
        if (!list->is_array() || list->size() > MaxIncomesPerMonth) {
            return std::unexpected(std::to_string(m) + "月の収入が読めません。");
        }
        for (const json& stored : *list) {
            auto income = DecodeIncome(stored, m);
            if (!income) {
                return std::unexpected(income.error());
            }
            incomes[static_cast<std::size_t>(m - 1)].push_back(*income);
        }
    }
    return incomes;
}

std::expected<Budgets, std::string> BudgetsOf(const Ledger& ledger)
{
    return DecodeBudgets(SideMember(ledger.Side, BudgetsMember));
}

std::expected<YearIncomes, std::string> IncomesOf(const Ledger& ledger)
{
    return DecodeIncomes(SideMember(ledger.Side, IncomeMember));
}

std::expected<void, std::string> StoreBudgets(Ledger& ledger, const Budgets& budgets)
{
    json value = EncodeBudgets(budgets, SideMember(ledger.Side, BudgetsMember));
    // A ledger whose budgets are all gone keeps no member, so that its side
    // file can go again.
    const bool empty
        = value["items"].empty() && value["all"].empty() && value.size() == 3 && value["period"] == json("month");
    // EncodeBudgets writes three members itself, so a fourth, unknown one keeps the member alive.
    // {"period": "month", "all": {}, "items": []} is stored as null, which DecodeBudgets reads as
    // no budgets; with "closing_day" it stays.
    return StoreSideMember(ledger, BudgetsMember, empty ? json() : value);
}

std::expected<void, std::string> StoreIncomes(Ledger& ledger, const YearIncomes& incomes)
{
    json value = EncodeIncomes(incomes, SideMember(ledger.Side, IncomeMember));
    // "months" is the one member EncodeIncomes writes itself, so a size of 1 means nothing unknown
    // would be lost.
    const bool empty = value["months"].empty() && value.size() == 1;
    return StoreSideMember(ledger, IncomeMember, empty ? json() : value);
}
