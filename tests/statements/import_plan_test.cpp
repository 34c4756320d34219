/*
 * Checks the way from a statement's rows to entries in a ledger. PlanImport gives each row a key,
 * an item and a state; ImportRows then writes the checked rows into their days and returns a
 * record of them. That record is handed to the next plan, which is how rows imported earlier are
 * recognised. The rows are built as text and go through the statement reader, so the plans rest on
 * rows as they are read from a file.
 */
#include "import_plan.h"
#include "statement_layouts.h"
#include "table_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace std::chrono;

constexpr const char* Header = "利用日,利用店名・商品名,利用者,支払方法,利用金額,支払手数料,支払総額\r\n";

// An unreadable text fails the test but still returns an empty statement, since a function with a
// return value cannot use ASSERT_TRUE. The error is only looked at when the check fails.
Statement Read(const std::string& rows)
{
    const auto statement = ReadStatement(std::string(Header) + rows);
    EXPECT_TRUE(statement.has_value()) << statement.error().reason;
    return statement.value_or(Statement {});
}

// One statement line, with the same figure as amount and as total and a fee of 0.
std::string Row(const char* date, const char* store, const char* amount)
{
    return std::string(date) + "," + store + ",本人,1回払い," + amount + ",0," + amount + "\r\n";
}

// Has the calendar and five rows a day, which the plans and the writing need. Item numbers start
// at 1 in the order of this list.
Ledger LedgerWithItems()
{
    Ledger ledger;
    ledger.MonthDays = DaysOfMonth;
    ledger.ItemList = { "食費", "日用品", "光熱費" };
    ledger.StartRows = 5;
    return ledger;
}

std::vector<StoreRule> Rules()
{
    return { { RuleMatch::Contains, "スーパー", "食費" }, { RuleMatch::Contains, "薬局", "日用品" } };
}

std::vector<RowState> States(const std::vector<RowPlan>& plans)
{
    std::vector<RowState> states;
    for (const RowPlan& p : plans)
        states.push_back(p.state);
    return states;
}

// The check marks as they stand before a user touches them, derived from the states alone.
std::vector<bool> AllChecked(const std::vector<RowPlan>& plans)
{
    std::vector<bool> checked;
    for (const RowPlan& p : plans)
        checked.push_back(CheckedAtFirst(p.state));
    return checked;
}

TEST(ImportKeysTest, EqualRowsOfOneDayAreCountedAndIdsAreUsedAsTheyStand)
{
    // A store written two ways that fold alike is one store: its rows count on.
    const Statement card = Read(Row("2026/5/3", "もくれんスーパー", "480") + Row("2026/5/3", "ﾓｸﾚﾝ", "480")
        + Row("2026/05/03", "もくれんスーパー", "480") + Row("2026/5/3", "もくれんスーパー", "-480")
        + Row("2026/5/3", "モクレン", "480"));
    // The date is brought into one form, so 2026/5/3 and 2026/05/03 are one day and the third row
    // gets number 2. The amount is part of what is counted, so the refund of -480 starts again at
    // 1.
    EXPECT_EQ(ImportKeys(card),
        (std::vector<std::string> { "rakuten\t2026-05-03\tもくれんスーパー\t480\t1",
            "rakuten\t2026-05-03\tモクレン\t480\t1", "rakuten\t2026-05-03\tもくれんスーパー\t480\t2",
            "rakuten\t2026-05-03\tもくれんスーパー\t-480\t1", "rakuten\t2026-05-03\tモクレン\t480\t2" }));

    // These rows carry the bank's own ids, so the key needs neither date, store nor count; the
    // rest of the row can stay empty.
    Statement bank { Layout::JapanPostBank, { StatementRow {}, StatementRow {} } };
    bank.rows[0].rowId = "1001";
    bank.rows[1].rowId = "1002";
    EXPECT_EQ(ImportKeys(bank), (std::vector<std::string> { "yucho\tid\t1001", "yucho\tid\t1002" }));
}

