// Loads a sample ledger whose rent, phone and electricity are due and shows
// the window "未確定の固定費" opening beside the day book by itself, the
// electricity's amount being asked. The phone's 5日 is a holiday (こどもの日,
// then 振替休日) and moves to the 7th; the rent's 10日 is a Saturday and
// moves to the 9th. Closes by itself after the seconds given first
// (default 10).
#include "fixed_cost_json.h"
#include "full_ledger.h"
#include "ledger_save.h"
#include "sample_program.h"
#include "settle.h"
#include "side_members.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>

namespace {

FixedCost Cost(
    const std::string& item, const std::string& name, double amount, CostKind kind, CostRule rule, HolidayShift shift)
{
    FixedCost cost;
    cost.item = item;
    cost.name = name;
    cost.amount = amount;
    cost.kind = kind;
    cost.rule = rule;
    cost.shift = shift;
    cost.start = std::chrono::year { 2025 } / std::chrono::May / 1;
    return cost;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    SampleProgram sample(5, 12);
    Ledger& ledger = sample.ledger;
    Form1& form = sample.program.window;
    LoadSampleSettings(form);
    ledger.LedgerName = "家計2025";
    ledger.StartRows = 5;
    ledger.EntryItem[5][12][1] = 1;
    ledger.EntryAmount[5][12][1] = 1280;
    const auto& items = ledger.ItemList;
    FixedCostData data;
    data.templates = {
        Cost(items[9], "家賃", 80000, CostKind::Fixed, { RuleKind::MonthlyOnDay, 10 }, HolidayShift::WorkingDayBefore),
        Cost(items[5], "携帯", 3300, CostKind::Fixed, { RuleKind::MonthlyOnDay, 5 }, HolidayShift::WorkingDayAfter),
        Cost(items[4], "電気代", 9000, CostKind::Variable, { RuleKind::NthWeekday, 1, 1, 1, 2, 1 }, HolidayShift::None),
        Cost(items[6], "保険", 24000, CostKind::Fixed, { RuleKind::Yearly, 10, 4 }, HolidayShift::WorkingDayAfter),
    };
    (void)StoreSideMember(ledger, FixedCostsMember, EncodeFixedCosts(data));
    if (auto saved = SaveLedgerFiles(ledger, sample.folder.path().toStdString(), BothFiles); !saved) {
        std::fputs(saved.error().message.c_str(), stderr);
        return 1;
    }
    form.move(40, 40);
    form.show();

    // As the file list loads it once the day book stands where the desktop put it.
    QTimer::singleShot(800, &form, [&form] {
        form.openLedger.LoadName = "家計2025";
        form.LoadLedger();
    });
    QTimer::singleShot(2000, &form, [&sample] {
        if (OfferWindow* offers = sample.program.fixedCosts.offers->window) {
            offers->Confirm_Click(2);
        }
    });
    return RunForSeconds(argc, argv);
}
