/*
 * Converts the fixed costs and the settled record to JSON and back. Both directions share the word
 * tables and the date format, so what one writes the other can look up. Reading works from the
 * bottom up: the small readers return nothing for a malformed part, TemplateOf and SettledOf pass
 * that on, and DecodeFixedCosts turns it into a message with the entry's position. One bad entry
 * refuses the whole value, so a caller never gets half a list.
 */
#include "fixed_cost_json.h"

#include <array>
#include <cstdio>
#include <utility>

using nlohmann::json;
using namespace std::chrono;

namespace {

template <typename T> struct Word {
    T value;
    const char* word;
};

// The words in these tables are the file format. Changing one makes files that hold the old word
// unreadable, because ValueOf accepts exact matches only.
constexpr std::array<Word<CostKind>, 2> KindWords { { { CostKind::Fixed, "fixed" },
    { CostKind::Variable, "variable" } } };
constexpr std::array<Word<HolidayShift>, 3> ShiftWords { { { HolidayShift::None, "none" },
    { HolidayShift::WorkingDayBefore, "before" }, { HolidayShift::WorkingDayAfter, "after" } } };
constexpr std::array<Word<RuleKind>, 5> RuleWords { { { RuleKind::MonthlyOnDay, "month" },
    { RuleKind::LastDay, "month_end" }, { RuleKind::NthWeekday, "nth_weekday" }, { RuleKind::EveryNMonths, "n_months" },
    { RuleKind::Yearly, "year" } } };
constexpr std::array<Word<SettledAs>, 2> StateWords { { { SettledAs::Confirmed, "confirmed" },
    { SettledAs::Skipped, "skipped" } } };

// A value the table lacks is written as the table's first word, so a new enumerator needs its own
// entry here to survive a save.
template <typename T, std::size_t N> const char* WordOf(const std::array<Word<T>, N>& words, T value)
{
    for (const Word<T>& w : words) {
        if (w.value == value)
            return w.word;
    }
    return words[0].word;
}

// An absent key arrives here as a null value and is refused like a number or an unknown word.
template <typename T, std::size_t N> std::optional<T> ValueOf(const std::array<Word<T>, N>& words, const json& word)
{
    if (!word.is_string())
        return std::nullopt;
    for (const Word<T>& w : words) {
        if (word.get<std::string>() == w.word)
            return w.value;
    }
    return std::nullopt;
}

std::string DateText(year_month_day date)
{
    // Ten characters and the terminator fit for a four-digit year; the zero padding gives the
    // fixed length that DateOf demands.
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()), unsigned { date.month() },
        unsigned { date.day() });
    return text;
}

std::optional<year_month_day> DateOf(const json& value)
{
    if (!value.is_string())
        return std::nullopt;
    const std::string text = value.get<std::string>();
    int y = 0;
    unsigned m = 0;
    unsigned d = 0;
    int used = 0;
    // %n stores how many characters were consumed and is not counted in the result of 3.
    // "2026-1-5" fails on its length; "2026-01-2x" has the right length but stops after 9
    // characters, so used refuses it.
    if (text.size() != 10 || std::sscanf(text.c_str(), "%4d-%2u-%2u%n", &y, &m, &d, &used) != 3 || used != 10)
        return std::nullopt;
    const year_month_day date { year { y }, month { m }, day { d } };
    return date.ok() ? std::optional { date } : std::nullopt;
}

// Writes just the numbers the kind uses. The others are lost on saving and come back as the
// defaults of CostRule: a yearly rule is read with interval 1.
json RuleJson(const CostRule& rule)
{
    json out { { "every", WordOf(RuleWords, rule.kind) } };
    switch (rule.kind) {
    case RuleKind::MonthlyOnDay:
        out["day"] = rule.day;
        break;
    case RuleKind::LastDay:
        break;
    case RuleKind::NthWeekday:
        out["nth"] = rule.nth;
        out["weekday"] = rule.weekday;
        break;
    case RuleKind::EveryNMonths:
        out["interval"] = rule.interval;
        out["day"] = rule.day;
        break;
    case RuleKind::Yearly:
        out["month"] = rule.month;
        out["day"] = rule.day;
        break;
    }
    return out;
}

json TemplateJson(const FixedCost& cost)
{
    json out { { "item", cost.item }, { "name", cost.name }, { "amount", cost.amount },
        { "kind", WordOf(KindWords, cost.kind) }, { "rule", RuleJson(cost.rule) },
        { "shift", WordOf(ShiftWords, cost.shift) }, { "start", DateText(cost.start) } };
    // A cost without an end gets no "end" key, which EndOf reads back as no end.
    if (const auto* date = std::get_if<year_month_day>(&cost.end))
        out["end"] = DateText(*date);
    else if (const int* count = std::get_if<int>(&cost.end))
        out["end"] = json { { "count", *count } };
    return out;
}

// The whole number under key, when it is one.
bool ReadInt(const json& object, const char* key, int& into)
{
    const auto found = object.find(key);
    // 27.0 and "27" are refused too, and into keeps its value on failure.
    if (found == object.end() || !found->is_number_integer())
        return false;
    const auto value = found->get<long long>();
    // This bound only makes the cast to int lossless. The ranges that matter are checked by the
    // callers: IsValidRule in RuleOf, at least 1 for a count in EndOf.
    if (value < -1000000 || value > 1000000)
        return false;
    into = static_cast<int>(value);
    return true;
}

