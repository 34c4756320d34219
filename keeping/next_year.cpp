/*
 * Builds next year's ledger in two independent parts. The name part finds the last run of digits
 * in a name and adds one to it as text, so that width and leading zeros survive. The ledger part
 * copies the loaded ledger, resets what belongs to the old year or the old files, and saves the
 * copy once the name and the folder have been checked.
 */
#include "next_year.h"

#include "disk_name.h"
#include "ledger_name.h"
#include "ledger_save.h"
#include "ledger_year.h"
#include "side_members.h"
#include "write_guard.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace {

// A full-width digit is three bytes in UTF-8: EF BC 90 for ０ to EF BC 99 for ９.
constexpr std::string_view FullWidthLead = "\xEF\xBC";
constexpr unsigned char FullWidthZero = 0x90;

// One digit of a name: where it starts, its bytes, and its value.
struct Digit {
    std::size_t at;
    std::size_t size;
    int value;
};

std::optional<Digit> DigitAt(const std::string& name, std::size_t at)
{
    if (name[at] >= '0' && name[at] <= '9') {
        return Digit { at, 1, name[at] - '0' };
    }
    // The size check comes first, so that a name cut off inside a three-byte character is not read
    // past its end.
    if (at + 3 <= name.size() && std::string_view(name).substr(at, 2) == FullWidthLead) {
        const auto last = static_cast<unsigned char>(name[at + 2]);
        if (last >= FullWidthZero && last <= FullWidthZero + 9) {
            return Digit { at, 3, last - FullWidthZero };
        }
    }
    return std::nullopt;
}

// The digits of the name's last run of digits, half- or full-width.
std::vector<Digit> LastDigitRun(const std::string& name)
{
    std::vector<Digit> run;
    bool inRun = false;
    for (std::size_t at = 0; at < name.size();) {
        const std::optional<Digit> digit = DigitAt(name, at);
        if (!digit) {
            inRun = false;
            // Stepping one byte through other characters is enough: the later bytes of a UTF-8
            // character are neither ASCII digits nor the lead EF.
            ++at;
            continue;
        }
        // Only the start of a new run drops the earlier one, so text after the digits does no
        // harm: "A1-2026b" gives 2026.
        if (!inRun) {
            run.clear();
        }
        inRun = true;
        run.push_back(*digit);
        at += digit->size;
    }
    return run;
}

std::string DigitText(int value, std::size_t size)
{
    if (size == 1) {
        return std::string(1, static_cast<char>('0' + value));
    }
    return std::string(FullWidthLead) + static_cast<char>(FullWidthZero + value);
}

// The run increased by one, carrying as on paper, each digit in its width.
std::string Increased(std::vector<Digit> run)
{
    bool carry = true;
    for (auto digit = run.rbegin(); digit != run.rend() && carry; ++digit) {
        carry = digit->value == 9;
        digit->value = carry ? 0 : digit->value + 1;
    }
    // A carry out of the first digit lengthens the number, 99 to 100, and the new digit takes the
    // first one's width.
    std::string text = carry ? DigitText(1, run.front().size) : std::string();
    for (const Digit& digit : run) {
        text += DigitText(digit.value, digit.size);
    }
    return text;
}

} // namespace

std::string NextYearName(const std::string& name, int nextYear)
{
    const std::vector<Digit> run = LastDigitRun(name);
    if (run.empty()) {
        return name + std::to_string(nextYear);
    }
    const std::size_t start = run.front().at;
    const std::size_t end = run.back().at + run.back().size;
    return name.substr(0, start) + Increased(run) + name.substr(end);
}

int NextLedgerYear(const Ledger& from, int currentYear)
{
    return LedgerYear(from.LedgerName, from.Side.Data().Year, currentYear) + 1;
}

bool IsLeapYear(int year)
{
    // 2028 and 2000 are leap years, 2100 is not.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

Ledger NextYearLedger(const Ledger& from, const std::string& name, int year)
{
    // Starting from a full copy means that a member added to Ledger is carried over unless it is
    // reset below.
    Ledger next = from;
    next.EntryItem = {};
    next.EntryAmount = {};
    next.DayMemo = {};
    next.LedgerName = name;
    next.LeapYear = IsLeapYear(year) ? 1 : 0;
    // The ledger the program opens at start stays the user's choice.
    next.AutoLoad = 0;
    // Assigning through the base class resets the file states alone; those copied from the old
    // ledger describe its files, not the new one's.
    static_cast<LedgerFileStates&>(next) = {};
    next.Side = SideState(CarriedToNextYear(from.Side.Data(), year));
    return next;
}

std::expected<void, FileError> CreateNextYearLedger(
    const Ledger& from, const std::filesystem::path& folder, const std::string& name, int year)
{
    if (auto checked = CheckNewLedgerName(name); !checked) {
        return std::unexpected(checked.error());
    }
    // The name is checked before it is used to look for files in the folder.
    if (auto fresh = CheckNewLedgerFiles(folder, name); !fresh) {
        return fresh;
    }
    auto next = std::make_unique<Ledger>(NextYearLedger(from, name, year));
    return SaveLedgerFiles(*next, folder, BothFiles);
}
