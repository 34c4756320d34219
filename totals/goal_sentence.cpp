/*
 * Builds the goal line by joining fixed Japanese text around the period word, the item word, the
 * amount's text and the currency.
 */
#include "goal_sentence.h"

#include "numbers.h"

namespace {

std::string PeriodWord(Byte period)
{
    switch (period) {
    case 0:
        return "1日";
    case 1:
        return "月";
    case 2:
        return "１年";
    default:
        return "";
    }
}

} // namespace

std::string GoalSentence(Byte period, const std::string& itemWord, Single amount, const std::string& currency)
{
    return "目標：" + PeriodWord(period) + "の" + itemWord + "は" + AmountText(amount) + currency
        + "以内におさえるぞ！";
}
