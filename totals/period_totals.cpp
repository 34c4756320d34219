// The chosen-period totals: the from-date and to-date typed into the panel's
// four boxes, totalled into the entry rows.
#include "totals_commands.h"

#include "design.h"
#include "numbers.h"
#include "period.h"

namespace {

double ValueOf(const QString& typed)
{
    return LeadingNumber(S(typed));
}

int Rounded(const QString& typed)
{
    return static_cast<int>(RoundHalfEven(ValueOf(typed)));
}

} // namespace

void TotalsCommands::Command9_Click()
{
    const auto [from, fromDay, to, toDay] = form.PeriodBoxTexts();
    const auto ranges = PeriodRanges(ledger, ValueOf(from), ValueOf(fromDay), ValueOf(to), ValueOf(toDay));
    if (!ranges) {
        form.ShowError(QStringLiteral("指定の仕方が間違っています"));
        return;
    }
    // The month box, the view mode and the colours stay: the day-view goal
    // check goes on reacting to the grand total.
    form.SetDayBox(QString());
    form.shown.ChosenPeriodShown = true;
    form.shown.ChosenPeriod = { Rounded(from), Rounded(fromDay), Rounded(to), Rounded(toDay) };
    for (const DayRange& range : *ranges) {
        SumDays(range.firstDay, range.lastDay, range.month);
    }
    ShowItemTotals();
}
