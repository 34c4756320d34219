// Writes a working folder whose ledger "家計" opens at start with a fixed
// cost due on the 1st of every month from the start of the year the program
// runs in, so that at any date something is offered once it is loaded; the
// window starts near the screen's top left, with room on its right.
// Usage: offer_folder FOLDER
#include "fixed_cost_json.h"
#include "ledger_save.h"
#include "settle.h"
#include "shown_day.h"
#include "side_members.h"
#include "startup_file.h"

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: offer_folder FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    Ledger ledger;
    ShownDayModel shown;
    SetStartValues(ledger, shown);
    ledger.LedgerName = "家計";
    ledger.ItemList = { "食費", "住居" };
    ledger.StartRows = 5;
    ledger.ClosingDay = 20;
    ledger.CurrencyText = "円";
    ledger.AutoLoad = 1;
    FixedCost rent;
    rent.item = "住居";
    rent.name = "家賃";
    rent.amount = 80000;
    rent.rule.day = 1;
    rent.start = std::chrono::year { SystemLocalTime().year } / std::chrono::January / 1;
    FixedCostData data;
    data.templates.push_back(rent);
    ledger.DataChanged = true;
    if (!StoreSideMember(ledger, FixedCostsMember, EncodeFixedCosts(data))
        || !SaveLedgerFiles(ledger, folder, BothFiles) || !WriteStartupFile(folder, 1, ledger.LedgerName, 1500, 1500)) {
        std::fprintf(stderr, "offer_folder: could not write %s\n", folder.c_str());
        return 1;
    }
    return 0;
}
