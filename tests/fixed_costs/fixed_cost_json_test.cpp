/*
 * Checks the JSON form of the fixed costs in both directions: what EncodeFixedCosts writes must
 * read back equal through DecodeFixedCosts, and its layout must match a sample written by hand.
 * Wrong shapes and values must come back as an error with a reason, not as partly read data. Cost
 * builds the samples, and Same compares them field by field.
 */
#include "fixed_cost_json.h"
#include "table_rows.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using nlohmann::json;
using namespace std::chrono;

// The amount has a fraction, so a round trip that cut amounts to whole numbers would fail.
FixedCost Cost(const char* name, CostRule rule, HolidayShift shift, CostEnd end, CostKind kind = CostKind::Fixed)
{
    FixedCost cost;
    cost.item = "住居";
    cost.name = name;
    cost.amount = 80000.5;
    cost.kind = kind;
    cost.rule = rule;
    cost.shift = shift;
    cost.start = year { 2026 } / 1 / 1;
    cost.end = end;
    return cost;
}

// Compares all the rule's fields, also those its kind does not use, so decoding must leave these
// at their defaults. A field added to FixedCost or CostRule has to be added here, or its loss goes
// unnoticed.
bool Same(const FixedCost& a, const FixedCost& b)
{
    const auto rule
        = [](const CostRule& r) { return std::tuple(r.kind, r.day, r.month, r.interval, r.nth, r.weekday); };
    return a.item == b.item && a.name == b.name && a.amount == b.amount && a.kind == b.kind
        && rule(a.rule) == rule(b.rule) && a.shift == b.shift && a.start == b.start && a.end == b.end;
}

TEST(FixedCostJsonTest, EveryRuleShiftAndEndReadsBackAsWritten)
{
    FixedCostData data;
    // Between them the rows use five rule kinds, the three shifts, both cost kinds, and an end by
    // count, by date and left at its default.
    data.templates = {
        Cost("家賃", { .kind = RuleKind::MonthlyOnDay, .day = 27 }, HolidayShift::WorkingDayBefore, CostEnd { 24 }),
        Cost("電気代", { .kind = RuleKind::LastDay }, HolidayShift::None, {}, CostKind::Variable),
        Cost("ごみ袋", { .kind = RuleKind::NthWeekday, .nth = 2, .weekday = 3 }, HolidayShift::WorkingDayAfter,
            CostEnd { year { 2026 } / 12 / 31 }),
        Cost("水道代", { .kind = RuleKind::EveryNMonths, .day = 10, .interval = 2 }, HolidayShift::None, {}),
        Cost("保険", { .kind = RuleKind::Yearly, .day = 29, .month = 2 }, HolidayShift::None, {}),
    };
    data.settled = { { "家賃", year { 2026 } / 1 / 27, SettledAs::Confirmed },
        { "電気代", year { 2026 } / 1 / 31, SettledAs::Skipped } };

    // Goes through text and back, as a stored file would, so that values are compared after
    // printing and parsing and not merely as objects in memory.
    const json stored = json::parse(EncodeFixedCosts(data).dump());
    const auto read = DecodeFixedCosts(stored);
    ASSERT_TRUE(read.has_value()) << read.error();
    // Stops here on a mismatch, because the loop below indexes the decoded list by the size of the
    // original.
    ASSERT_EQ(read->templates.size(), data.templates.size());
    for (std::size_t i = 0; i < data.templates.size(); ++i)
        EXPECT_TRUE(Same(read->templates[i], data.templates[i])) << data.templates[i].name;
    ASSERT_EQ(read->settled.size(), 2u);
    EXPECT_EQ(read->settled[1].name, "電気代");
    EXPECT_EQ(read->settled[1].scheduled, year { 2026 } / 1 / 31);
    EXPECT_EQ(read->settled[1].state, SettledAs::Skipped);
}

