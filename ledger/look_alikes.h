// The signs a Japanese input method on Linux types for 〜, −, ¥ and a few
// others are the Unicode look-alikes of the characters the ledger's code page
// holds, and could not be saved. Text typed or pasted into the boxes is
// turned into the code page's own character, so the user sees what is stored.
#pragma once

#include <string>
#include <string_view>

// WAVE DASH to FULLWIDTH TILDE, MINUS SIGN to FULLWIDTH HYPHEN-MINUS, DOUBLE
// VERTICAL LINE to PARALLEL TO, EM DASH to HORIZONTAL BAR, and the cent,
// pound, not and yen signs to their full-width forms; every other byte of the
// UTF-8 text is kept as it is.
std::string MapLookAlikes(std::string_view utf8);
