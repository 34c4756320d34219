// The box check stands for four comparisons in many tests: each part it is
// given must be able to fail it on its own.
#include "scripted_boxes.h"
#include "table_rows.h"

#include <gtest/gtest.h>

namespace {

const ShownBox Shown { QStringLiteral("保存しますか？"), QStringLiteral("保存確認"), Buttons::YesNo, Icon::Question,
    false };

struct BoxCase : NamedRow {
    ExpectedBox expected;
    const char* differing; // the part a failure must name; null where the check passes
};

class BoxCheckTest : public testing::TestWithParam<BoxCase> { };

TEST_P(BoxCheckTest, PassesOnlyWhenEveryGivenPartIsAsShown)
{
    const BoxCase& c = GetParam();
    const testing::AssertionResult result = IsBox(Shown, c.expected);
    if (c.differing == nullptr) {
        EXPECT_TRUE(result);
        return;
    }
    EXPECT_FALSE(result);
    EXPECT_NE(std::string(result.message()).find(c.differing), std::string::npos) << result.message();
}

INSTANTIATE_TEST_SUITE_P(Table, BoxCheckTest,
    testing::Values(
        BoxCase { "all_four_as_shown",
            { QStringLiteral("保存しますか？"), QStringLiteral("保存確認"), Icon::Question, Buttons::YesNo }, nullptr },
        BoxCase { "buttons_not_asked", { QStringLiteral("保存しますか？"), QStringLiteral("保存確認"), Icon::Question },
            nullptr },
        BoxCase {
            "other_text", { QStringLiteral("保存しますか"), QStringLiteral("保存確認"), Icon::Question }, "text" },
        BoxCase {
            "other_title", { QStringLiteral("保存しますか？"), QStringLiteral("確認"), Icon::Question }, "title" },
        BoxCase {
            "other_icon", { QStringLiteral("保存しますか？"), QStringLiteral("保存確認"), Icon::Exclamation }, "icon" },
        BoxCase { "other_buttons",
            { QStringLiteral("保存しますか？"), QStringLiteral("保存確認"), Icon::Question, Buttons::YesNoCancel },
            "buttons" }),
    RowName());

} // namespace
