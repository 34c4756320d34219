// Amounts as a Japanese reader expects them where the windows' own texts have
// no say (the chart window, the printed page): the thousands grouped with
// commas and the ledger's currency word behind them, as the goal sentence
// puts it (103,000円). The main window and the files keep their own texts.
#pragma once

#include <string>
#include <string_view>

// A plain decimal number (an optional sign, digits, an optional point and
// digits) with commas between the thousands of its whole part; any other
// text, such as an exponent form or a typed "12abc", stays as it is.
std::string GroupedThousands(std::string_view number);

// GroupedThousands of the number followed by the currency word; an empty
// number stays empty.
std::string AmountWithWord(std::string_view number, std::string_view currencyWord);
