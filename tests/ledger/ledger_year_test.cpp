// The year a ledger is for: the recorded year, else the year its name ends
// in, else the clock's.
#include "ledger_year.h"
#include "table_rows.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// No row records or names this year, so a result of 2031 can only have come from the clock
// argument.
constexpr int ClockYear = 2031;

struct YearCase : NamedRow {
    const char* ledgerName;
    std::optional<int> recorded;
    int year;
};

class LedgerYearTest : public testing::TestWithParam<YearCase> { };

TEST_P(LedgerYearTest, FollowsTheRecordThenTheNameThenTheClock)
{
    const YearCase& c = GetParam();
    EXPECT_EQ(LedgerYear(c.ledgerName, c.recorded, ClockYear), c.year);
}

// The name counts only when it ends in exactly four digits of either width: "家計20265" must not be
// read as 0265. Four digits that make year 0 fall through to the clock, while "k0999" gives 999. A
// full-width digit is three bytes in UTF-8, EF BC 90 to EF BC 99, so matching the last byte alone
// would read the stray bytes as 0123.
INSTANTIATE_TEST_SUITE_P(Table, LedgerYearTest,
    testing::Values(YearCase { "recorded_wins_over_the_name", "家計2026", 2019, 2019 },
        YearCase { "half_width_digits", "家計2026", std::nullopt, 2026 },
        YearCase { "full_width_digits", "家計２０２６", std::nullopt, 2026 },
        YearCase { "mixed_widths", "家計２0２6", std::nullopt, 2026 },
        YearCase { "name_that_is_a_year", "2024", std::nullopt, 2024 },
        YearCase { "leading_zero_year", "k0999", std::nullopt, 999 },
        YearCase { "no_digits", "家計", std::nullopt, ClockYear },
        YearCase { "digits_not_at_the_end", "2026年の家計", std::nullopt, ClockYear },
        YearCase { "three_digits", "家計202", std::nullopt, ClockYear },
        YearCase { "five_digits", "家計20265", std::nullopt, ClockYear },
        YearCase { "five_full_width_digits", "家計２０２６５", std::nullopt, ClockYear },
        YearCase { "year_zero", "家計0000", std::nullopt, ClockYear },
        // A full-width digit's last byte alone is no digit.
        YearCase { "stray_continuation_bytes", "\x90\x91\x92\x93", std::nullopt, ClockYear },
        YearCase { "empty_name", "", std::nullopt, ClockYear }),
    RowName());

} // namespace
