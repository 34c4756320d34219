// The chosen-period totals: the from-date and to-date typed into the panel's
// four boxes, totalled into the entry rows.
#include "totals_commands.h"

#include "design.h"
#include "numbers.h"
#include "period.h"

namespace {

double ValueOf(const TextBox* box)
{
    return LeadingNumber(S(box->text()));
}

int Rounded(const TextBox* box)
{
    return static_cast<int>(RoundHalfEven(ValueOf(box)));
}

} // namespace

void TotalsCommands::Command9_Click()
{
    const auto ranges
        = PeriodRanges(ledger, ValueOf(form.Text3), ValueOf(form.Text4), ValueOf(form.Text5), ValueOf(form.Text6));
    if (!ranges) {
        form.ShowError(QStringLiteral("指定の仕方が間違っています"));
        return;
    }
    // The month box, the view mode and the colours stay: the day-view goal
    // check goes on reacting to the grand total.
    form.Text2->setText(QString());
    form.shown.ChosenPeriodShown = true;
    form.shown.ChosenPeriod = { Rounded(form.Text3), Rounded(form.Text4), Rounded(form.Text5), Rounded(form.Text6) };
    for (const DayRange& range : *ranges) {
        SumDays(range.firstDay, range.lastDay, range.month);
    }
    ShowItemTotals();
}
