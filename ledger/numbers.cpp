#include "numbers.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <system_error>

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Length of the decimal number at the start of text (sign, digits, point,
// digits), 0 when there is none. A sign or a point alone is no number.
std::size_t NumberPrefixLength(std::string_view text)
{
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        ++i;
    }
    std::size_t digits = 0;
    while (i < text.size() && IsDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < text.size() && text[i] == '.') {
        std::size_t j = i + 1;
        std::size_t fraction = 0;
        while (j < text.size() && IsDigit(text[j])) {
            ++j;
            ++fraction;
        }
        if (digits + fraction > 0) {
            i = j;
            digits += fraction;
        }
    }
    if (digits == 0) {
        return 0;
    }
    // An exponent counts only when digits follow it: the amount text of ten
    // million and more is written as 1.234568E+07 and must read back whole.
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            ++j;
        }
        const std::size_t exponentStart = j;
        while (j < text.size() && IsDigit(text[j])) {
            ++j;
        }
        if (j > exponentStart) {
            i = j;
        }
    }
    return i;
}

double ParsePrefix(std::string_view number)
{
    bool negative = false;
    if (!number.empty() && (number.front() == '-' || number.front() == '+')) {
        negative = number.front() == '-';
        number.remove_prefix(1);
    }
    double value = 0;
    // from_chars is locale-independent; a leading "." is accepted by it.
    std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::general);
    return negative ? -value : value;
}

std::string GeneralText(double value, int precision)
{
    if (value == 0) {
        return "0";
    }
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, precision);
    std::string text(buffer, end);
    for (char& c : text) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return text;
}

} // namespace

double LeadingNumber(std::string_view text)
{
    std::size_t length = NumberPrefixLength(text);
    return length == 0 ? 0.0 : ParsePrefix(text.substr(0, length));
}

std::optional<double> StrictNumber(std::string_view text)
{
    std::size_t length = NumberPrefixLength(text);
    if (length == 0 || length != text.size()) {
        return std::nullopt;
    }
    return ParsePrefix(text);
}

long RoundHalfEven(double value)
{
    // nearbyint rounds in the current mode, which is to-nearest-even by default.
    return static_cast<long>(std::nearbyint(value));
}

int WholeNumberOf(std::string_view text)
{
    return static_cast<int>(RoundHalfEven(LeadingNumber(text)));
}

std::string AmountText(float value)
{
    return GeneralText(static_cast<double>(value), 7);
}

std::string NumberText(double value)
{
    return GeneralText(value, 15);
}
