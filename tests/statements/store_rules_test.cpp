/*
 * Checks how a store name finds its rule. FoldStoreName brings names to one spelling, StoreRules
 * tries the rules in order and gives the index of the first that fits, RuleFault judges a rule
 * before it is saved, and LearnRule puts a rule made from a store name at the front. The order of
 * the list is therefore part of the result, and the tests compare indexes.
 */
#include "store_rules.h"
#include "table_rows.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

struct FoldCase : NamedRow {
    const char* store;
    const char* folded;
};

class FoldStoreNameTest : public testing::TestWithParam<FoldCase> { };

TEST_P(FoldStoreNameTest, FoldsWidthCaseAndPrefix)
{
    EXPECT_EQ(FoldStoreName(GetParam().store), GetParam().folded);
}

// Hiragana is not turned into katakana, so もくれん and モクレン stay different names. A card prefix goes
// when a store name follows it; alone it stays, since the name would otherwise be empty.
INSTANTIATE_TEST_SUITE_P(Table, FoldStoreNameTest,
    testing::Values(FoldCase { "plain", "もくれんスーパー", "もくれんスーパー" },
        FoldCase { "domestic_card_prefix", "ＶＩＳＡ国内利用　VS もくれんスーパー", "もくれんスーパー" },
        FoldCase { "abroad_card_prefix", "ＶＩＳＡ海外利用　VS NORTHWIND BOOKS", "northwind books" },
        FoldCase { "other_brand_prefix", "ＭＡＳＴＥＲ国内利用　MS ほしぞら書店", "ほしぞら書店" },
        FoldCase { "prefix_alone_stays", "ＶＩＳＡ国内利用", "visa国内利用" },
        FoldCase { "half_width_katakana", "ﾓｸﾚﾝﾄﾞﾗｯｸﾞ", "モクレンドラッグ" },
        FoldCase { "full_width_letters", "ＭＯＫＵＲＥＮ　Ｍａｒｔ", "mokuren mart" },
        FoldCase { "spaces_run_together", "  ｶﾌｪ   ﾎｼｿﾞﾗ\t", "カフェ ホシゾラ" }, FoldCase { "empty", "", "" }),
    RowName());

std::vector<StoreRule> Rules()
{
    return {
        { RuleMatch::Contains, "ﾓｸﾚﾝﾃﾞﾝｷ", "光熱費" },
        { RuleMatch::Pattern, "^もくれん(スーパー|ストア)", "食費" },
        { RuleMatch::Contains, "もくれん", "雑費" },
        { RuleMatch::Contains, "BOOKS", "教養" },
    };
}

struct MatchCase : NamedRow {
    const char* store;
    std::optional<std::size_t> rule;
};

class StoreRulesTest : public testing::TestWithParam<MatchCase> { };

TEST_P(StoreRulesTest, TheFirstMatchingRuleWins)
{
    StoreRules rules { Rules() };
    EXPECT_EQ(rules.FirstMatch(GetParam().store), GetParam().rule);
    EXPECT_TRUE(rules.OverLimit().empty());
}

// もくれんスーパー behind the card prefix fits rules 1 and 2, and 1 wins by its place; the ^ holds there
// because the prefix is gone before matching. With 駅前 in front the ^ fails and rule 2 takes the
// store.
INSTANTIATE_TEST_SUITE_P(Table, StoreRulesTest,
    testing::Values(MatchCase { "contains_across_widths", "モクレンデンキ　５月分", 0 },
        MatchCase { "pattern_before_a_wider_rule", "ＶＩＳＡ国内利用　VS もくれんスーパー", 1 },
        MatchCase { "pattern_anchored_after_the_prefix", "ＶＩＳＡ国内利用　VS もくれんストア駅前", 1 },
        MatchCase { "pattern_misses_then_contains", "駅前もくれんスーパー", 2 },
        MatchCase { "contains_ignores_case", "ＶＩＳＡ海外利用　VS Northwind Books", 3 },
        MatchCase { "no_rule", "さくら薬局", std::nullopt }),
    RowName());

TEST(StoreRulePatternTest, APatternThatRunsAwayIsSkippedAndReported)
{
    StoreRules rules { { { RuleMatch::Pattern, "^(a|aa)+$", "食費" }, { RuleMatch::Contains, "a", "雑費" } } };
    // Sixty letters split into a and aa in a vast number of ways, and the ! makes them all fail.
    // The matcher gives up at its limit, index 0 is reported, and the second rule still gets its
    // turn.
    const std::string store = std::string(60, 'a') + "!";
    EXPECT_EQ(rules.FirstMatch(store), std::size_t { 1 });
    EXPECT_EQ(rules.OverLimit(), std::vector<std::size_t> { 0 });
}

TEST(StoreRulePatternTest, ABrokenPatternIsRefusedWhenSavedAndMatchesNothing)
{
    EXPECT_TRUE(RuleFault({ RuleMatch::Pattern, "もくれん(", "食費" }).has_value());
    // The bracket is the fifth character but the thirteenth byte, as each half-width letter before
    // it takes three bytes in UTF-8.
    EXPECT_EQ(RuleFault({ RuleMatch::Pattern, "ﾓｸﾚﾝ)ｽｰﾊﾟｰ", "食費" }),
        "正規表現の 5 文字目が正しくありません（unmatched closing parenthesis）。")
        << "the place is counted in characters";
    EXPECT_TRUE(RuleFault({ RuleMatch::Contains, "", "食費" }).has_value());
    EXPECT_FALSE(RuleFault({ RuleMatch::Pattern, "もくれん(スーパー)?", "食費" }).has_value());
    EXPECT_FALSE(RuleFault({ RuleMatch::Contains, "(", "食費" }).has_value());
    StoreRules rules { { { RuleMatch::Pattern, "もくれん(", "食費" } } };
    EXPECT_EQ(rules.FirstMatch("もくれん("), std::nullopt);
}

TEST(LearnRuleTest, ALearnedRuleGoesFirstAndReplacesItsOlderSelf)
{
    std::vector<StoreRule> rules = Rules();
    LearnRule(rules, "ＶＩＳＡ国内利用　VS もくれんスーパー", "日用品");
    ASSERT_EQ(rules.size(), 5u);
    EXPECT_EQ(rules[0].text, "もくれんスーパー");
    EXPECT_EQ(rules[0].item, "日用品");
    StoreRules learned { rules };
    EXPECT_EQ(learned.FirstMatch("もくれんスーパー"), std::size_t { 0 });

    // Another card's prefix folds away to the same text, so the older rule is replaced and the
    // count stays 5, with the first of the original rules still right behind it.
    LearnRule(rules, "ＪＣＢ海外利用　JC もくれんスーパー", "食費");
    ASSERT_EQ(rules.size(), 5u);
    EXPECT_EQ(rules[0].item, "食費");
    EXPECT_EQ(rules[1].text, "ﾓｸﾚﾝﾃﾞﾝｷ");
}

} // namespace
