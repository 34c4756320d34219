/*
 * Replaces look-alike signs in one left-to-right pass over the UTF-8 bytes, copying whatever
 * matches no table entry.
 */
#include "look_alikes.h"

#include <array>
#include <utility>

namespace {

// Each pair: what the input method types, what code page 932 holds.
constexpr std::array<std::pair<std::string_view, std::string_view>, 8> LookAlikes { {
    { "\u301C", "\uFF5E" },
    { "\u2212", "\uFF0D" },
    { "\u2016", "\u2225" },
    { "\u00A2", "\uFFE0" },
    { "\u00A3", "\uFFE1" },
    { "\u00AC", "\uFFE2" },
    { "\u2014", "\u2015" },
    { "\u00A5", "\uFFE5" },
} };

} // namespace

std::string MapLookAlikes(std::string_view utf8)
{
    std::string mapped;
    // Only a first guess: ¥ grows from two bytes to three, so "¥5" turns 3 bytes into 4.
    mapped.reserve(utf8.size());
    std::size_t at = 0;
    while (at < utf8.size()) {
        const std::string_view rest = utf8.substr(at);
        bool replaced = false;
        for (const auto& [typed, stored] : LookAlikes) {
            if (rest.starts_with(typed)) {
                mapped += stored;
                at += typed.size();
                replaced = true;
                break;
            }
        }
        if (!replaced) {
            // One byte at a time is enough: continuation bytes start no table entry, so no match
            // begins inside a character.
            mapped += utf8[at];
            ++at;
        }
    }
    return mapped;
}
