// Writes a working folder that opens a full-year ledger at start: every row
// of every day filled, a memo on every third day, and "M_sys" naming the
// ledger with its load-at-start flag set. Usage: full_year_folder FOLDER
#include "ledger_save.h"
#include "shown_day.h"
#include "startup_file.h"

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: full_year_folder FOLDER\n");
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
    ledger.DataChanged = true;
    if (!SaveLedgerData(ledger, folder) || !SaveLedgerSettings(ledger, folder)
        || !WriteStartupFile(folder, 1, ledger.LedgerName, 5520, 3270)) {
        std::fprintf(stderr, "full_year_folder: could not write %s\n", folder.c_str());
        return 1;
    }
    return 0;
}
