/*
 * Takes a ledger's year from the recorded value, else from the digits ending its name, which are
 * peeled off from the right, else from the caller's current year.
 */
#include "ledger_year.h"

#include <string_view>

namespace {

constexpr int YearDigits = 4;

// The value of the digit that name ends in, and its length in bytes: an
// ASCII digit, or a full-width one (U+FF10..U+FF19, three bytes in UTF-8).
std::optional<std::pair<int, std::size_t>> LastDigit(std::string_view name)
{
    if (!name.empty() && name.back() >= '0' && name.back() <= '9') {
        return std::pair { name.back() - '0', std::size_t { 1 } };
    }
    constexpr std::string_view FullWidthLead = "\xEF\xBC";
    if (name.size() >= 3 && name.substr(name.size() - 3, 2) == FullWidthLead) {
        // Where char is signed this byte would be negative and fail the range check, hence the
        // cast; a full-width 6 ends in 0x96, giving 6.
        const auto last = static_cast<unsigned char>(name.back());
        if (last >= 0x90 && last <= 0x99) {
            return std::pair { last - 0x90, std::size_t { 3 } };
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<int> YearInName(const std::string& ledgerName)
{
    std::string_view rest = ledgerName;
    int year = 0;
    int scale = 1;
    int digits = 0;
    while (auto digit = LastDigit(rest)) {
        // A fifth digit refuses the name, so 12026 gives no year instead of 2026.
        if (++digits > YearDigits) {
            return std::nullopt;
        }
        // The last digit comes first: 2026 adds up as 6 + 20 + 0 + 2000.
        year += digit->first * scale;
        scale *= 10;
        rest.remove_suffix(digit->second);
    }
    if (digits != YearDigits || year == 0) {
        return std::nullopt;
    }
    return year;
}

int LedgerYear(const std::string& ledgerName, std::optional<int> recordedYear, int currentYear)
{
    // A recorded year is returned as it stands, with no range check.
    if (recordedYear) {
        return *recordedYear;
    }
    return YearInName(ledgerName).value_or(currentYear);
}
