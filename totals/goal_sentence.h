// The sentence of the goal line. The main window takes the item word from its
// item list, the settings window from its own goal list.
#pragma once

#include "ledger.h"

#include <string>

// Word for the all-money goal, the entry after the last item in the goal list.
inline constexpr const char* AllMoneyWord = "使ったお金";

// "目標：月の食費は800円以内におさえるぞ！" for a monthly goal of 800 on 食費.
// The day period is written with an ASCII one, the year with a full-width one;
// a period outside 0..2 leaves its word out.
std::string GoalSentence(Byte period, const std::string& itemWord, Single amount, const std::string& currency);