TEST(FixedCostJsonTest, WritesTheShapeAPersonReads)
{
    FixedCostData data;
    data.templates = { Cost(
        "家賃", { .kind = RuleKind::MonthlyOnDay, .day = 27 }, HolidayShift::WorkingDayBefore, CostEnd { 24 }) };
    data.templates[0].amount = 80000;
    data.settled = { { "家賃", year { 2026 } / 1 / 27, SettledAs::Confirmed } };
    // Compared as JSON values, so the order of members and the spacing do not matter, and 80000
    // equals 80000.0. Member names, words such as "before" and the date format do matter: files
    // already stored depend on them.
    EXPECT_EQ(EncodeFixedCosts(data),
        json::parse(R"({ "templates": [ { "item": "住居", "name": "家賃", "amount": 80000, "kind": "fixed",
                          "rule": { "every": "month", "day": 27 }, "shift": "before",
                          "start": "2026-01-01", "end": { "count": 24 } } ],
                         "settled": [ { "name": "家賃", "date": "2026-01-27", "state": "confirmed" } ] })"));
}

TEST(FixedCostJsonTest, NoMemberIsNoFixedCosts)
{
    // A default json is null, which stands for a ledger that has no such member yet; that is an
    // empty list, not an error.
    const auto read = DecodeFixedCosts(json());
    ASSERT_TRUE(read.has_value());
    EXPECT_TRUE(read->templates.empty());
    EXPECT_TRUE(read->settled.empty());
}

// The text must be valid JSON, since json::parse throws on bad syntax before the decoder is
// reached.
struct BadCase : NamedRow {
    const char* text;
};

class BadFixedCostJsonTest : public testing::TestWithParam<BadCase> { };

TEST_P(BadFixedCostJsonTest, IsRefusedWithAReason)
{
    const auto read = DecodeFixedCosts(json::parse(GetParam().text));
    ASSERT_FALSE(read.has_value());
    EXPECT_FALSE(read.error().empty());
}

// Builds a template around a rule by joining adjacent string literals, so both arguments have to
// be literals themselves. The extra part follows the start date and must bring its own leading
// comma. Commas inside a raw string do not split the macro's arguments.
#define TEMPLATE(rule, extra)                                                                                          \
    R"({ "templates": [ { "item": "住居", "name": "家賃", "amount": 1, "kind": "fixed", "rule": )" rule                \
    R"(, "start": "2026-01-01")" extra " } ] }"

// Most rows are sound but for one thing, so the refusal can be put down to it. Some have the right
// type and fail on the value: 2026-02-30 is written like a date but is none, and no month has a
// sixth Monday.
INSTANTIATE_TEST_SUITE_P(Table, BadFixedCostJsonTest,
    testing::Values(BadCase { "not_an_object", "[1]" }, BadCase { "templates_not_a_list", R"({ "templates": 3 })" },
        BadCase { "unknown_rule", TEMPLATE(R"({ "every": "week" })", "") },
        BadCase { "day_32", TEMPLATE(R"({ "every": "month", "day": 32 })", "") },
        BadCase { "day_as_text", TEMPLATE(R"({ "every": "month", "day": "27" })", "") },
        BadCase { "sixth_weekday", TEMPLATE(R"({ "every": "nth_weekday", "nth": 6, "weekday": 1 })", "") },
        BadCase { "unknown_shift", TEMPLATE(R"({ "every": "month_end" })", R"(, "shift": "later")") },
        BadCase { "count_0", TEMPLATE(R"({ "every": "month_end" })", R"(, "end": { "count": 0 })") },
        BadCase { "end_not_a_date", TEMPLATE(R"({ "every": "month_end" })", R"(, "end": "2026-02-30")") },
        BadCase { "no_name", R"({ "templates": [ { "item": "住居", "amount": 1, "kind": "fixed",
                                 "rule": { "every": "month_end" }, "start": "2026-01-01" } ] })" },
        BadCase { "record_state_unknown",
            R"({ "settled": [ { "name": "家賃", "date": "2026-01-27", "state": "maybe" } ] })" }),
    RowName());

TEST(FixedCostJsonTest, MoreThanFiftyTemplatesAreRefused)
{
    FixedCostData data;
    // One more than allowed is refused, and taking one off makes the same data readable, so the
    // limit itself is still accepted. It is the decoder that enforces it: the encoder writes the
    // longer list. The copies share a name, which the decoder does not object to.
    data.templates.assign(MaxFixedCosts + 1, Cost("家賃", { .kind = RuleKind::LastDay }, HolidayShift::None, {}));
    EXPECT_FALSE(DecodeFixedCosts(EncodeFixedCosts(data)).has_value());
    data.templates.pop_back();
    EXPECT_TRUE(DecodeFixedCosts(EncodeFixedCosts(data)).has_value());
}

} // namespace
