// The number rules every box and label is read and written by.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Reads the longest leading part of text that forms a decimal number (an
// optional sign, digits, an optional point and digits, an optional exponent
// such as E+07); 0 when none leads. The reading stops before an exponent or
// a digit that would take the number past single precision, the width of an
// amount: "1e39" reads 1.
// "12abc" reads 12, "abc" and "" read 0.
double LeadingNumber(std::string_view text);

// Reads text only when the whole of it is a decimal number with an optional
// leading "+" or "-" ("+300", "-12.5"); anything else gives no value.
std::optional<double> StrictNumber(std::string_view text);

// Rounds to the nearest whole number, halves to the even neighbour (2.5 -> 2).
long RoundHalfEven(double value);

// Month, day or row number of a box text: the leading number, rounded.
int WholeNumberOf(std::string_view text);

// The text an amount box shows for a stored single-precision amount: at most
// seven significant digits, exponent form from ten million (1.234568E+07).
std::string AmountText(float value);

// A computed number written back into a box or label: shortest text with up
// to fifteen significant digits (3.10000002384186).
std::string NumberText(double value);
