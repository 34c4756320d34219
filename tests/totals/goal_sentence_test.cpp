/*
 * Checks the wording of the goal sentence, one table row at a time: a period code, item name,
 * amount and currency go in, and the whole text must match.
 */
#include "goal_sentence.h"
#include "table_rows.h"

#include <gtest/gtest.h>
#include <string>

namespace {

struct SentenceCase : NamedRow {
    Byte period;
    const char* item;
    Single amount;
    const char* currency;
    const char* sentence;
};

class GoalSentenceTest : public testing::TestWithParam<SentenceCase> { };

TEST_P(GoalSentenceTest, ReadsAsTheGoalLine)
{
    const SentenceCase& c = GetParam();
    EXPECT_EQ(GoalSentence(c.period, c.item, c.amount, c.currency), c.sentence);
}

// The day is written with an ASCII 1 and the year with a full-width one, so the two must not be
// made alike. An unknown period or an empty item name drops out and leaves the rest of the
// sentence standing; 1250.5 keeps its fraction and 1500000 prints in full.
INSTANTIATE_TEST_SUITE_P(Table, GoalSentenceTest,
    testing::Values(SentenceCase { "month", 1, "食費", 800, "円", "目標：月の食費は800円以内におさえるぞ！" },
        SentenceCase { "day_ascii_one", 0, "食費", 300, "円", "目標：1日の食費は300円以内におさえるぞ！" },
        SentenceCase { "year_full_width_one", 2, AllMoneyWord, 1500000, "円",
            "目標：１年の使ったお金は1500000円以内におさえるぞ！" },
        SentenceCase {
            "amount_text_and_currency", 1, "交際費", 1250.5, "ドル", "目標：月の交際費は1250.5ドル以内におさえるぞ！" },
        SentenceCase { "no_item_name", 1, "", 800, "円", "目標：月のは800円以内におさえるぞ！" },
        SentenceCase { "unknown_period", 3, "食費", 800, "円", "目標：の食費は800円以内におさえるぞ！" }),
    RowName());

} // namespace
