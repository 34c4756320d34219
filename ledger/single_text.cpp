#include "single_text.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace {

constexpr float WholeFloatsEnd = 16777216.0f; // 2^24: from here on every Single is whole
constexpr float SmallestPlainFraction = 0.01f;
constexpr int MostDecimals = 10;

// A Single has 24 significant bits and 10^10 adds 24 more: an amount times
// any of these is exact in a double.
constexpr double PowersOfTen[MostDecimals + 1] = { 1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10 };

char* WriteDigits(char* at, std::uint64_t number)
{
    return std::to_chars(at, at + 20, number).ptr;
}

// The whole part, the point and the fraction's digits, zeros first where
// the fraction has fewer digits than decimals.
char* WriteFixed(char* at, std::uint64_t whole, std::uint64_t fraction, int decimals)
{
    at = WriteDigits(at, whole);
    *at++ = '.';
    for (int i = decimals; i > 0; --i) {
        at[i - 1] = static_cast<char>('0' + fraction % 10);
        fraction /= 10;
    }
    return at + decimals;
}

// Half the distance from a normal Single to the next larger one: the step
// is 2^-23 of the power of two at or below it. Built from the exponent bits
// directly, as a double's bit pattern.
double HalfStep(float magnitude)
{
    const auto biased = static_cast<std::int64_t>(std::bit_cast<std::uint32_t>(magnitude) >> 23);
    constexpr std::int64_t FloatBias = 127;
    constexpr std::int64_t DoubleBias = 1023;
    return std::bit_cast<double>(static_cast<std::uint64_t>(biased - FloatBias - 24 + DoubleBias) << 52);
}

// The amounts people type, such as 12.25 or 0.5, need a few decimals and
// no exponent; their shortest text is the fewest decimals whose nearest
// decimal number lies closer to the amount than half the step to either
// neighbouring Single, all of it exact in doubles. Where that is not
// plain (the nearest lies on the edge, or halfway between two numbers
// of the fewest decimals) nullptr leaves the amount to the general
// conversion. magnitude is a positive Single that is not whole, at least
// SmallestPlainFraction, below WholeFloatsEnd and no power of two (whose
// lower neighbour is nearer than its upper one).
char* WritePlainFraction(char* at, float magnitude)
{
    const double halfStep = HalfStep(magnitude);
    const auto whole = static_cast<std::uint64_t>(magnitude);
    // The fraction apart from the whole part is exact, and so is each
    // scaled fraction, below 10^MostDecimals.
    const double fraction = static_cast<double>(magnitude) - static_cast<double>(whole);
    for (int decimals = 1; decimals <= MostDecimals; ++decimals) {
        const double scaled = fraction * PowersOfTen[decimals];
        // Half up, in integers: an exact half is left to the general
        // conversion anyway.
        const auto nearest = static_cast<std::uint64_t>(scaled + 0.5);
        const double off = std::fabs(scaled - static_cast<double>(nearest));
        const double reach = halfStep * PowersOfTen[decimals];
        if (off < reach && off != 0.5) {
            return WriteFixed(at, whole, nearest, decimals);
        }
        if (off == 0.5 || off == reach || 1.0 - off <= reach) {
            return nullptr;
        }
    }
    return nullptr;
}

bool IsPowerOfTwo(float magnitude)
{
    return (std::bit_cast<std::uint32_t>(magnitude) & 0x7FFFFFu) == 0;
}

char* WriteGeneral(char* at, float value, bool whole)
{
    char* end = whole ? std::to_chars(at, at + SingleTextRoom, value, std::chars_format::fixed).ptr
                      : std::to_chars(at, at + SingleTextRoom, value).ptr;
    for (char* c = at; c != end; ++c) {
        if (*c == 'e') {
            *c = 'E';
        }
    }
    return end;
}

} // namespace

char* WriteSingleText(char* at, float value)
{
    if (value == 0) {
        *at = '0';
        return at + 1;
    }
    const float magnitude = std::fabs(value);
    const bool whole = std::trunc(value) == value;
    // Below 2^24 every whole number is a float of its own, so its shortest
    // text is its digits.
    if (magnitude < WholeFloatsEnd && (whole || (magnitude >= SmallestPlainFraction && !IsPowerOfTwo(magnitude)))) {
        char* const start = at;
        if (value < 0) {
            *at++ = '-';
        }
        char* end = whole ? WriteDigits(at, static_cast<std::uint64_t>(magnitude)) : WritePlainFraction(at, magnitude);
        if (end != nullptr) {
            return end;
        }
        at = start;
    }
    return WriteGeneral(at, value, whole);
}
