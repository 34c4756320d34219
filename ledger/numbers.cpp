#include "numbers.h"

#include "decimal_number.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <system_error>

namespace {

double ParsePrefix(std::string_view number)
{
    bool negative = false;
    if (!number.empty() && (number.front() == '-' || number.front() == '+')) {
        negative = number.front() == '-';
        number.remove_prefix(1);
    }
    double value = 0;
    // from_chars is locale-independent; a leading "." is accepted by it. A
    // number past a double it leaves alone: beyond the largest it is
    // infinite, below the smallest it is 0.
    const char* end = number.data() + number.size();
    if (std::from_chars(number.data(), end, value, std::chars_format::general).ec == std::errc::result_out_of_range) {
        const std::size_t exponent = number.find_first_of("Ee");
        const bool tiny
            = exponent != std::string_view::npos && exponent + 1 < number.size() && number[exponent + 1] == '-';
        value = tiny ? 0.0 : HUGE_VAL;
    }
    return negative ? -value : value;
}

// Whether the number text stays within single precision, the width an amount
// is stored in.
bool FitsSingle(std::string_view number)
{
    return std::isfinite(static_cast<float>(ParsePrefix(number)));
}

// Length of the decimal number at the start of text, 0 when there is none,
// cut to what an amount can hold.
std::size_t NumberPrefixLength(std::string_view text)
{
    const DecimalSpan span = LeadingDecimal(text);
    if (span.mantissa == 0) {
        return 0;
    }
    // The amount text of ten million and more is written as 1.234568E+07 and
    // must read back whole, so an exponent counts; but only when the number
    // it makes still fits an amount, so that a typed 1e39 reads as its
    // leading 1, never as an infinite amount.
    std::size_t i = span.length;
    if (i != span.mantissa && !FitsSingle(text.substr(0, i))) {
        i = span.mantissa;
    }
    // Digits alone can go past an amount too: the reading stops before the
    // digit that would.
    while (!FitsSingle(text.substr(0, i))) {
        --i;
    }
    return i;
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
