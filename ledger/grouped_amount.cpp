/*
 * Puts commas into amounts that are already text, working on the characters alone, so no digit is
 * rounded or lost.
 */
#include "grouped_amount.h"

#include <algorithm>

std::string GroupedThousands(std::string_view number)
{
    const std::size_t start = !number.empty() && (number.front() == '-' || number.front() == '+') ? 1 : 0;
    // Without a point, find gives npos and min turns it into the end, which leaves fraction empty.
    const std::size_t point = std::min(number.find('.', start), number.size());
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    const std::string_view whole = number.substr(start, point - start);
    const std::string_view fraction = number.substr(point);
    if (whole.empty() || !std::ranges::all_of(whole, digit)
        || (!fraction.empty() && !std::ranges::all_of(fraction.substr(1), digit))) {
        return std::string(number);
    }
    std::string grouped(number.substr(0, start));
    for (std::size_t i = 0; i < whole.size(); ++i) {
        // A comma goes where the count of digits left is a multiple of three: 1234567 gets them at
        // i = 1 and 4, giving 1,234,567.
        if (i > 0 && (whole.size() - i) % 3 == 0) {
            grouped += ',';
        }
        grouped += whole[i];
    }
    return grouped + std::string(fraction);
}

std::string AmountWithWord(std::string_view number, std::string_view currencyWord)
{
    return number.empty() ? std::string() : GroupedThousands(number) + std::string(currencyWord);
}
