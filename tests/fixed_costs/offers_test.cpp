/*
 * Checks the calculation behind the offers without a window. DueOffers lists unsettled occurrences
 * up to a given day, OpenOccurrences those between two dates, and PlannedByItem adds the amounts
 * of the latter up by item. All three take the costs, the settled record, the year and the leap
 * setting. The tests share two costs that start in 2025, so that 2026 is a full year for both.
 */
#include "offers.h"
#include "table_rows.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using namespace std::chrono;

std::string MonthDay(year_month_day date)
{
    return std::to_string(unsigned { date.month() }) + "/" + std::to_string(unsigned { date.day() });
}

constexpr year_month_day Date(int y, unsigned m, unsigned d)
{
    return year { y } / month { m } / day { d };
}

FixedCost Cost(const char* name, CostRule rule, HolidayShift shift = HolidayShift::None)
{
    FixedCost cost;
    cost.name = name;
    cost.item = "光熱費";
    cost.rule = rule;
    cost.shift = shift;
    cost.start = Date(2025, 1, 1);
    return cost;
}

// Rent on the 27th, moved before weekends; electricity on the 10th.
const std::vector<FixedCost> Costs { Cost("家賃", { .kind = RuleKind::MonthlyOnDay, .day = 27 },
                                         HolidayShift::WorkingDayBefore),
    Cost("電気代", { .kind = RuleKind::MonthlyOnDay, .day = 10 }) };

// "name M/D" by due day.
std::vector<std::string> Shown(const std::vector<Offer>& offers)
{
    std::vector<std::string> shown;
    // An offer holds only an index into the costs it was made from, so this helper works for
    // offers calculated from Costs, in that order.
    for (const Offer& o : offers)
        shown.push_back(Costs[o.cost].name + " " + MonthDay(o.when.due));
    return shown;
}

struct DueCase : NamedRow {
    year_month_day today;
    // A record matches by name and scheduled day, not by the shifted due day: the rent due on 26
    // June would be settled as 27 June.
    std::vector<SettledOccurrence> settled;
    std::vector<std::string> expected;
};

class DueOffersTest : public testing::TestWithParam<DueCase> { };

// The due day decides when an offer appears. 27 June 2026 is a Saturday, so the rent is already
// offered on the 26th, after the electricity of 10 June. A record from 2025 does not settle the
// same day of 2026.
TEST_P(DueOffersTest, OffersWhatIsDueAndOpen)
{
    const DueCase& c = GetParam();
    EXPECT_EQ(Shown(DueOffers(Costs, c.settled, 2026, false, c.today)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, DueOffersTest,
    testing::Values(DueCase { "before_the_first_day", Date(2026, 1, 9), {}, {} },
        DueCase { "today_counts", Date(2026, 1, 10), {}, { "電気代 1/10" } },
        DueCase { "in_due_order", Date(2026, 2, 10), {}, { "電気代 1/10", "家賃 1/27", "電気代 2/10" } },
        DueCase { "the_shifted_day_counts", Date(2026, 6, 26),
            { { "家賃", Date(2026, 1, 27) }, { "家賃", Date(2026, 2, 27) }, { "家賃", Date(2026, 3, 27) },
                { "家賃", Date(2026, 4, 27) }, { "家賃", Date(2026, 5, 27) } },
            { "電気代 1/10", "電気代 2/10", "電気代 3/10", "電気代 4/10", "電気代 5/10", "電気代 6/10", "家賃 6/26" } },
        DueCase { "confirmed_and_skipped_are_not_offered", Date(2026, 2, 10),
            { { "電気代", Date(2026, 1, 10), SettledAs::Confirmed },
                { "家賃", Date(2026, 1, 27), SettledAs::Skipped } },
            { "電気代 2/10" } },
        DueCase { "a_record_of_last_year_settles_nothing", Date(2026, 1, 10), { { "電気代", Date(2025, 1, 10) } },
            { "電気代 1/10" } },
        DueCase { "a_record_of_another_cost_settles_nothing", Date(2026, 1, 10), { { "水道代", Date(2026, 1, 10) } },
            { "電気代 1/10" } },
        DueCase { "a_coming_year_offers_nothing", Date(2025, 12, 31), {}, {} }),
    RowName());

TEST(DueOffersYearTest, APastYearOffersItsWholeYear)
{
    const std::vector<Offer> offers = DueOffers(Costs, {}, 2026, false, Date(2027, 3, 1));
    // Two monthly costs over twelve months give 24 offers. 27 December 2026 is a Sunday, so the
    // last one is due on Friday the 25th.
    ASSERT_EQ(offers.size(), 24u);
    EXPECT_EQ(Shown(offers).back(), "家賃 12/25");
}

// Takes a range instead of today's date, so it can list a month that has not come yet.
TEST(OpenOccurrencesTest, ListsAMonthsOpenCostsWhateverTheDate)
{
    const std::vector<Offer> may
        = OpenOccurrences(Costs, { { "電気代", Date(2026, 5, 10) } }, 2026, false, Date(2026, 5, 1), Date(2026, 5, 31));
    EXPECT_EQ(Shown(may), std::vector<std::string> { "家賃 5/27" });
}

// The settled 7000 for electricity is left out and only the water's 3000 of 31 May counts for that
// item, next to the rent's 80000.
TEST(PlannedByItemTest, AddsWhatIsStillOpenInTheMonthPerItem)
{
    // A copy, so that the amounts and the added cost do not reach the other tests.
    std::vector<FixedCost> costs = Costs;
    costs[0].item = "住居";
    costs[0].amount = 80000;
    costs[1].amount = 7000;
    FixedCost water = Cost("水道代", { .kind = RuleKind::LastDay });
    water.amount = 3000;
    costs.push_back(water);
    const std::map<std::string, double> may
        = PlannedByItem(costs, { { "電気代", Date(2026, 5, 10) } }, 2026, false, Date(2026, 5, 1), Date(2026, 5, 31));
    EXPECT_EQ(may, (std::map<std::string, double> { { "住居", 80000 }, { "光熱費", 3000 } }));
    // From 28 to 30 May nothing falls due: the rent comes on the 27th and the water on the 31st.
    // The map is then empty rather than holding items with 0.
    EXPECT_TRUE(PlannedByItem(costs, {}, 2026, false, Date(2026, 5, 28), Date(2026, 5, 30)).empty());
}

} // namespace
