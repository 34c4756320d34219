// Finding the days whose memo holds a text. Both sides are folded first, so
// that case and width do not matter: full-width letters, digits and signs
// read as their half-width forms, half-width katakana as full-width ones
// (with their voiced marks joined), and capitals as small letters.
#pragma once

#include "ledger.h"

#include <string>
#include <string_view>
#include <vector>

// The folded form of UTF-8 text; bytes that are no UTF-8 stay as they are.
std::string FoldForSearch(std::string_view text);

struct MemoHit {
    int month = 0;
    int day = 0;
    std::string caption; // "5月10日　" and the memo's first line
};

// Every day of the ledger's year (February as the leap-year setting says)
// whose memo holds text, in date order; an empty text finds every memo.
std::vector<MemoHit> FindMemos(const Ledger& ledger, std::string_view text);
