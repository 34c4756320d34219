// Shows the budget window on "今月の残り" for May of a sample year, with 食費
// over its budget, 日用品 past four fifths of it and the electricity of the
// 25th still planned under 光熱費, or (with "donut" as the
// third argument) the chart window's donut of that May with the budgets.
// Closes by itself after the seconds given first (default 10). With "print"
// as the third argument it writes the printed page of May's totals, with its
// budget table, to the PDF file named fourth, and ends.
#include "budget_json.h"
#include "fixed_cost_json.h"
#include "full_ledger.h"
#include "named_control.h"
#include "print_choice.h"
#include "print_preview.h"
#include "sample_program.h"
#include "settle.h"
#include "side_members.h"

#include <QApplication>
#include <QPrinter>

namespace {

void EnterMay(Ledger& ledger)
{
    const int spent[6] = { 43800, 8600, 6000, 5200, 9800, 7400 };
    for (int item = 1; item <= 6; ++item) {
        ledger.EntryItem[5][3][item] = static_cast<Byte>(item);
        ledger.EntryAmount[5][3][item] = static_cast<Single>(spent[item - 1]) / 2;
        ledger.EntryItem[5][10][item] = static_cast<Byte>(item);
        ledger.EntryAmount[5][10][item] = static_cast<Single>(spent[item - 1]) / 2;
    }
}

void SetBudgets(Ledger& ledger)
{
    Budgets budgets;
    const double amounts[5] = { 40000, 10000, 15000, 10000, 12000 };
    for (int i = 0; i < 5; ++i) {
        budgets.items.push_back({ ledger.ItemList[static_cast<std::size_t>(i)], { amounts[i], false, {} } });
    }
    budgets.allMoney.everyMonth = 120000;
    YearIncomes incomes;
    incomes[4] = { { 25, "給料", 280000 } };
    (void)StoreBudgets(ledger, budgets);
    (void)StoreIncomes(ledger, incomes);
}

void PlanElectricity(Ledger& ledger)
{
    FixedCostData costs;
    FixedCost power;
    power.item = ledger.ItemList[4];
    power.name = "電気代";
    power.amount = 7000;
    power.kind = CostKind::Variable;
    power.rule.day = 25;
    power.start = std::chrono::year { 2025 } / std::chrono::January / 1;
    costs.templates.push_back(power);
    (void)StoreSideMember(ledger, FixedCostsMember, EncodeFixedCosts(costs));
}

void PrintMayTotals(SampleProgram& sample, const QString& pdf)
{
    sample.program.totals.menu2_Click();
    QPrinter printer(QPrinter::HighResolution);
    SetUpPrinter(printer, sample.ledger);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    PrintPage(printer, sample.ledger, ShownPrintChoice(sample.program.window));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    SampleProgram sample(5, 12);
    Ledger& ledger = sample.ledger;
    Form1& form = sample.program.window;
    LoadSampleSettings(form);
    ledger.LedgerName = "家計";
    while (form.shown.RowCount < 6) {
        Named<QPushButton>(form, "Command1")->click();
    }
    EnterMay(ledger);
    SetBudgets(ledger);
    const std::string_view shot = argc > 3 ? argv[3] : "";
    if (shot.empty() || shot == "budgets") {
        PlanElectricity(ledger);
    }
    if (shot == "print" && argc > 4) {
        PrintMayTotals(sample, QString::fromLocal8Bit(argv[4]));
        return 0;
    }
    if (shot == "donut") {
        sample.program.charts.pluginFiles = { QStringLiteral(CHARTS_LIBRARY) };
        sample.program.charts.menuGraph->trigger();
    } else {
        sample.program.budgets.menuBudgets->trigger();
        sample.program.budgets.window->tabs->setCurrentIndex(2);
    }
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window != &form) {
            window->move(0, 0);
        }
    }
    return RunForSeconds(argc, argv);
}
