// Shows the window "明細の振り分け" over a sample year with a few rules, a
// regular expression among them, the second rule chosen. Closes by itself
// after the seconds given first (default 10).
#include "full_ledger.h"
#include "import_record.h"
#include "sample_program.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    SampleProgram sample(5, 12);
    Form1& form = sample.program.window;
    LoadSampleSettings(form);
    sample.ledger.LedgerName = "家計2026";
    (void)StoreStoreRules(sample.ledger,
        { { RuleMatch::Contains, "もくれんスーパー", "食費" }, { RuleMatch::Pattern, "^(セブン|ローソン)", "食費" },
            { RuleMatch::Contains, "薬局", "医療費" }, { RuleMatch::Contains, "デンキ", "光熱費" },
            { RuleMatch::Pattern, "^jr(東|西)日本", "交通費" } });
    sample.program.storeRules.menuStoreRules->trigger();
    sample.program.storeRules.window->table->setCurrentCell(1, 0);
    sample.program.storeRules.window->move(0, 0);
    return RunForSeconds(argc, argv);
}
