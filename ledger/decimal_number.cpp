/*
 * Measures the decimal number at the start of a text by moving one index over sign, digits, point
 * and exponent, without converting it. The whole-text test takes its answer from that same scan,
 * so the two cannot disagree about the grammar.
 */
#include "decimal_number.h"

namespace {

bool IsSign(char c)
{
    return c == '-' || c == '+';
}

std::size_t SkipDigits(std::string_view text, std::size_t i)
{
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        ++i;
    }
    return i;
}

} // namespace

DecimalSpan LeadingDecimal(std::string_view text)
{
    std::size_t i = 0;
    if (i < text.size() && IsSign(text[i])) {
        ++i;
    }
    const std::size_t wholeStart = i;
    i = SkipDigits(text, i);
    std::size_t digits = i - wholeStart;
    if (i < text.size() && text[i] == '.') {
        const std::size_t fractionStart = i + 1;
        const std::size_t fractionEnd = SkipDigits(text, fractionStart);
        digits += fractionEnd - fractionStart;
        i = fractionEnd;
    }
    // A sign or a point alone is no number.
    if (digits == 0) {
        return {};
    }
    // Both lengths begin without the exponent, so "1.5E+" gives 3 and 3, while "1.5E+07" gives 3
    // and 7.
    DecimalSpan span { i, i };
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        std::size_t j = i + 1;
        if (j < text.size() && IsSign(text[j])) {
            ++j;
        }
        const std::size_t exponentEnd = SkipDigits(text, j);
        if (exponentEnd > j) {
            span.length = exponentEnd;
        }
    }
    return span;
}

bool IsDecimalNumber(std::string_view text)
{
    const DecimalSpan span = LeadingDecimal(text);
    // The first test refuses an empty text, where 0 would equal 0.
    return span.length > 0 && span.length == text.size();
}

std::string_view WithoutPlus(std::string_view text)
{
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    return text;
}
