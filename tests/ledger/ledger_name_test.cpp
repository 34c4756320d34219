#include "ledger_name.h"

#include <gtest/gtest.h>

namespace {

TEST(LedgerNameTest, RefusesNamesThatAreNoPlainFileName)
{
    struct Case {
        std::string name;
        const char* message;
    };
    for (const Case& c : { Case { "", "帳簿の名前が空です。\r\n設定で帳簿の名前を付けてください。" },
             Case { ".", "帳簿の名前「.」はファイル名に使えません。\r\n設定で別の名前を付けてください。" },
             Case { "..", "帳簿の名前「..」はファイル名に使えません。\r\n設定で別の名前を付けてください。" },
             Case {
                 "../家計", "帳簿の名前「../家計」には「/」を使えません。\r\n設定で「/」のない名前を付けてください。" },
             Case { "/etc/passwd", "帳簿の名前「/etc/passwd」には「/」を使えません。" },
             Case { std::string("a\0b", 3), "帳簿の名前に使えない文字が含まれています。" } }) {
        auto checked = CheckLedgerName(c.name);
        ASSERT_FALSE(checked) << c.name;
        EXPECT_EQ(checked.error().message.rfind(c.message, 0), 0u) << checked.error().message;
    }
}

TEST(LedgerNameTest, AcceptsOrdinaryNames)
{
    for (const char* name : { "家計", "2024年", "...", "..家計", "a.b", " ", "家計\\簿" }) {
        EXPECT_TRUE(CheckLedgerName(name)) << name;
    }
}

} // namespace
