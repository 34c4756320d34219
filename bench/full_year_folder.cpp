// Writes a working folder that opens a full-year ledger at start: every row
// of every day filled, a memo on every third day, and "M_sys" naming the
// ledger with its load-at-start flag set. With --side-file the ledger also
// has a side file as the features will fill it: ten budgets and one for all
// money, two incomes a month, 20 fixed costs and 2,000 imported statement
// rows; with --fixed-costs a side file of the 20 fixed costs alone.
// Usage: full_year_folder FOLDER [--side-file | --fixed-costs]
#include "budget_json.h"
#include "fixed_cost_json.h"
#include "ledger_save.h"
#include "settle.h"
#include "shown_day.h"
#include "side_members.h"
#include "startup_file.h"

#include <cstdio>
#include <string_view>

namespace {

// Twenty costs of every rule and shift, from the start of the year the
// program runs in, with nothing yet settled.
void StoreFixedCosts(Ledger& ledger)
{
    FixedCostData data;
    const int year = YearOfLedger(ledger, SystemLocalTime().year);
    for (int i = 0; i < 20; ++i) {
        FixedCost cost;
        cost.item = ledger.ItemList[static_cast<std::size_t>(i) % ledger.ItemList.size()];
        cost.name = "固定費" + std::to_string(i + 1);
        cost.amount = 1000 * (i + 1);
        cost.kind = i % 3 == 0 ? CostKind::Variable : CostKind::Fixed;
        cost.rule = { static_cast<RuleKind>(i % 5), i % 28 + 1, i % 12 + 1, i % 3 + 1, i % 5 + 1, i % 7 };
        cost.shift = static_cast<HolidayShift>(i % 3);
        cost.start = std::chrono::year { year } / std::chrono::January / 1;
        data.templates.push_back(cost);
    }
    (void)StoreSideMember(ledger, FixedCostsMember, EncodeFixedCosts(data));
}

void FillSideFile(Ledger& ledger)
{
    using nlohmann::json;
    Budgets budgets;
    for (std::size_t i = 0; i < ledger.ItemList.size(); ++i) {
        budgets.items.push_back({ ledger.ItemList[i], { 10000 + static_cast<double>(i) * 500, false, {} } });
    }
    budgets.allMoney.everyMonth = 250000;
    YearIncomes incomes;
    for (auto& month : incomes) {
        month = { { 25, "給料", 300000 }, { 10, "その他", 5000 } };
    }
    json rows = json::array();
    for (int i = 0; i < 2000; ++i) {
        rows.push_back({ { "date", "2025-" + std::to_string(i % 12 + 1) + "-" + std::to_string(i % 28 + 1) },
            { "text", "カード利用　スーパーマーケット　" + std::to_string(i) }, { "amount", 300 + i },
            { "item", "食費" } });
    }
    (void)StoreBudgets(ledger, budgets);
    (void)StoreIncomes(ledger, incomes);
    StoreFixedCosts(ledger);
    (void)StoreSideMember(ledger, "statements", { { "imported", rows } });
}

} // namespace

int main(int argc, char* argv[])
{
    const bool sideFile = argc == 3 && std::string_view(argv[2]) == "--side-file";
    const bool fixedCosts = argc == 3 && std::string_view(argv[2]) == "--fixed-costs";
    if (argc != 2 && !sideFile && !fixedCosts) {
        std::fprintf(stderr, "usage: full_year_folder FOLDER [--side-file | --fixed-costs]\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    Ledger ledger;
    ShownDayModel shown;
    SetStartValues(ledger, shown);
    ledger.LedgerName = "家計";
    ledger.ItemList = { "食費", "日用品", "交際費", "交通費", "光熱費", "通信費", "医療費", "教養", "衣服", "雑費" };
    ledger.StartRows = 10;
    ledger.ClosingDay = 20;
    ledger.CurrencyText = "円";
    ledger.AutoLoad = 1;
    int day = 0;
    for (int m = 1; m <= 12; ++m) {
        for (int d = 1; d <= DaysOfMonth[m]; ++d, ++day) {
            for (int r = 1; r <= 10; ++r) {
                ledger.EntryItem[m][d][r] = static_cast<Byte>(r);
                ledger.EntryAmount[m][d][r] = static_cast<Single>(day * 37 + r * 105);
            }
            if (day % 3 == 0) {
                ledger.DayMemo[m][d] = "スーパーで週末の買い物、牛乳と卵。\r\n帰りに薬局で日用品";
            }
        }
    }
    if (sideFile) {
        FillSideFile(ledger);
    } else if (fixedCosts) {
        StoreFixedCosts(ledger);
    }
    ledger.DataChanged = true;
    if (!SaveLedgerData(ledger, folder) || !SaveLedgerSettings(ledger, folder)
        || !WriteStartupFile(folder, 1, ledger.LedgerName, 5520, 3270)) {
        std::fprintf(stderr, "full_year_folder: could not write %s\n", folder.c_str());
        return 1;
    }
    return 0;
}