TEST(ImportPlanTest, TheSameFileTwiceAddsNothing)
{
    Ledger ledger = LedgerWithItems();
    const Statement statement
        = Read(Row("2026/5/3", "もくれんスーパー", "480") + Row("2026/5/3", "もくれんスーパー", "480"));
    StoreRules rules { Rules() };
    std::vector<ImportedRow> record;
    // Two equal rows in one file are two purchases. Their keys end in 1 and 2, so neither hides
    // the other.
    const auto first = PlanImport(statement, ledger, 2026, rules, record);
    EXPECT_EQ(States(first), (std::vector<RowState> { RowState::Add, RowState::Add }));
    const ImportOutcome outcome = ImportRows(ledger, 2026, statement, first, AllChecked(first));
    ASSERT_EQ(outcome.imported.size(), 2u);
    EXPECT_EQ(ledger.EntryItem[5][3][1], 1);
    EXPECT_EQ(ledger.EntryAmount[5][3][1], 480);
    EXPECT_EQ(ledger.EntryItem[5][3][2], 1);
    EXPECT_EQ(ledger.EntryAmount[5][3][2], 480);
    // From here on the record knows both keys. Without it the second plan could not tell its rows
    // from entries typed by hand.
    record = outcome.imported;

    const auto second = PlanImport(statement, ledger, 2026, rules, record);
    EXPECT_EQ(States(second), (std::vector<RowState> { RowState::Imported, RowState::Imported }));
    EXPECT_TRUE(ImportRows(ledger, 2026, statement, second, AllChecked(second)).imported.empty());
}

TEST(ImportPlanTest, AnOverlappingDownloadAddsOnlyTheNewDays)
{
    Ledger ledger = LedgerWithItems();
    StoreRules rules { Rules() };
    const std::string lastWeekOfMay
        = Row("2026/5/25", "もくれんスーパー", "1,200") + Row("2026/5/31", "さくら薬局", "300");
    const Statement may = Read(Row("2026/5/3", "もくれんスーパー", "480") + lastWeekOfMay);
    const auto mayPlan = PlanImport(may, ledger, 2026, rules, {});
    const std::vector<ImportedRow> record = ImportRows(ledger, 2026, may, mayPlan, AllChecked(mayPlan)).imported;

    // The count in a key runs within a day, so the rows of 25 and 31 May get the same keys here,
    // at the head of the file, as they had after the row of 3 May.
    const Statement june = Read(lastWeekOfMay + Row("2026/6/1", "もくれんスーパー", "800"));
    EXPECT_EQ(States(PlanImport(june, ledger, 2026, rules, record)),
        (std::vector<RowState> { RowState::Imported, RowState::Imported, RowState::Add }));
}

TEST(ImportPlanTest, StatesOfTheRows)
{
    Ledger ledger = LedgerWithItems();
    ledger.EntryItem[5][10][2] = 1; // typed by hand: 食費 480 on 5月10日
    ledger.EntryAmount[5][10][2] = 480;
    ledger.EntryItem[5][11][1] = 1; // put there by an import
    ledger.EntryAmount[5][11][1] = 700;
    // Accounts for the 700 on 11 May: that entry belongs to an import from another store. The new
    // row of 700 on that day is therefore no suspected duplicate, while the 480 typed on 10 May
    // has no record and raises the suspicion.
    const std::vector<ImportedRow> record { { "rakuten\t2026-05-11\tどこか\t700\t1", year { 2026 } / 5 / 11, "食費",
        700 } };
    const Statement statement
        = Read(Row("2026/5/10", "もくれんスーパー", "480") + Row("2026/5/11", "もくれんスーパー", "700")
            + Row("2026/5/12", "さくら薬局", "300") + Row("2026/5/12", "ほしぞら書店", "1,500")
            + Row("2025/12/30", "もくれんスーパー", "900") + Row("2026/5/13", "もくれんスーパー", "-200"));
    StoreRules rules { Rules() };
    const auto plans = PlanImport(statement, ledger, 2026, rules, record);
    EXPECT_EQ(States(plans),
        (std::vector<RowState> { RowState::SuspectedDuplicate, RowState::Add, RowState::Add, RowState::NoItem,
            RowState::OtherYear, RowState::Add }));
    // The row of the day in which the typed entry stands.
    EXPECT_EQ(plans[0].duplicateRow, 2);
    EXPECT_EQ(plans[2].item, "日用品");
    EXPECT_EQ(plans[3].item, "");
    // Only rows to add are checked at first; a suspected duplicate waits for the user's decision.
    EXPECT_EQ(AllChecked(plans), (std::vector<bool> { false, true, true, false, false, true }));

    // The user gives the bookshop an item; its plan is made again.
    const RowPlan chosen = PlanRow(statement.rows[3], plans[3].key, "日用品", ledger, 2026, record);
    // The item was all that the row lacked, so with one chosen it can be added.
    EXPECT_EQ(chosen.state, RowState::Add);
}

