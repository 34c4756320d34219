// The totals view: the entry rows become a table in which row k shows the
// total of item k and its name, and the row after the last item what was
// entered without an item. Every totals command sums its days first and
// shows the table once at the end.
#include "totals_commands.h"

#include "design.h"
#include "numbers.h"

void TotalsCommands::SumDays(int firstDay, int lastDay, int month)
{
    const int shown = form.shown.RowCount;
    form.shown.totalBeyondRows = 0;
    for (int k = 1; k <= shown; ++k) {
        form.SetRowAmount(k, QString());
        form.SetRowItem(k, QString());
    }
    Summing.rows = shown;
    AddDays(ledger, { firstDay, lastDay, month }, Summing);
    // The add-row button leaves an added row blank while the day box is
    // blank, as it is in every totals view. Added rows are not scanned by
    // this run, so adding them once its sums are done shows the same window.
    const int missing = Summing.rows - shown;
    for (int i = 0; i < missing; ++i) {
        form.AddRow();
    }
}

void TotalsCommands::ShowItemTotals()
{
    FinishSums(Summing);
    shown_ = Summing;
    Summing = {};
    for (int b = 1; b <= shown_.rows; ++b) {
        if (shown_.totals[b] == 0) {
            continue;
        }
        // The amount goes in before the name: the goal check that runs with
        // each new grand total still sees this row's label empty.
        form.SetRowAmount(b, Q(AmountText(shown_.totals[b])));
        form.SetRowItem(b, Q(RowWord(ledger, b)));
    }
    // With ten items the amounts without an item have no row; the total line
    // counts them all the same, so that it is the sum of the day totals.
    form.shown.totalBeyondRows = shown_.noItem.beyondRows;
    if (shown_.noItem.beyondRows != 0) {
        form.shown.dayTotal = NumberText(shown_.grandTotal);
        form.ShowTotalLine(Q(form.shown.dayTotal));
    }
}
