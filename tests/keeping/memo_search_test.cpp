/*
 * Checks that a memo search ignores letter case and character width, and that it lists the
 * matching days. The folding cases pass both the wanted text and the memo through FoldForSearch
 * and look for one inside the other. The FindMemos tests put memos on chosen days, among them 29
 * February and a 31 April, and compare the dates and a caption of the hits.
 */
#include "memo_search.h"
#include "shown_day.h"

#include <gtest/gtest.h>

namespace {

struct FoldCase {
    const char* name;
    std::string wanted;
    std::string memo;
    bool found;
};

class MemoFoldTest : public testing::TestWithParam<FoldCase> { };

TEST_P(MemoFoldTest, FindsAcrossCaseAndWidth)
{
    const FoldCase& c = GetParam();
    EXPECT_EQ(FoldForSearch(c.memo).find(FoldForSearch(c.wanted)) != std::string::npos, c.found)
        << FoldForSearch(c.wanted) << " in " << FoldForSearch(c.memo);
}

INSTANTIATE_TEST_SUITE_P(Folding, MemoFoldTest,
    testing::Values(FoldCase { "FullWidthLetters", "ａｂｃ", "xabcx", true },
        FoldCase { "HalfWidthFindsFullWidth", "abc", "ＡＢＣ", true }, FoldCase { "Capitals", "ABC", "abc", true },
        FoldCase { "FullWidthDigits", "１２０", "120円", true },
        FoldCase { "HalfWidthKatakana", "ｶﾀｶﾅ", "カタカナ", true },
        FoldCase { "VoicedMarksJoin", "ｶﾞｯｺｳ", "ガッコウの集金", true },
        FoldCase { "VoicedAfterSmallTsu", "ﾃﾞﾝｷﾀﾞｲ", "デンキダイ", true },
        FoldCase { "SemiVoicedMark", "ﾊﾟﾝ", "パン屋", true }, FoldCase { "VoicedU", "ｳﾞｨ", "ヴィ", true },
        FoldCase { "MarkOnAnUnvoicedKana", "ｱﾞ", "ア゛", true }, FoldCase { "IdeographicSpace", "a b", "a　b", true },
        FoldCase { "HalfWidthPunctuation", "｢ﾒﾓ｣", "「メモ」", true },
        FoldCase { "GreekAndCyrillicCapitals", "ΑΒΓ ДОМ", "αβγ дом", true },
        FoldCase { "UnvoicedIsNotVoiced", "ｶｯｺｳ", "ガッコウ", false },
        FoldCase { "HiraganaStaysHiragana", "かたかな", "カタカナ", false },
        FoldCase { "OtherText", "電気", "ガス代", false }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MemoFoldTest, BytesThatAreNoTextStayAsTheyAre)
{
    // FF cannot occur in UTF-8, and E3 81 begins a three-byte character whose last byte is
    // missing, so neither can be folded.
    const std::string broken = "a\xFF\xE3\x81";
    EXPECT_EQ(FoldForSearch(broken), broken);
    // Text on both sides of a bad byte is still folded. The expected literal is split because a b
    // straight after \xFF would be read as another hex digit.
    EXPECT_EQ(FoldForSearch("A\xFF"
                            "Ｂ"),
        "a\xFF"
        "b");
}

class FindMemosTest : public testing::Test {
protected:
    void SetUp() override
    {
        ShownDayModel shown;
        SetStartValues(ledger, shown);
        ledger.DayMemo[5][10] = "ＡＢＣストア\r\n牛乳";
        ledger.DayMemo[1][3] = "abc 書店";
        ledger.DayMemo[2][29] = "abc うるう日";
        ledger.DayMemo[12][31] = "大みそか";
        // April has no 31st, yet the array has a slot for it; this memo must stay out of every
        // result.
        ledger.DayMemo[4][31] = "abc ない日";
    }
    std::vector<std::pair<int, int>> Days(const std::string& wanted) const
    {
        std::vector<std::pair<int, int>> days;
        for (const MemoHit& hit : FindMemos(ledger, wanted)) {
            days.emplace_back(hit.month, hit.day);
        }
        return days;
    }
    Ledger ledger;
};

TEST_F(FindMemosTest, ListsTheDaysOfTheYearInDateOrder)
{
    using Days = std::vector<std::pair<int, int>>;
    // The alias hides the fixture's method of the same name, hence this->Days. LeapYear still has
    // its start value here, so 29 February is left out.
    EXPECT_EQ(this->Days("ａｂｃ"), (Days { { 1, 3 }, { 5, 10 } }));
    ledger.LeapYear = 1;
    EXPECT_EQ(this->Days("abc"), (Days { { 1, 3 }, { 2, 29 }, { 5, 10 } }));
    // Empty text matches each day that has a memo, but not the days without one.
    EXPECT_EQ(this->Days(""), (Days { { 1, 3 }, { 2, 29 }, { 5, 10 }, { 12, 31 } }));
    EXPECT_EQ(this->Days("牛乳"), (Days { { 5, 10 } }));
    EXPECT_TRUE(this->Days("コーヒー").empty());
}

TEST_F(FindMemosTest, CaptionIsTheDateAndTheFirstLine)
{
    const std::vector<MemoHit> hits = FindMemos(ledger, "牛乳");
    ASSERT_EQ(hits.size(), 1U);
    // The match is in the memo's second line; the caption still shows the first, in its own width
    // and not folded.
    EXPECT_EQ(hits[0].caption, "5月10日　ＡＢＣストア");
}

} // namespace
