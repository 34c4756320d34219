// The one grammar of a decimal number, read alike from the boxes and from
// the files: an optional sign, digits with an optional point (".5" and "5."
// included) and an optional exponent such as E+07, which counts only when
// digits follow it. What a reader makes of the number (the width it must fit,
// the message when it does not) is the reader's own.
#pragma once

#include <cstddef>
#include <string_view>

struct DecimalSpan {
    // Sign, digits and point; 0 when no number leads the text.
    std::size_t mantissa = 0;
    // The mantissa with its exponent, where one with digits follows.
    std::size_t length = 0;
};

// The decimal number the text starts with.
DecimalSpan LeadingDecimal(std::string_view text);

// Whether the whole of text is one decimal number.
bool IsDecimalNumber(std::string_view text);

// The text std::from_chars reads for a decimal number: it takes a leading
// minus but no leading plus.
std::string_view WithoutPlus(std::string_view text);
