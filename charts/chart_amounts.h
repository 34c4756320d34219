// How the charts, their hover texts and the printed page write an amount.
#pragma once

#include "ledger.h"

#include <QString>

// An amount as the charts write it: the amount text and the currency word.
QString AmountWithCurrency(const Ledger& ledger, double amount);