std::optional<CostRule> RuleOf(const json& value)
{
    // This test must come first, since value() throws on anything but an object.
    if (!value.is_object())
        return std::nullopt;
    CostRule rule;
    const auto kind = ValueOf(RuleWords, value.value("every", json()));
    if (!kind)
        return std::nullopt;
    rule.kind = *kind;
    // Stays true for LastDay, which has no number to read.
    bool read = true;
    switch (rule.kind) {
    case RuleKind::MonthlyOnDay:
        read = ReadInt(value, "day", rule.day);
        break;
    case RuleKind::LastDay:
        break;
    case RuleKind::NthWeekday:
        read = ReadInt(value, "nth", rule.nth) && ReadInt(value, "weekday", rule.weekday);
        break;
    case RuleKind::EveryNMonths:
        read = ReadInt(value, "interval", rule.interval) && ReadInt(value, "day", rule.day);
        break;
    case RuleKind::Yearly:
        read = ReadInt(value, "month", rule.month) && ReadInt(value, "day", rule.day);
        break;
    }
    // A day of 32 is read without trouble and refused here. Keys that belong to another kind are
    // ignored.
    if (!read || !IsValidRule(rule))
        return std::nullopt;
    return rule;
}

// Two kinds of nothing are kept apart: an empty optional means a malformed end, while an optional
// holding an empty CostEnd means the cost runs on without one.
std::optional<CostEnd> EndOf(const json& cost)
{
    const auto found = cost.find("end");
    if (found == cost.end() || found->is_null())
        return CostEnd {};
    if (const auto date = DateOf(*found))
        return CostEnd { *date };
    int count = 0;
    // { "count": 24 } ends the cost after 24 times; a count of 0 is refused.
    if (found->is_object() && ReadInt(*found, "count", count) && count >= 1)
        return CostEnd { count };
    return std::nullopt;
}

std::optional<FixedCost> TemplateOf(const json& value)
{
    if (!value.is_object())
        return std::nullopt;
    FixedCost cost;
    // Absent keys become null here, so the single check below catches missing and mistyped members
    // alike.
    const json item = value.value("item", json());
    const json name = value.value("name", json());
    const json amount = value.value("amount", json());
    const auto kind = ValueOf(KindWords, value.value("kind", json()));
    const auto rule = RuleOf(value.value("rule", json()));
    // The shift alone among these members has a default word: left out, it means none. An explicit
    // null is still refused.
    const auto shift = ValueOf(ShiftWords, value.value("shift", json("none")));
    const auto start = DateOf(value.value("start", json()));
    const auto end = EndOf(value);
    // The item may be an empty string, the name may not. The optionals are dereferenced only after
    // this test.
    if (!item.is_string() || !name.is_string() || name.get<std::string>().empty() || !amount.is_number() || !kind
        || !rule || !shift || !start || !end)
        return std::nullopt;
    cost.item = item.get<std::string>();
    cost.name = name.get<std::string>();
    cost.amount = amount.get<double>();
    cost.kind = *kind;
    cost.rule = *rule;
    cost.shift = *shift;
    cost.start = *start;
    cost.end = *end;
    return cost;
}

// The name is not looked up among the templates, so a record whose template has gone is still
// read.
std::optional<SettledOccurrence> SettledOf(const json& value)
{
    if (!value.is_object())
        return std::nullopt;
    const json name = value.value("name", json());
    const auto date = DateOf(value.value("date", json()));
    const auto state = ValueOf(StateWords, value.value("state", json()));
    if (!name.is_string() || !date || !state)
        return std::nullopt;
    return SettledOccurrence { name.get<std::string>(), *date, *state };
}

std::string Nth(std::size_t index)
{
    // Positions are shown from 1: index 0 gives "1 番目".
    return std::to_string(index + 1) + " 番目";
}

} // namespace

json EncodeFixedCosts(const FixedCostData& data)
{
    // Starting from json::array() writes an empty list as []. A default json would be written as
    // null, which DecodeFixedCosts refuses for a list.
    json templates = json::array();
    for (const FixedCost& cost : data.templates)
        templates.push_back(TemplateJson(cost));
    json settled = json::array();
    for (const SettledOccurrence& s : data.settled)
        settled.push_back(
            { { "name", s.name }, { "date", DateText(s.scheduled) }, { "state", WordOf(StateWords, s.state) } });
    return { { "templates", templates }, { "settled", settled } };
}

std::expected<FixedCostData, std::string> DecodeFixedCosts(const json& value)
{
    FixedCostData data;
    if (value.is_null())
        return data;
    if (!value.is_object())
        return std::unexpected(std::string("固定費の記録が正しくありません。"));
    // A missing list counts as empty; one present with another type is refused below.
    const json templates = value.value("templates", json::array());
    const json settled = value.value("settled", json::array());
    if (!templates.is_array() || !settled.is_array())
        return std::unexpected(std::string("固定費の記録が正しくありません。"));
    // Checked before any template is read: 50 pass, 51 are refused. The settled record has no such
    // limit.
    if (templates.size() > MaxFixedCosts)
        return std::unexpected("固定費が " + std::to_string(MaxFixedCosts) + " 件を超えています。");
    for (std::size_t i = 0; i < templates.size(); ++i) {
        auto cost = TemplateOf(templates[i]);
        if (!cost)
            return std::unexpected(Nth(i) + "の固定費が正しくありません。");
        data.templates.push_back(std::move(*cost));
    }
    for (std::size_t i = 0; i < settled.size(); ++i) {
        auto s = SettledOf(settled[i]);
        if (!s)
            return std::unexpected(Nth(i) + "の確定・スキップの記録が正しくありません。");
        data.settled.push_back(std::move(*s));
    }
    return data;
}
