/*
 * Reads and stores the JSON members of a ledger's side data, and picks what next year's ledger
 * takes over. Members are kept as JSON text by name, parsed when read and dumped when stored. Both
 * storing functions ask SideFileWritable before they edit, so a refusal changes nothing, and set
 * SideChanged afterwards.
 */
#include "side_members.h"

#include "ledger_year.h"
#include "side_file.h"

#include <array>
#include <string_view>

using nlohmann::json;

namespace {

// A member next year's ledger takes: whole, or only the named parts of it.
struct CarriedMember {
    std::string_view name;
    std::array<std::string_view, 2> parts; // empty: the whole member
};

constexpr std::array<CarriedMember, 3> Carried { {
    { "budgets", {} },
    { "fixed_costs", { "templates" } },
    { "statements", { "rules", "layouts" } },
} };

json CarriedPart(const json& value, const CarriedMember& carried)
{
    // A value that is not an object has no parts to pick from and is carried whole.
    if (carried.parts[0].empty() || !value.is_object()) {
        return value;
    }
    json kept = json::object();
    for (std::string_view part : carried.parts) {
        // A part the value lacks is left out. A "statements" object with only "rules" gives just
        // that, and one with neither part gives an empty object.
        if (const auto found = value.find(part); found != value.end()) {
            kept[std::string(part)] = *found;
        }
    }
    return kept;
}

} // namespace

// A member that is not there gives null, so callers need no separate test for its presence.
json SideMember(const SideState& side, const std::string& name)
{
    const auto& members = side.Data().Members;
    const auto found = members.find(name);
    return found == members.end() ? json() : json::parse(found->second);
}

std::expected<void, std::string> StoreSideMember(Ledger& ledger, const std::string& name, const json& value)
{
    if (auto writable = SideFileWritable(ledger); !writable) {
        return writable;
    }
    SideData& side = ledger.Side.Edit();
    // Storing null removes the member, which SideMember then reads back as null.
    if (value.is_null()) {
        side.Members.erase(name);
    } else {
        side.Members[name] = value.dump();
    }
    ledger.SideChanged = true;
    return {};
}

std::expected<void, std::string> RecordLedgerYear(Ledger& ledger, int year)
{
    if (year < 1 || year > 9999) {
        return std::unexpected(std::string("年は 1 から 9999 までです。"));
    }
    if (auto writable = SideFileWritable(ledger); !writable) {
        return writable;
    }
    ledger.Side.Edit().Year = year;
    ledger.SideChanged = true;
    return {};
}

int YearOfLedger(const Ledger& ledger, int currentYear)
{
    return LedgerYear(ledger.LedgerName, ledger.Side.Data().Year, currentYear);
}

SideData CarriedToNextYear(const SideData& side, int nextYear)
{
    SideData next;
    // A ledger without a recorded year passes none on; nextYear is then not used.
    if (side.Year) {
        next.Year = nextYear;
    }
    // Only members listed in Carried are taken, so a new feature's data stays behind until it is
    // added there.
    for (const CarriedMember& carried : Carried) {
        if (const auto found = side.Members.find(std::string(carried.name)); found != side.Members.end()) {
            next.Members.emplace(found->first, CarriedPart(json::parse(found->second), carried).dump());
        }
    }
    return next;
}
