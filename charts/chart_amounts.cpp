/*
 * Narrows the amount to float for AmountText, then adds the ledger's currency word.
 */
#include "chart_amounts.h"

#include "grouped_amount.h"
#include "numbers.h"

QString AmountWithCurrency(const Ledger& ledger, double amount)
{
    return QString::fromStdString(AmountWithWord(AmountText(static_cast<float>(amount)), ledger.CurrencyText));
}
