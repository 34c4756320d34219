/*
 * Checks which texts can serve as a ledger's name. CheckLedgerName holds the path rules: a name
 * may not be empty, "." or "..", nor contain a slash or a NUL. CheckNewLedgerName refuses a slash
 * with the same message and adds limits on length and control characters. Both return a result
 * that tests true for a taken name and otherwise carries an error message.
 */
#include "ledger_name.h"
#include "table_rows.h"

#include <gtest/gtest.h>

namespace {

TEST(LedgerNameTest, RefusesNamesThatAreNoPlainFileName)
{
    struct Case {
        std::string name;
        const char* message;
    };
    // The explicit length 3 keeps the NUL inside the name; built from the literal alone, the
    // string would be just "a".
    for (const Case& c : { Case { "", "帳簿の名前が空です。\r\n設定で帳簿の名前を付けてください。" },
             Case { ".", "帳簿の名前「.」はファイル名に使えません。\r\n設定で別の名前を付けてください。" },
             Case { "..", "帳簿の名前「..」はファイル名に使えません。\r\n設定で別の名前を付けてください。" },
             Case {
                 "../家計", "帳簿の名前「../家計」には「/」を使えません。\r\n設定で「/」のない名前を付けてください。" },
             Case { "/etc/passwd", "帳簿の名前「/etc/passwd」には「/」を使えません。" },
             Case { std::string("a\0b", 3), "帳簿の名前に使えない文字が含まれています。" } }) {
        auto checked = CheckLedgerName(c.name);
        ASSERT_FALSE(checked) << c.name;
        // Only the start has to match, so a row may leave out the advice that follows the first
        // line.
        EXPECT_EQ(checked.error().message.rfind(c.message, 0), 0u) << checked.error().message;
    }
}

TEST(LedgerNameTest, AcceptsOrdinaryNames)
{
    // Dots are refused only as the whole name, and a backslash counts as an ordinary character.
    for (const char* name : { "家計", "2024年", "...", "..家計", "a.b", " ", "家計\\簿" }) {
        EXPECT_TRUE(CheckLedgerName(name)) << name;
    }
}

struct NewName : NamedRow {
    std::string ledgerName;
    const char* refusal; // empty when the name is taken
};

class NewLedgerNameTest : public testing::TestWithParam<NewName> { };

// The longest file of a ledger is its save's temporary file, 18 bytes longer
// than the name: 237 bytes are the most a name can have.
TEST_P(NewLedgerNameTest, TakesOnlyNamesEveryFileOfTheLedgerCanHave)
{
    const NewName& c = GetParam();
    auto checked = CheckNewLedgerName(c.ledgerName);
    if (std::string(c.refusal).empty()) {
        EXPECT_TRUE(checked) << checked.error().message;
        return;
    }
    ASSERT_FALSE(checked);
    EXPECT_EQ(checked.error().message, c.refusal);
}

std::string Repeated(const std::string& part, std::size_t times)
{
    std::string text;
    for (std::size_t i = 0; i < times; ++i) {
        text += part;
    }
    return text;
}

const char* const TooLong
    = "帳簿の名前が長すぎて、ファイル名にできません。\r\n全角で74文字、半角で224文字までの名前を付けてください。";
const char* const Control = "帳簿の名前に改行やタブは使えません。\r\n改行やタブのない名前を付けてください。";

// 家 takes three bytes in UTF-8: 74 of them make 222 bytes and pass, 75 make 225 and are refused,
// as 225 ASCII letters are.
INSTANTIATE_TEST_SUITE_P(Table, NewLedgerNameTest,
    testing::Values(NewName { "ordinary", "家計", "" }, NewName { "ascii_at_the_limit", std::string(224, 'a'), "" },
        NewName { "ascii_one_over", std::string(225, 'a'), TooLong },
        NewName { "full_width_at_the_limit", Repeated("家", 74), "" },
        NewName { "full_width_one_over", Repeated("家", 75), TooLong }, NewName { "crlf", "a\r\nb", Control },
        NewName { "line_feed", "家計\n", Control }, NewName { "tab", "家\t計", Control },
        NewName { "delete", "家計\x7F", Control },
        NewName { "path_rules_first", "../家計",
            "帳簿の名前「../家計」には「/」を使えません。\r\n設定で「/」のない名前を付けてください。" }));

TEST(LedgerNameTest, LockFileIsHiddenBesideTheLedger)
{
    EXPECT_EQ(LockFileName("家計"), ".家計.lock");
}

} // namespace
