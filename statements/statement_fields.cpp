/*
 * Reads one statement field as an amount or a date. The Take functions work on a view passed by
 * reference: on success they cut what they matched off its front, otherwise they leave it as it
 * was and return false. The date forms chain them, stop at the first mismatch and refuse a field
 * with anything left over.
 */
#include "statement_fields.h"

#include <array>

using namespace std::chrono;

namespace {

constexpr std::string_view IdeographicSpace = "\u3000";
constexpr std::array<std::string_view, 3> YenSigns { "\uFFE5", "\u00A5", "\\" };
// Fifteen digits, leading zeros included, stay far below the limit of long long, so the sum in
// ParseAmount cannot overflow.
constexpr int MostAmountDigits = 15;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The first byte decides most fields, and a one-byte prefix needs no more.
bool TakePrefix(std::string_view& text, std::string_view prefix)
{
    if (prefix.empty())
        return true;
    if (text.empty() || text.front() != prefix.front() || (prefix.size() > 1 && !text.starts_with(prefix)))
        return false;
    text.remove_prefix(prefix.size());
    return true;
}

bool TakeYen(std::string_view& text)
{
    for (std::string_view yen : YenSigns) {
        if (TakePrefix(text, yen))
            return true;
    }
    return false;
}

// Digits up to the next character that is no digit; false if there are none
// or more than most.
bool TakeNumber(std::string_view& text, std::size_t fewest, std::size_t most, int& value)
{
    std::size_t length = 0;
    int number = 0;
    // One digit past most is enough to refuse.
    while (length < text.size() && length <= most && IsDigit(text[length]))
        number = number * 10 + (text[length++] - '0');
    // With most at 2, "123" is counted to 3 and refused rather than split after "12"; value and
    // text change only past this test.
    if (length < fewest || length > most)
        return false;
    value = number;
    text.remove_prefix(length);
    return true;
}

std::optional<year_month_day> Valid(int y, int m, int d)
{
    // ok() makes the calendar check: 2023/2/29, month 0 and month 13 all end here.
    const year_month_day date { year { y }, month { static_cast<unsigned>(m) }, day { static_cast<unsigned>(d) } };
    if (!date.ok())
        return std::nullopt;
    return date;
}

// fewest applies to month and day: with 1, "2024/2/9" and "2024/02/09" both pass; with 2,
// "2024-2-9" does not. An empty afterDay matches without taking anything.
std::optional<year_month_day> Separated(std::string_view text, std::string_view afterYear, std::string_view afterMonth,
    std::string_view afterDay, std::size_t fewest)
{
    int y = 0;
    int m = 0;
    int d = 0;
    if (!TakeNumber(text, 4, 4, y) || !TakePrefix(text, afterYear) || !TakeNumber(text, fewest, 2, m)
        || !TakePrefix(text, afterMonth) || !TakeNumber(text, fewest, 2, d) || !TakePrefix(text, afterDay)
        || !text.empty())
        return std::nullopt;
    return Valid(y, m, d);
}

std::optional<year_month_day> Compact(std::string_view text)
{
    int all = 0;
    if (!TakeNumber(text, 8, 8, all) || !text.empty())
        return std::nullopt;
    // 20240229 gives 2024, then 202402 % 100 = 2, then 29.
    return Valid(all / 10000, all / 100 % 100, all % 100);
}

} // namespace

std::string_view Trimmed(std::string_view field)
{
    // Most fields start and end with no space, nor with the first or the
    // last byte of the ideographic one.
    const auto plain = [](char c, char ideographic) { return c != ' ' && c != '\t' && c != ideographic; };
    if (field.empty()
        || (plain(field.front(), IdeographicSpace.front()) && plain(field.back(), IdeographicSpace.back())))
        return field;
    while (true) {
        if (field.starts_with(' ') || field.starts_with('\t'))
            field.remove_prefix(1);
        else if (field.ends_with(' ') || field.ends_with('\t'))
            field.remove_suffix(1);
        else if (field.starts_with(IdeographicSpace))
            field.remove_prefix(IdeographicSpace.size());
        else if (field.ends_with(IdeographicSpace))
            field.remove_suffix(IdeographicSpace.size());
        else
            return field;
    }
}

std::optional<long long> ParseAmount(std::string_view field)
{
    std::string_view text = Trimmed(field);
    bool negative = false;
    // Most amounts are digits alone.
    if (!text.empty() && !IsDigit(text.front())) {
        // The minus may stand on either side of the yen sign, but only once: "-¥500" and "¥-500"
        // give -500, while "-¥-500" keeps its second minus and fails the digit test below.
        negative = TakePrefix(text, "-");
        if (TakeYen(text) && !negative)
            negative = TakePrefix(text, "-");
    }
    // A digit at the end is what lets the loop look at text[i + 1] after a comma without leaving
    // the text.
    if (text.empty() || !IsDigit(text.front()) || !IsDigit(text.back()))
        return std::nullopt;
    long long value = 0;
    int digits = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // "1,,000" is refused at its first comma. The size of the groups is not checked, so
        // "12,34" reads as 1234.
        if (c == ',' && IsDigit(text[i + 1]))
            continue;
        if (!IsDigit(c) || ++digits > MostAmountDigits)
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

std::optional<year_month_day> ParseDate(std::string_view field, DateForm form)
{
    const std::string_view text = Trimmed(field);
    switch (form) {
    case DateForm::Slashed:
        return Separated(text, "/", "/", "", 1);
    case DateForm::Compact:
        return Compact(text);
    case DateForm::Dashed:
        return Separated(text, "-", "-", "", 2);
    case DateForm::Japanese:
        return Separated(text, "年", "月", "日", 1);
    }
    return std::nullopt;
}
