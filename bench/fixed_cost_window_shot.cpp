// Shows the window "固定費" over a sample year with rent, electricity, a
// phone and a yearly insurance, the phone chosen in the form. Closes by
// itself after the seconds given first (default 10).
#include "fixed_cost_json.h"
#include "full_ledger.h"
#include "sample_program.h"
#include "side_members.h"

#include <QApplication>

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
    cost.start = std::chrono::year { 2026 } / std::chrono::January / 1;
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
    ledger.LedgerName = "家計2026";
    const auto& items = ledger.ItemList;
    FixedCostData data;
    data.templates = {
        Cost(items[9], "家賃", 80000, CostKind::Fixed, { RuleKind::MonthlyOnDay, 27 }, HolidayShift::WorkingDayBefore),
        Cost(items[4], "電気代", 9000, CostKind::Variable, { RuleKind::NthWeekday, 1, 1, 1, 2, 3 }, HolidayShift::None),
        Cost(items[5], "携帯", 3300, CostKind::Fixed, { RuleKind::LastDay }, HolidayShift::WorkingDayAfter),
        Cost(items[6], "保険", 24000, CostKind::Fixed, { RuleKind::Yearly, 10, 4 }, HolidayShift::WorkingDayAfter),
    };
    data.templates[2].end = 24;
    (void)StoreSideMember(ledger, "fixed_costs", EncodeFixedCosts(data));
    sample.program.fixedCosts.menuFixedCosts->trigger();
    sample.program.fixedCosts.window->table->setCurrentCell(2, 0);
    sample.program.fixedCosts.window->move(0, 0);
    return RunForSeconds(argc, argv);
}
