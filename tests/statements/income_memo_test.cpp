// What an import does beside the entries: a bank's incomes into the income
// list, and the stores into the day memos.
#include "import_plan.h"
#include "income_import.h"
#include "statement_layouts.h"
#include "store_memo.h"
#include "table_rows.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* BankHeader = "日付,内容,出金金額(円),入金金額(円),残高(円),メモ\r\n";

Ledger CalendarLedger()
{
    Ledger ledger;
    ledger.MonthDays = DaysOfMonth;
    ledger.ItemList = { "食費" };
    return ledger;
}

// A helper that returns a value cannot use ASSERT, so a failed read is reported here and the test
// goes on with an empty statement. The error is only touched on failure, because the streamed
// message is not evaluated otherwise.
Statement Bank(const std::string& rows)
{
    const auto read = ReadStatement(std::string(BankHeader) + rows);
    EXPECT_TRUE(read.has_value()) << read.error().reason;
    return read.value_or(Statement {});
}

// The single rule gives 食費 to a store whose name contains ストア. もくれんストア therefore gets an item,
// while ほかの店 matches nothing.
std::vector<RowPlan> Plans(const Statement& statement, const Ledger& ledger, int year)
{
    StoreRules rules { { { RuleMatch::Contains, "ストア", "食費" } } };
    return PlanImport(statement, ledger, year, rules, {});
}

TEST(AddIncomesTest, TakesTheCheckedIncomesOfTheYearIntoTheirMonths)
{
    const Ledger ledger = CalendarLedger();
    const Statement bank = Bank("2026/05/07,デビット　もくれんストア,2980,,97020,\r\n"
                                "2026/05/25,振込＊モクレンシヨウジ,,250000,347020,\r\n"
                                "2026/06/10,振込＊ユウビン,,1200,348220,\r\n"
                                "2025/12/25,振込＊モクレンシヨウジ,,9000,357220,\r\n");
    const auto plans = Plans(bank, ledger, 2026);
    YearIncomes incomes;
    // The flags follow the statement's rows in order. Row 0 is checked but is spending, row 1 is
    // taken, row 2 is unchecked, and row 3 is checked but dated 2025, so each row left out has its
    // own single reason.
    const IncomeOutcome outcome = AddIncomes(incomes, ledger, 2026, bank, plans, { true, true, false, true });

    // YearIncomes counts months from 0, so May is 4, unlike DayMemo, where May is 5.
    ASSERT_EQ(incomes[4].size(), 1u);
    EXPECT_EQ(incomes[4][0].day, 25);
    EXPECT_EQ(incomes[4][0].name, "振込＊モクレンシヨウジ");
    EXPECT_EQ(incomes[4][0].amount, 250000);
    EXPECT_TRUE(incomes[5].empty()) << "an unchecked income stays out";
    EXPECT_TRUE(incomes[11].empty()) << "an income of another year stays out";
    ASSERT_EQ(outcome.imported.size(), 1u);
    EXPECT_EQ(outcome.imported[0].key, plans[1].key);
    EXPECT_EQ(outcome.imported[0].amount, 250000);
    EXPECT_TRUE(outcome.refusedLines.empty());
}

TEST(AddIncomesTest, AFullMonthRefusesByLineAndAnUnshownDayIsLeftOut)
{
    Ledger ledger = CalendarLedger();
    // 2028 has a 29 February, so the date itself reads well, but with LeapYear at 0 this ledger
    // has no such day to put the income on.
    ledger.LeapYear = 0;
    const Statement bank = Bank("2028/03/01,振込＊A,,100,100,\r\n"
                                "2028/02/29,振込＊B,,200,300,\r\n");
    const auto plans = Plans(bank, ledger, 2028);
    YearIncomes incomes;
    incomes[2].assign(MaxIncomesPerMonth, Income { 1, "給料", 1 });
    const IncomeOutcome outcome = AddIncomes(incomes, ledger, 2028, bank, plans, { true, true });

    EXPECT_EQ(incomes[2].size(), MaxIncomesPerMonth);
    EXPECT_EQ(outcome.refusedLines, std::vector<int> { 2 });
    EXPECT_TRUE(incomes[1].empty());
    EXPECT_TRUE(outcome.imported.empty());
}

struct MemoCase : NamedRow {
    std::string memo; // the day's memo before
    std::string store;
    long long amount;
    std::string expected; // the day's memo after
    bool refused;
};

class StoreMemoTest : public testing::TestWithParam<MemoCase> { };

TEST_P(StoreMemoTest, AppendsALineOrRefusesTheStore)
{
    const MemoCase& c = GetParam();
    Ledger ledger = CalendarLedger();
    ledger.DayMemo[5][3] = c.memo;
    StatementRow row;
    // Differs from the row's index, 0, so the expected result proves that refusals are reported by
    // statement line.
    row.line = 7;
    row.date = std::chrono::year { 2026 } / 5 / 3;
    row.store = c.store;
    row.amount = c.amount;
    const Statement statement { Layout::RakutenCard, { row } };
    ImportOutcome outcome;
    // Holds indexes into the statement's rows. It is filled by hand, so this test needs no plan
    // and no entry in the ledger.
    outcome.rows = { 0 };

    const std::vector<int> refused = NoteStoresInMemos(ledger, statement, outcome);

    EXPECT_EQ(ledger.DayMemo[5][3], c.expected);
    EXPECT_EQ(refused, c.refused ? std::vector<int> { 7 } : std::vector<int> {});
}

// A line break is put in only when the memo has text that does not already end in one. The wave
// dash and minus sign are stored as their full-width look-alikes, which code page 932 can hold. A
// store with a character outside that page is refused whole, and the memo keeps its old text
// without even an added line break.
INSTANTIATE_TEST_SUITE_P(Lines, StoreMemoTest,
    testing::Values(MemoCase { { "EmptyMemo" }, "", "もくれんスーパー", 3480, "もくれんスーパー 3480", false },
        MemoCase { { "AfterAnUnendedLine" }, "牛乳", "ﾓｸﾚﾝ", -480, "牛乳\r\nﾓｸﾚﾝ -480", false },
        MemoCase { { "AfterAnEndedLine" }, "牛乳\r\n", "店A", 100, "牛乳\r\n店A 100", false },
        MemoCase {
            { "LookAlikeMapped" }, "", "もくれん\u301C駅前\u2212店", 100, "もくれん\uFF5E駅前\uFF0D店 100", false },
        MemoCase { { "OutsideTheCodePage" }, "牛乳", "Caf\u00E9 \U0001F375", 600, "牛乳", true }),
    RowName());

TEST(StoreMemoTest, OnlyTheWrittenRowsAreNoted)
{
    Ledger ledger = CalendarLedger();
    ledger.StartRows = 5;
    const auto read = ReadStatement("利用日,利用店名・商品名,利用者,支払方法,利用金額,支払手数料,支払総額\r\n"
                                    "2026/05/03,もくれんストア,本人,1回払い,300,0,300\r\n"
                                    "2026/05/03,ほかの店,本人,1回払い,500,0,500\r\n");
    ASSERT_TRUE(read.has_value());
    const auto plans = Plans(*read, ledger, 2026);
    // Both rows are checked, but the second has no item because no rule matches it, so it is not
    // written. The memo step must come after ImportRows, since it goes by the outcome and not by
    // the checks.
    const ImportOutcome outcome = ImportRows(ledger, 2026, *read, plans, { true, true });
    EXPECT_TRUE(NoteStoresInMemos(ledger, *read, outcome).empty());
    EXPECT_EQ(ledger.DayMemo[5][3], "もくれんストア 300");
}

} // namespace
