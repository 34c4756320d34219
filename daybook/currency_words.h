// The currency word after the amounts: the words that mean yen all show as
// "￥" in the total caption.
#pragma once

#include <QString>

// "￥", "\", "円" and "えん" are yen, whatever the user typed.
bool IsYenWord(const QString& word);

// The caption of the total line for a currency word: "合計 ￥" for yen,
// otherwise "合計 " and the word.
QString TotalCaption(const QString& word);
