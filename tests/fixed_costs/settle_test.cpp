// Settling an occurrence changes the day and the record together, or
// neither: a refused confirmation leaves both as they were, so that it is
// offered again, and a confirmed one is never offered twice.
#include "offers.h"
#include "settle.h"
#include "side_members.h"
#include "table_rows.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono;

constexpr year_month_day Date(int y, unsigned m, unsigned d)
{
    return year_month_day { year { y }, month { m }, day { d } };
}

// A monthly cost due on the 10th and moved to the working day before. Its item is the second in
// the list that SetUp gives, so a confirmed entry carries item code 2.
FixedCost Rent()
{
    FixedCost cost;
    cost.item = "住居";
    cost.name = "家賃";
    cost.amount = 80000;
    cost.rule.day = 10;
    cost.shift = HolidayShift::WorkingDayBefore;
    cost.start = Date(2026, 5, 1);
    return cost;
}

// 2026-05-10 is a Sunday: the rent is written on Friday the 8th.
const Occurrence MayRent { Date(2026, 5, 10), Date(2026, 5, 8) };

class SettleTest : public testing::Test {
protected:
    // Storing the template through StoreSideMember is part of the setup, so SideChanged is cleared
    // afterwards. A true flag at the end of a test then comes from the settling call alone.
    void SetUp() override
    {
        ledger.ItemList = { "食費", "住居" };
        ledger.StartRows = 5;
        FixedCostData data;
        data.templates.push_back(Rent());
        ASSERT_TRUE(StoreSideMember(ledger, FixedCostsMember, EncodeFixedCosts(data)));
        ledger.SideChanged = false;
    }
    // A function that returns a value cannot use ASSERT, so unreadable data is reported by EXPECT
    // and an empty list is returned in its place.
    std::vector<SettledOccurrence> Record() const
    {
        const auto data = StoredFixedCosts(ledger);
        EXPECT_TRUE(data) << data.error();
        return data ? data->settled : std::vector<SettledOccurrence> {};
    }
    // Asks as of 2026-05-31. The template starts on 1 May, so the occurrence of the 10th is the
    // one offer there can be, and a settled one leaves the list empty.
    std::vector<Offer> Open() const
    {
        const auto data = StoredFixedCosts(ledger);
        return DueOffers(data->templates, data->settled, 2026, false, Date(2026, 5, 31));
    }

    Ledger ledger;
};

TEST_F(SettleTest, ConfirmingWritesTheShiftedDayAndRecordsTheScheduledOne)
{
    // Row 1 of the 8th is taken beforehand, so the confirmation has to find row 2 and leave the
    // 450 alone.
    ledger.EntryItem[5][8][1] = 1;
    ledger.EntryAmount[5][8][1] = 450;
    ASSERT_EQ(Open().size(), 1U);

    // The amount differs from the template's 80000, which shows that the confirmed amount is
    // written and not the planned one.
    const auto row = ConfirmOccurrence(ledger, Rent(), MayRent, 81500);
    ASSERT_TRUE(row);
    EXPECT_EQ(*row, 2);
    EXPECT_EQ(ledger.EntryItem[5][8][2], 2);
    EXPECT_EQ(ledger.EntryAmount[5][8][2], 81500.0f);
    EXPECT_EQ(ledger.EntryAmount[5][8][1], 450.0f) << "the typed amount stays";
    // The scheduled day itself gets no entry; the 10th lives on only in the record, where it
    // identifies the occurrence.
    EXPECT_EQ(ledger.EntryAmount[5][10][1], 0.0f);
    const std::vector<SettledOccurrence> record = Record();
    ASSERT_EQ(record.size(), 1U);
    EXPECT_EQ(record[0].name, "家賃");
    EXPECT_EQ(record[0].scheduled, Date(2026, 5, 10));
    EXPECT_EQ(record[0].state, SettledAs::Confirmed);
    EXPECT_TRUE(ledger.SideChanged);
    EXPECT_TRUE(Open().empty());
}

TEST_F(SettleTest, SkippingRecordsWithoutWriting)
{
    ASSERT_TRUE(SkipOccurrence(ledger, Rent(), MayRent));
    EXPECT_EQ(ledger.EntryItem[5][8], (std::array<Byte, RowSlots> {}));
    EXPECT_EQ(ledger.EntryAmount[5][8], (std::array<Single, RowSlots> {}));
    const std::vector<SettledOccurrence> record = Record();
    ASSERT_EQ(record.size(), 1U);
    EXPECT_EQ(record[0].state, SettledAs::Skipped);
    EXPECT_TRUE(Open().empty());
}

struct RefusalCase : NamedRow {
    void (*arrange)(Ledger&);
    SettleRefusal::Kind kind;
};

class SettleRefusalTest : public SettleTest, public testing::WithParamInterface<RefusalCase> { };

TEST_P(SettleRefusalTest, ARefusedConfirmationChangesNothing)
{
    GetParam().arrange(ledger);
    // Copied after arrange has run, so that the changes made by the case itself are not taken for
    // changes made by the confirmation.
    const Ledger before = ledger;
    const auto row = ConfirmOccurrence(ledger, Rent(), MayRent, 80000);
    ASSERT_FALSE(row);
    EXPECT_EQ(row.error().kind, GetParam().kind);
    EXPECT_EQ(ledger.EntryItem, before.EntryItem);
    EXPECT_EQ(ledger.EntryAmount, before.EntryAmount);
    EXPECT_FALSE(ledger.SideChanged);
    // With an unusable side file there is no record to read back, and Record() would report a
    // failure of its own.
    if (GetParam().kind != SettleRefusal::Kind::SideFile) {
        EXPECT_TRUE(Record().empty());
        EXPECT_EQ(Open().size(), 1U) << "still offered";
    }
}

INSTANTIATE_TEST_SUITE_P(Table, SettleRefusalTest,
    testing::Values(RefusalCase { "day_full_of_other_items",
                        [](Ledger& l) {
                            // Rows 1 to 5 are all that StartRows gives the day, and each holds
                            // item 1, so none is free for the rent.
                            for (int r = 1; r <= 5; ++r) {
                                l.EntryItem[5][8][r] = 1;
                                l.EntryAmount[5][8][r] = 100;
                            }
                        },
                        SettleRefusal::Kind::DayFull },
        RefusalCase {
            "item_gone_from_the_list", [](Ledger& l) { l.ItemList = { "食費" }; }, SettleRefusal::Kind::NoItem },
        RefusalCase { "side_file_unusable", [](Ledger& l) { l.Side = SideState::Unreadable("読めません"); },
            SettleRefusal::Kind::SideFile }),
    RowName());

} // namespace
