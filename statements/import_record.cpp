/*
 * Keeps two lists in one JSON member of the ledger's side data: "imported" for the rows already
 * imported and "rules" for the store rules. The readers take a copy of the member and skip what
 * has the wrong shape, so a damaged line costs only itself. The writers read the whole member,
 * change their own array and pass it all back to StoreSideMember, which is how the other array
 * survives. Learning a rule goes through the same reading and storing functions.
 */
#include "import_record.h"

#include "side_members.h"

#include <cstdio>

namespace {

using nlohmann::json;

const std::string Member = "statements";

// Zero-padded, so 3 May 2026 becomes "2026-05-03", the form DateOf reads back.
std::string DateText(const std::chrono::year_month_day& date)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
        static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

// Text that does not yield three numbers gives the zero date, which is not a valid day; the row
// itself is still kept, as its key does not depend on the date.
std::chrono::year_month_day DateOf(const std::string& text)
{
    int y = 0;
    unsigned m = 0;
    unsigned d = 0;
    if (std::sscanf(text.c_str(), "%d-%u-%u", &y, &m, &d) != 3) {
        return {};
    }
    return std::chrono::year { y } / std::chrono::month { m } / std::chrono::day { d };
}

} // namespace

std::vector<ImportedRow> ImportRecordOf(const Ledger& ledger)
{
    const json member = SideMember(ledger.Side, Member);
    std::vector<ImportedRow> record;
    // The order matters: the type is tested before contains, and contains before [], because a
    // const json may not be indexed by a key it lacks.
    if (!member.is_object() || !member.contains("imported") || !member["imported"].is_array()) {
        return record;
    }
    for (const json& line : member["imported"]) {
        // A line without a key could match no row. The null default makes a missing key fail the
        // same test as a key of another type.
        if (!line.is_object() || !line.value("key", json()).is_string()) {
            continue;
        }
        ImportedRow row;
        row.key = line["key"].get<std::string>();
        row.date = DateOf(line.value("date", std::string()));
        row.item = line.value("item", std::string());
        row.amount = line.value("amount", 0LL);
        record.push_back(std::move(row));
    }
    return record;
}

std::vector<StoreRule> StoreRulesOf(const Ledger& ledger)
{
    const json member = SideMember(ledger.Side, Member);
    std::vector<StoreRule> rules;
    if (!member.is_object() || !member.contains("rules") || !member["rules"].is_array()) {
        return rules;
    }
    for (const json& line : member["rules"]) {
        if (!line.is_object()) {
            continue;
        }
        StoreRule rule;
        // Any word but "pattern", or none, reads as Contains.
        rule.match = line.value("match", std::string()) == "pattern" ? RuleMatch::Pattern : RuleMatch::Contains;
        rule.text = line.value("text", std::string());
        rule.item = line.value("item", std::string());
        // StoreStoreRules refuses on these same two conditions, so one bad stored rule left in the
        // list would block every later change of the rules.
        if (!RuleFault(rule) && !rule.item.empty()) {
            rules.push_back(std::move(rule));
        }
    }
    return rules;
}

std::expected<void, std::string> AddToImportRecord(Ledger& ledger, const std::vector<ImportedRow>& rows)
{
    json member = SideMember(ledger.Side, Member);
    if (!member.is_object()) {
        member = json::object();
    }
    // A missing key is created here as null and then becomes an array; the reference writes
    // straight into member.
    json& imported = member["imported"];
    if (!imported.is_array()) {
        imported = json::array();
    }
    for (const ImportedRow& row : rows) {
        imported.push_back(
            { { "key", row.key }, { "date", DateText(row.date) }, { "item", row.item }, { "amount", row.amount } });
    }
    return StoreSideMember(ledger, Member, member);
}

std::expected<void, std::string> StoreStoreRules(Ledger& ledger, const std::vector<StoreRule>& rules)
{
    // The new array is complete before the ledger is touched, so a fault in the third rule leaves
    // the first two unstored as well.
    json stored = json::array();
    for (const StoreRule& rule : rules) {
        if (const auto fault = RuleFault(rule)) {
            return std::unexpected(*fault);
        }
        if (rule.item.empty()) {
            return std::unexpected(std::string("項目を選んでください。"));
        }
        stored.push_back({ { "match", rule.match == RuleMatch::Pattern ? "pattern" : "contains" },
            { "text", rule.text }, { "item", rule.item } });
    }
    json member = SideMember(ledger.Side, Member);
    if (!member.is_object()) {
        member = json::object();
    }
    member["rules"] = std::move(stored);
    return StoreSideMember(ledger, Member, member);
}

std::expected<void, std::string> LearnStoreRule(Ledger& ledger, std::string_view store, std::string_view item)
{
    std::vector<StoreRule> rules = StoreRulesOf(ledger);
    LearnRule(rules, store, item);
    return StoreStoreRules(ledger, rules);
}
