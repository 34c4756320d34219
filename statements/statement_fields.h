// The dates and amounts of statement fields as card companies and banks
// write them.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

// The field without the spaces around it (ASCII and the ideographic space).
std::string_view Trimmed(std::string_view field);

// An amount: digits with "," between them, an optional leading ￥ or ¥ (or
// the code page's 0x5C, which a Japanese screen shows as the yen sign), and
// an optional minus sign before or after it. Nothing for anything else or
// more than fifteen digits.
std::optional<long long> ParseAmount(std::string_view field);

enum class DateForm {
    Slashed, // YYYY/M/D or YYYY/MM/DD
    Compact, // YYYYMMDD
    Dashed, // YYYY-MM-DD
    Japanese, // YYYY年M月D日
};

// A date of the calendar in the given form; nothing for anything else.
std::optional<std::chrono::year_month_day> ParseDate(std::string_view field, DateForm form);
