/*
 * Settles the day the tabs count from and writes amounts as text with the currency word.
 */
#include "budget_sheet.h"

#include "form1.h"
#include "grouped_amount.h"

#include <cmath>

DayOfYear BudgetShownDay(const Form1& form)
{
    const int month = form.ShownMonth();
    if (form.shown.ViewMode == DayView && month >= 1 && month <= 12) {
        return { month, form.ShownDay() };
    }
    return { form.clock.Month(), form.clock.Day() };
}

QString BudgetAmount(const Ledger& ledger, double amount)
{
    // The tolerance hides rounding left by sums: 299.9999999 shows as 300, while 12.5 shows as
    // 12.50.
    const double whole = std::round(amount);
    const QString number = std::abs(amount - whole) < 1e-6 ? QString::number(static_cast<long long>(whole))
                                                           : QString::number(amount, 'f', 2);
    return QString::fromStdString(AmountWithWord(number.toStdString(), ledger.CurrencyText));
}
