// The text form of a single-precision amount in the ledger files: a whole
// amount is its digits alone, however large; any other amount is the
// shortest text that reads back as the same value, with "." whatever the
// locale says and an upper-case exponent where one is shorter. 0 stands for
// -0 as well, which is no negative amount.
#pragma once

#include <cstddef>

// Room enough for the longest text: the largest Single written out whole.
constexpr std::size_t SingleTextRoom = 48;

// Writes the text of a finite value at at, which has SingleTextRoom bytes,
// and returns where it ends.
char* WriteSingleText(char* at, float value);
