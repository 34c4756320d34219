// The totals view: the entry rows become a table in which row k shows the
// total of item k and its name. Every totals command sums its days first and
// shows the table once at the end.
#include "totals_commands.h"

#include "accumulate.h"
#include "design.h"
#include "numbers.h"

void TotalsCommands::SumDays(int firstDay, int lastDay, int month)
{
    const int shown = ledger.RowCount;
    for (int k = 1; k <= shown; ++k) {
        form.money[k]->setText(QString());
        form.Label[k]->setCaption(QString());
    }
    // The add-row button leaves an added row blank while the day box is
    // blank, as it is in every totals view.
    AccumulateDays(ledger, firstDay, lastDay, month, ItemTotal, [this] { form.Command1_Click(); });
}

void TotalsCommands::ShowItemTotals()
{
    const int shown = ledger.RowCount;
    for (int b = 1; b <= shown; ++b) {
        if (ItemTotal[b] == 0) {
            continue;
        }
        // The amount goes in before the name: the goal check that runs with
        // each new grand total still sees this row's label empty.
        form.money[b]->setText(Q(AmountText(ItemTotal[b])));
        ItemTotal[b] = 0;
        form.Label[b]->setCaption(Q(ItemNameOf(form.ledger, b)));
    }
}