TEST(ImportPlanTest, ABanksIncomeIsListedButNeverWritten)
{
    Ledger ledger = LedgerWithItems();
    const auto read = ReadStatement("日付,内容,出金金額(円),入金金額(円),残高(円),メモ\r\n"
                                    "2026/05/25,振込＊モクレンシヨウジ,,250000,250000,\r\n");
    ASSERT_TRUE(read.has_value());
    const Statement& bank = *read;
    // The rule's text does occur in the payer's name, so the empty item below shows that income is
    // not given one.
    StoreRules rules { { { RuleMatch::Contains, "モクレン", "食費" } } };
    const auto plans = PlanImport(bank, ledger, 2026, rules, {});
    EXPECT_EQ(States(plans), std::vector<RowState> { RowState::Income });
    EXPECT_EQ(plans[0].item, "");
    // Passing true for the row stands for a user who checks it; income is not written even then.
    EXPECT_TRUE(ImportRows(ledger, 2026, bank, plans, { true }).imported.empty());
    EXPECT_EQ(ledger.EntryAmount[5][25][1], 0);
}

TEST(ImportPlanTest, RefundsAreNegativeEntriesAndFullDaysAreRefusedByLine)
{
    Ledger ledger = LedgerWithItems();
    // Fills all five rows of 1 June, so the second statement row finds no room.
    for (int r = 1; r <= 5; ++r) {
        ledger.EntryItem[6][1][r] = 2;
        ledger.EntryAmount[6][1][r] = 100;
    }
    const Statement statement
        = Read(Row("2026/5/13", "もくれんスーパー", "-200") + Row("2026/6/1", "もくれんスーパー", "800"));
    StoreRules rules { Rules() };
    const auto plans = PlanImport(statement, ledger, 2026, rules, {});
    const ImportOutcome outcome = ImportRows(ledger, 2026, statement, plans, AllChecked(plans));
    ASSERT_EQ(outcome.imported.size(), 1u);
    EXPECT_EQ(outcome.imported[0].amount, -200);
    EXPECT_EQ(ledger.EntryAmount[5][13][1], -200);
    EXPECT_EQ(outcome.refusedLines, std::vector<int> { 3 });
    EXPECT_EQ(ledger.EntryAmount[6][1][1], 100);
}

TEST(ImportPlanTest, ADayTheLedgersCalendarLacksIsNotWritten)
{
    Ledger ledger = LedgerWithItems();
    // A ledger without a leap day has no 29 February, although the date is valid in 2028.
    ledger.LeapYear = 0;
    const Statement statement = Read(Row("2028/2/29", "もくれんスーパー", "500"));
    StoreRules rules { Rules() };
    const auto plans = PlanImport(statement, ledger, 2028, rules, {});
    EXPECT_TRUE(ImportRows(ledger, 2028, statement, plans, { true }).imported.empty());
    EXPECT_EQ(ledger.EntryAmount[2][29][1], 0);
    // The same plans now succeed: the calendar is consulted when the rows are written, not only
    // when they are planned.
    ledger.LeapYear = 1;
    EXPECT_EQ(ImportRows(ledger, 2028, statement, plans, { true }).imported.size(), 1u);
    EXPECT_EQ(ledger.EntryAmount[2][29][1], 500);
}

TEST(ImportPlanTest, StateWords)
{
    // These words also fill the 状態 column of the dry run's list, so a change here changes that
    // output.
    EXPECT_EQ(StateWord(RowState::Add), "追加");
    EXPECT_EQ(StateWord(RowState::Imported), "取り込み済み");
    EXPECT_EQ(StateWord(RowState::SuspectedDuplicate), "重複の疑い");
    EXPECT_EQ(StateWord(RowState::Income), "入金");
    EXPECT_EQ(StateWord(RowState::OtherYear), "別の年");
    EXPECT_EQ(StateWord(RowState::NoItem), "項目なし");
}

} // namespace
