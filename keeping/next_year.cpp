#include "next_year.h"

#include "disk_name.h"
#include "ledger_name.h"
#include "ledger_save.h"
#include "side_members.h"
#include "write_guard.h"

#include <memory>

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The digits of a number text increased by one, carrying as on paper.
std::string Increased(std::string digits)
{
    for (auto at = digits.rbegin(); at != digits.rend(); ++at) {
        if (*at != '9') {
            ++*at;
            return digits;
        }
        *at = '0';
    }
    return "1" + digits;
}

} // namespace

std::string NextYearName(const std::string& name, int nextYear)
{
    const std::size_t end = name.find_last_of("0123456789");
    if (end == std::string::npos) {
        return name + std::to_string(nextYear);
    }
    std::size_t start = end;
    while (start > 0 && IsDigit(name[start - 1])) {
        --start;
    }
    return name.substr(0, start) + Increased(name.substr(start, end + 1 - start)) + name.substr(end + 1);
}

bool IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

Ledger NextYearLedger(const Ledger& from, const std::string& name, int year)
{
    Ledger next = from;
    next.EntryItem = {};
    next.EntryAmount = {};
    next.DayMemo = {};
    next.LedgerName = name;
    next.LeapYear = IsLeapYear(year) ? 1 : 0;
    // The ledger the program opens at start stays the user's choice.
    next.AutoLoad = 0;
    static_cast<LedgerFileStates&>(next) = {};
    next.Side = CarriedToNextYear(from.Side, year);
    return next;
}

std::expected<void, FileError> CreateNextYearLedger(
    const Ledger& from, const std::filesystem::path& folder, const std::string& name, int year)
{
    if (auto checked = CheckNewLedgerName(name); !checked) {
        return std::unexpected(checked.error());
    }
    if (auto fresh = CheckNewLedgerFiles(folder, name); !fresh) {
        return fresh;
    }
    auto next = std::make_unique<Ledger>(NextYearLedger(from, name, year));
    return SaveLedgerFiles(*next, folder, BothFiles);
}
