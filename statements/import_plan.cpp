#include "import_plan.h"

#include "entry_row.h"

#include <algorithm>
#include <map>
#include <tuple>

using namespace std::chrono;

namespace {

std::string IsoDate(year_month_day date)
{
    const auto two = [](unsigned n) { return std::string(n < 10 ? "0" : "") + std::to_string(n); };
    return std::to_string(static_cast<int>(date.year())) + "-" + two(unsigned { date.month() }) + "-"
        + two(unsigned { date.day() });
}

int Month(year_month_day date)
{
    return static_cast<int>(unsigned { date.month() });
}

int Day(year_month_day date)
{
    return static_cast<int>(unsigned { date.day() });
}

// The first row of the day with this item and amount, when there are more of
// them than the import record put there.
int UnrecordedLikeEntry(const Ledger& ledger, const StatementRow& row, Byte item, std::string_view itemName,
    const std::vector<ImportedRow>& record)
{
    const auto& items = ledger.EntryItem[Month(row.date)][Day(row.date)];
    const auto& amounts = ledger.EntryAmount[Month(row.date)][Day(row.date)];
    const Single amount = static_cast<Single>(row.amount);
    int first = 0;
    int like = 0;
    for (int r = 1; r < RowSlots; ++r) {
        if (items[r] == item && amounts[r] == amount) {
            first = first == 0 ? r : first;
            ++like;
        }
    }
    const auto recorded = std::ranges::count_if(record, [&](const ImportedRow& imported) {
        return imported.date == row.date && imported.item == itemName && imported.amount == row.amount;
    });
    return like > recorded ? first : 0;
}

bool OnAShownDay(const Ledger& ledger, int year, year_month_day date)
{
    return static_cast<int>(date.year()) == year && Day(date) <= MonthLength(ledger, Month(date));
}

} // namespace

std::string_view StateWord(RowState state)
{
    switch (state) {
    case RowState::Add:
        return "追加";
    case RowState::Imported:
        return "取り込み済み";
    case RowState::SuspectedDuplicate:
        return "重複の疑い";
    case RowState::Income:
        return "入金";
    case RowState::OtherYear:
        return "別の年";
    case RowState::NoItem:
        return "項目なし";
    }
    return "";
}

std::string_view LayoutKeyName(Layout layout)
{
    switch (layout) {
    case Layout::RakutenCard:
        return "rakuten";
    case Layout::SmbcCard:
        return "smbc";
    case Layout::ViewCard:
        return "view";
    case Layout::PayPayCard:
        return "paypay";
    case Layout::MufgBank:
        return "mufg";
    case Layout::SbiNetBank:
        return "sbi";
    case Layout::JapanPostBank:
        return "yucho";
    case Layout::Mapped:
        return "mapped";
    }
    return "";
}

std::vector<std::string> ImportKeys(const Statement& statement)
{
    const std::string layout { LayoutKeyName(statement.layout) };
    std::map<std::string, int> seen;
    std::vector<std::string> keys;
    for (const StatementRow& row : statement.rows) {
        if (!row.rowId.empty()) {
            keys.push_back(layout + "\tid\t" + row.rowId);
            continue;
        }
        const std::string like = layout + "\t" + IsoDate(row.date) + "\t" + FoldStoreName(row.store) + "\t"
            + (row.income ? "+" : "") + std::to_string(row.amount);
        keys.push_back(like + "\t" + std::to_string(++seen[like]));
    }
    return keys;
}

RowPlan PlanRow(const StatementRow& row, std::string key, std::string item, const Ledger& ledger, int year,
    const std::vector<ImportedRow>& record)
{
    RowPlan plan { RowState::Add, std::move(key), std::move(item), 0 };
    const auto code = ItemCode(ledger, plan.item);
    if (static_cast<int>(row.date.year()) != year)
        plan.state = RowState::OtherYear;
    else if (std::ranges::any_of(record, [&](const ImportedRow& r) { return r.key == plan.key; }))
        plan.state = RowState::Imported;
    else if (row.income)
        plan.state = RowState::Income;
    else if (!code)
        plan.state = RowState::NoItem;
    else if ((plan.duplicateRow = UnrecordedLikeEntry(ledger, row, *code, plan.item, record)) != 0)
        plan.state = RowState::SuspectedDuplicate;
    return plan;
}

std::vector<RowPlan> PlanImport(const Statement& statement, const Ledger& ledger, int year, StoreRules& rules,
    const std::vector<ImportedRow>& record)
{
    const std::vector<std::string> keys = ImportKeys(statement);
    std::vector<RowPlan> plans;
    for (std::size_t i = 0; i < statement.rows.size(); ++i) {
        const StatementRow& row = statement.rows[i];
        const auto rule = row.income ? std::nullopt : rules.FirstMatch(row.store);
        std::string item = rule ? rules.Rules()[*rule].item : std::string {};
        plans.push_back(PlanRow(row, keys[i], std::move(item), ledger, year, record));
    }
    return plans;
}

bool CheckedAtFirst(RowState state)
{
    return state == RowState::Add;
}

ImportOutcome ImportRows(Ledger& ledger, int year, const Statement& statement, const std::vector<RowPlan>& plans,
    const std::vector<bool>& checked)
{
    ImportOutcome outcome;
    for (std::size_t i = 0; i < statement.rows.size() && i < plans.size() && i < checked.size(); ++i) {
        const StatementRow& row = statement.rows[i];
        const RowPlan& plan = plans[i];
        const auto code = ItemCode(ledger, plan.item);
        if (!checked[i] || !code || row.income || !OnAShownDay(ledger, year, row.date))
            continue;
        if (WriteEntry(ledger, Month(row.date), Day(row.date), *code, static_cast<Single>(row.amount)))
            outcome.imported.push_back({ plan.key, row.date, plan.item, row.amount });
        else
            outcome.refusedLines.push_back(row.line);
    }
    return outcome;
}
