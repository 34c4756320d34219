// Thousands grouped for the chart window and the printed page.
#include "grouped_amount.h"
#include "table_rows.h"

namespace {

struct GroupCase : NamedRow {
    const char* number;
    const char* grouped;
};

class GroupedThousandsTest : public testing::TestWithParam<GroupCase> { };

// Commas go into the digits before the point, and a sign or fraction is carried over as it is:
// -12345 gives -12,345 and 1234.5678 gives 1,234.5678. Text that is no plain number, such as an
// exponent form, typed letters or full-width digits, comes back unchanged.
TEST_P(GroupedThousandsTest, GroupsTheWholePartOfAPlainNumber)
{
    EXPECT_EQ(GroupedThousands(GetParam().number), GetParam().grouped);
}

INSTANTIATE_TEST_SUITE_P(Table, GroupedThousandsTest,
    testing::Values(GroupCase { { "three_digits" }, "999", "999" }, GroupCase { { "four_digits" }, "1000", "1,000" },
        GroupCase { { "six_digits" }, "103000", "103,000" }, GroupCase { { "seven_digits" }, "1234567", "1,234,567" },
        GroupCase { { "twelve_digits" }, "999999999999", "999,999,999,999" },
        GroupCase { { "negative" }, "-12345", "-12,345" }, GroupCase { { "plus_sign" }, "+1234", "+1,234" },
        GroupCase { { "fraction_left_alone" }, "1234.5678", "1,234.5678" },
        GroupCase { { "trailing_point" }, "1234.", "1,234." }, GroupCase { { "zero" }, "0", "0" },
        GroupCase { { "exponent_form" }, "1.234568E+07", "1.234568E+07" },
        GroupCase { { "typed_letters" }, "12345abc", "12345abc" }, GroupCase { { "lone_sign" }, "-", "-" },
        GroupCase { { "point_first" }, ".5", ".5" }, GroupCase { { "empty" }, "", "" },
        GroupCase { { "full_width_digits" }, "１２３４", "１２３４" }),
    RowName());

// The word follows the amount without a space, and an empty word adds nothing. An empty amount
// gives an empty result, so that no currency word stands there alone.
TEST(AmountWithWordTest, PutsTheCurrencyWordBehindTheGroupedAmount)
{
    EXPECT_EQ(AmountWithWord("103000", "円"), "103,000円");
    EXPECT_EQ(AmountWithWord("-4000", "ドル"), "-4,000ドル");
    EXPECT_EQ(AmountWithWord("500", ""), "500");
    EXPECT_EQ(AmountWithWord("", "円"), "");
}

} // namespace
