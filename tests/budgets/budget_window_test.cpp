// The window "予算と収入" driven as a user drives it: the menu item, typing
// budgets and incomes into the tables, the bars of what is left and the
// period arrows, and the side file marked changed by every change.
#include "budget_json.h"
#include "budget_window.h"
#include "fixed_cost_json.h"
#include "ledger_on_disk.h"
#include "program_fixture.h"
#include "settle.h"
#include "side_file.h"
#include "side_members.h"
#include "usage_bar.h"

#include <QApplication>
#include <QLineEdit>

namespace {

const std::vector<std::string> Items { "食費", "日用品", "交際費", "交通費" };

class BudgetWindowTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        form->SetItemList(Items);
        form->shown.LastItemIndex = 3;
        ledger.ClosingDay = 20;
        ledger.CurrencyText = "円";
        ledger.LedgerName = "家計";
        form->openLedger.LedgerOpen = true;
        MenuAction(*form, "menu9")->setEnabled(true);
    }
    void Put(int m, int d, int r, int code, Single amount)
    {
        ledger.EntryItem[m][d][r] = static_cast<Byte>(code);
        ledger.EntryAmount[m][d][r] = amount;
    }
    BudgetWindow* OpenWindow()
    {
        program->budgets.menuBudgets->trigger();
        QCoreApplication::processEvents();
        return program->budgets.window;
    }
    // Double-clicks the cell open, types and presses Enter.
    void TypeIntoCell(QTableWidget* table, int row, int column, const QString& text)
    {
        // The editor of the last edit goes first, so that the open one is found.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        table->setCurrentCell(row, column);
        table->editItem(table->item(row, column));
        auto* editor = table->viewport()->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_Backspace);
        editor->setFocus();
        TypeText(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    Budgets Stored() const
    {
        const auto budgets = BudgetsOf(ledger);
        EXPECT_TRUE(budgets) << budgets.error();
        return budgets ? *budgets : Budgets {};
    }
    static QString Text(QTableWidget* table, int row, int column)
    {
        return table->item(row, column)->text();
    }
    static BarColour Bar(BudgetWindow* window, int row)
    {
        auto* bar = qobject_cast<UsageBar*>(window->leftTab->leftTable->cellWidget(row, LeftTab::LeftBar));
        EXPECT_NE(bar, nullptr);
        return bar != nullptr ? bar->Colour() : BarColour::Grey;
    }
};

TEST_F(BudgetWindowTest, StandsAfterPrintBehindItsSeparatorAndFollowsTheLedgerAndTheSideFile)
{
    const QList<QAction*> actions = MenuNamed(*form, "menu02")->actions();
    const qsizetype print = actions.indexOf(program->charts.menuPrint);
    ASSERT_EQ(actions.size(), print + 3);
    EXPECT_TRUE(actions[print + 1]->isSeparator());
    EXPECT_EQ(actions[print + 2], program->budgets.menuBudgets);
    EXPECT_EQ(actions[print + 2]->text(), QStringLiteral("予算と収入…"));

    EXPECT_TRUE(program->budgets.menuBudgets->isEnabled());
    MenuAction(*form, "menu9")->setEnabled(false);
    EXPECT_FALSE(program->budgets.menuBudgets->isEnabled());
    MenuAction(*form, "menu9")->setEnabled(true);
    ledger.Side = SideState::Unreadable("JSON ではありません");
    emit form->totalsMenuOpening();
    EXPECT_FALSE(program->budgets.menuBudgets->isEnabled());
    EXPECT_FALSE(program->budgets.menuBudgets->toolTip().isEmpty());
    EXPECT_EQ(program->budgets.menuBudgets->toolTip().toStdString(), SideFileWritable(ledger).error());
}

// Following a load, the command does not read the side file before the
// window has painted; the read after the paint, or the menu opening, sets it.
TEST_F(BudgetWindowTest, FollowsASideFileKeptUnreadOnceItIsRead)
{
    for (const bool byMenu : { false, true }) {
        KeepSideFile(ledger, R"({"format": 1, "budgets": {}})", "家計_M.json");
        emit form->ledgerChanged();
        EXPECT_TRUE(ledger.Side.Pending());
        EXPECT_FALSE(program->budgets.menuBudgets->isEnabled());
        if (byMenu) {
            emit form->totalsMenuOpening();
        } else {
            ledger.Side.Read();
            emit form->sideFileRead();
        }
        EXPECT_TRUE(program->budgets.menuBudgets->isEnabled()) << (byMenu ? "menu" : "read");
    }
}

TEST_F(BudgetWindowTest, OneResizableWindowWithTheThreeTabs)
{
    BudgetWindow* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("予算と収入"));
    EXPECT_EQ(OpenWindow(), window);
    ASSERT_EQ(window->tabs->count(), 3);
    EXPECT_EQ(window->tabs->tabText(0), QStringLiteral("予算"));
    EXPECT_EQ(window->tabs->tabText(1), QStringLiteral("収入"));
    EXPECT_EQ(window->tabs->tabText(2), QStringLiteral("今月の残り"));
    EXPECT_NE(window->layout(), nullptr);
    const QSize before = window->size();
    window->resize(before + QSize(200, 100));
    EXPECT_EQ(window->size(), before + QSize(200, 100));
}

TEST_F(BudgetWindowTest, TypedBudgetsAreStoredByNameAndMarkTheSideFileChanged)
{
    BudgetWindow* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    QTableWidget* table = window->budgetTab->budgetTable;
    ASSERT_EQ(table->rowCount(), 5); // the four items, then all money
    EXPECT_FALSE(form->openLedger.DataChanged());

    TypeIntoCell(table, 1, BudgetTab::EveryMonthColumn, QStringLiteral("８,０００"));
    TypeIntoCell(table, 4, BudgetTab::EveryMonthColumn, QStringLiteral("0"));
    EXPECT_TRUE(ledger.SideChanged);
    EXPECT_TRUE(form->openLedger.DataChanged());
    Budgets stored = Stored();
    ASSERT_EQ(stored.items.size(), 1u);
    EXPECT_EQ(stored.items[0].item, "日用品");
    EXPECT_EQ(stored.items[0].budget.Of(6), 8000);
    EXPECT_EQ(stored.allMoney.Of(6), 0); // 0 is a budget of nothing
    EXPECT_EQ(Text(table, 1, BudgetTab::EveryMonthColumn), QStringLiteral("8,000"));

    // A typing error keeps the budget and says so.
    TypeIntoCell(table, 1, BudgetTab::EveryMonthColumn, QStringLiteral("-5"));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(Stored().items[0].budget.Of(6), 8000);
    EXPECT_EQ(Text(table, 1, BudgetTab::EveryMonthColumn), QStringLiteral("8,000"));

    // Emptied, it is no budget at all.
    TypeIntoCell(table, 1, BudgetTab::EveryMonthColumn, QString());
    TypeIntoCell(table, 4, BudgetTab::EveryMonthColumn, QString());
    EXPECT_FALSE(ledger.Side.Data().Members.contains(BudgetsMember));
}

TEST_F(BudgetWindowTest, MonthByMonthOpensTheTwelveAndTheClosingDayIsKept)
{
    BudgetWindow* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    QTableWidget* table = window->budgetTab->budgetTable;
    const int may = BudgetTab::FirstMonthColumn + 4;
    EXPECT_TRUE(table->isColumnHidden(may));
    table->item(0, BudgetTab::ByMonthColumn)->setCheckState(Qt::Checked);
    QCoreApplication::processEvents();
    EXPECT_FALSE(table->isColumnHidden(may));
    EXPECT_TRUE(ledger.SideChanged) << "the check alone is a change";
    TypeIntoCell(table, 0, may, QStringLiteral("30000"));
    EXPECT_EQ(Stored().items[0].budget.Of(5), 30000);
    EXPECT_EQ(Stored().items[0].budget.Of(4), std::nullopt);

    ledger.SideChanged = false; // as saved
    window->budgetTab->closingDay->click();
    EXPECT_EQ(Stored().period, BudgetPeriodKind::ClosingDay);
    EXPECT_TRUE(ledger.SideChanged);
}

TEST_F(BudgetWindowTest, ABudgetWhoseItemIsGoneIsListedGreyedUntilRemoved)
{
    Budgets budgets;
    budgets.items.push_back({ "旅行", { 1000, false, {} } });
    ASSERT_TRUE(StoreBudgets(ledger, budgets));
    BudgetWindow* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    QTableWidget* table = window->budgetTab->budgetTable;
    ASSERT_EQ(table->rowCount(), 6);
    EXPECT_TRUE(Text(table, 4, BudgetTab::ItemColumn).contains(QStringLiteral("項目がありません")));
    table->setCurrentCell(4, BudgetTab::ItemColumn);
    window->budgetTab->removeButton->click();
    EXPECT_EQ(table->rowCount(), 5);
    EXPECT_TRUE(Stored().items.empty());
}

// A budget whose item is gone can be given to an item of the list that has
// none; only such a budget offers it, and only such items are offered.
TEST_F(BudgetWindowTest, ABudgetWhoseItemIsGoneCanBeGivenToAnItemWithoutOne)
{
    Budgets budgets;
    budgets.items.push_back({ "旅行", { 1000, false, {} } });
    budgets.items.push_back({ "食費", { 5000, false, {} } });
    ASSERT_TRUE(StoreBudgets(ledger, budgets));
    ledger.SideChanged = false; // as loaded
    BudgetWindow* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    QTableWidget* table = window->budgetTab->budgetTable;
    ASSERT_EQ(table->rowCount(), 6);
    QStringList offered;
    for (int i = 0; i < window->budgetTab->reassignChoice->count(); ++i) {
        offered.push_back(window->budgetTab->reassignChoice->itemText(i));
    }
    EXPECT_EQ(offered, (QStringList { QStringLiteral("日用品"), QStringLiteral("交際費"), QStringLiteral("交通費") }));

    for (const int row : { 1, 5 }) { // an item of the list, all money
        table->setCurrentCell(row, BudgetTab::ItemColumn);
        EXPECT_FALSE(window->budgetTab->reassignButton->isEnabled()) << row;
    }
    table->setCurrentCell(4, BudgetTab::ItemColumn);
    ASSERT_TRUE(window->budgetTab->reassignButton->isEnabled());
    window->budgetTab->reassignChoice->setCurrentText(QStringLiteral("交際費"));
    window->budgetTab->reassignButton->click();

    EXPECT_TRUE(ledger.SideChanged);
    EXPECT_TRUE(form->openLedger.DataChanged());
    const Budgets stored = Stored();
    ASSERT_EQ(stored.items.size(), 2u);
    EXPECT_EQ(stored.items[0].item, "交際費");
    EXPECT_EQ(stored.items[0].budget.Of(3), 1000);
    EXPECT_EQ(stored.items[1].item, "食費");
    ASSERT_EQ(table->rowCount(), 5);
    EXPECT_EQ(Text(table, 2, BudgetTab::EveryMonthColumn), QStringLiteral("1,000"));
    EXPECT_FALSE(window->budgetTab->reassignButton->isEnabled());
    EXPECT_EQ(window->budgetTab->reassignChoice->count(), 2);
}

TEST_F(BudgetWindowTest, WhatIsLeftShowsTheShownDaysMonthWithBarsAndArrows)
{
    Budgets budgets;
    for (const char* item : { "食費", "日用品", "交際費" }) {
        budgets.items.push_back({ item, { 10000, false, {} } });
    }
    budgets.allMoney.everyMonth = 50000;
    ASSERT_TRUE(StoreBudgets(ledger, budgets));
    Put(5, 3, 1, 1, 12000); // over
    Put(5, 4, 1, 2, 8000); // 80 %
    Put(5, 4, 2, 3, 1500);
    Put(5, 4, 3, 3, -500); // a refund
    Put(5, 6, 1, 4, 700); // no budget
    ShowDay(5, 12);
    BudgetWindow* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    QTableWidget* left = window->leftTab->leftTable;
    EXPECT_EQ(window->leftTab->periodLabel->text(), QStringLiteral("5月"));
    EXPECT_EQ(Bar(window, 0), BarColour::Red);
    EXPECT_EQ(Bar(window, 1), BarColour::Yellow);
    EXPECT_EQ(Bar(window, 2), BarColour::Green);
    EXPECT_EQ(Bar(window, 3), BarColour::Grey);
    EXPECT_EQ(Text(left, 2, LeftTab::LeftUsed), QStringLiteral("1,000円"));
    EXPECT_EQ(Text(left, 2, LeftTab::LeftLeft), QStringLiteral("9,000円"));
    EXPECT_EQ(Text(left, 2, LeftTab::LeftPerDay), QStringLiteral("450円")); // 12..31 is 20 days
    EXPECT_EQ(Text(left, 0, LeftTab::LeftPerDay), QStringLiteral("0円"));
    EXPECT_EQ(left->item(0, LeftTab::LeftPerDay)->foreground().color(), QColor(0xd0, 0x30, 0x30));
    EXPECT_EQ(Text(left, 3, LeftTab::LeftBudget), QString());
    EXPECT_EQ(Text(left, 3, LeftTab::LeftUsed), QStringLiteral("700円"));
    EXPECT_EQ(Text(left, 4, LeftTab::LeftUsed), QStringLiteral("21,700円"));

    ledger.SideChanged = false; // as saved: looking at other periods changes nothing
    window->leftTab->backButton->click();
    EXPECT_EQ(window->leftTab->periodLabel->text(), QStringLiteral("4月"));
    EXPECT_EQ(Text(left, 2, LeftTab::LeftPerDay), QString()); // a past period
    window->leftTab->forwardButton->click();
    window->leftTab->forwardButton->click();
    EXPECT_EQ(Text(left, 2, LeftTab::LeftPerDay), QStringLiteral("333円")); // June's 30 days
    EXPECT_FALSE(ledger.SideChanged);

    window->tabs->setCurrentIndex(0);
    window->budgetTab->closingDay->click();
    window->leftTab->ShowPeriod(5);
    EXPECT_EQ(window->leftTab->periodLabel->text(), QStringLiteral("4月21日～5月20日"));
}

// While a totals view is shown, what is left is of today's period: the clock
// says 12 May, so with closing day 20 the period that ends on 20 May and nine
// days, the 12th counted, to spread what is left over.
TEST_F(BudgetWindowTest, WhatIsLeftInATotalsViewIsOfTodaysPeriod)
{
    Budgets budgets;
    budgets.allMoney.everyMonth = 9000;
    budgets.period = BudgetPeriodKind::ClosingDay;
    ASSERT_TRUE(StoreBudgets(ledger, budgets));
    ShowDay(2, 3);
    program->totals.menu02_Click();
    program->totals.menu5_Click(); // the year's totals
    BudgetWindow* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->leftTab->periodLabel->text(), QStringLiteral("4月21日～5月20日"));
    const int all = window->leftTab->leftTable->rowCount() - 1;
    EXPECT_EQ(Text(window->leftTab->leftTable, all, LeftTab::LeftPerDay), QStringLiteral("1,000円"));
}

// The fixed costs still to come are planned, and 残り is what they leave;
// one confirmed or skipped counts as used or not at all.
TEST_F(BudgetWindowTest, WhatIsLeftCountsTheOpenFixedCostsAsPlanned)
{
    using namespace std::chrono;
    Budgets budgets;
    for (const char* item : { "食費", "日用品" }) {
        budgets.items.push_back({ item, { 10000, false, {} } });
    }
    budgets.allMoney.everyMonth = 50000;
    ASSERT_TRUE(StoreBudgets(ledger, budgets));
    FixedCostData costs;
    for (const auto& [item, name, amount, onDay] : { std::tuple { "食費", "生協", 2000.0, 20 },
             std::tuple { "日用品", "洗剤", 3000.0, 25 }, std::tuple { "交通費", "定期", 6000.0, 1 } }) {
        FixedCost cost;
        cost.item = item;
        cost.name = name;
        cost.amount = amount;
        cost.rule.day = onDay;
        cost.start = year_month_day { year { 2025 }, January, day { 1 } };
        costs.templates.push_back(cost);
    }
    costs.settled.push_back({ "生協", year_month_day { year { 2025 }, May, day { 20 } }, SettledAs::Confirmed });
    ASSERT_TRUE(StoreSideMember(ledger, FixedCostsMember, EncodeFixedCosts(costs)));
    Put(5, 3, 1, 1, 4000);
    Put(5, 20, 1, 1, 2000); // 生協, confirmed
    ShowDay(5, 12);
    BudgetWindow* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    QTableWidget* left = window->leftTab->leftTable;
    EXPECT_EQ(left->horizontalHeaderItem(LeftTab::LeftPlanned)->text(), QStringLiteral("予定"));
    EXPECT_EQ(Text(left, 0, LeftTab::LeftUsed), QStringLiteral("6,000円"));
    EXPECT_EQ(Text(left, 0, LeftTab::LeftPlanned), QString());
    EXPECT_EQ(Text(left, 0, LeftTab::LeftLeft), QStringLiteral("4,000円"));
    EXPECT_EQ(Text(left, 1, LeftTab::LeftPlanned), QStringLiteral("3,000円"));
    EXPECT_EQ(Text(left, 1, LeftTab::LeftLeft), QStringLiteral("7,000円"));
    EXPECT_EQ(Text(left, 1, LeftTab::LeftPerDay), QStringLiteral("350円")); // 12..31 is 20 days
    // Every open cost counts in all money, an item without a budget too.
    EXPECT_EQ(Text(left, 3, LeftTab::LeftPlanned), QStringLiteral("6,000円"));
    EXPECT_EQ(Text(left, 4, LeftTab::LeftPlanned), QStringLiteral("9,000円"));
    EXPECT_EQ(Text(left, 4, LeftTab::LeftLeft), QStringLiteral("35,000円"));
}

TEST_F(BudgetWindowTest, IncomesAreTypedPerMonthAtMostFiftyAndShowWhatTheMonthLeaves)
{
    Put(5, 3, 1, 1, 120000);
    ShowDay(5, 12);
    BudgetWindow* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    window->tabs->setCurrentIndex(1);
    EXPECT_EQ(window->incomeTab->incomeMonth->currentIndex(), 4);
    window->incomeTab->addIncome->click();
    ASSERT_EQ(window->incomeTab->incomeTable->rowCount(), 1);
    EXPECT_EQ(Text(window->incomeTab->incomeTable, 0, IncomeTab::IncomeDay), QStringLiteral("12"));
    TypeIntoCell(window->incomeTab->incomeTable, 0, IncomeTab::IncomeAmount, QStringLiteral("300,000"));
    EXPECT_TRUE(ledger.SideChanged);
    const auto incomes = IncomesOf(ledger);
    ASSERT_TRUE(incomes);
    ASSERT_EQ((*incomes)[4].size(), 1u);
    EXPECT_EQ((*incomes)[4][0].amount, 300000);
    EXPECT_EQ((*incomes)[4][0].name, "給料");

    QTableWidget* balance = window->incomeTab->balanceTable;
    EXPECT_EQ(Text(balance, 4, 0), QStringLiteral("300,000円"));
    EXPECT_EQ(Text(balance, 4, 1), QStringLiteral("120,000円"));
    EXPECT_EQ(Text(balance, 4, 2), QStringLiteral("180,000円"));
    EXPECT_EQ(Text(balance, 3, 0), QString()); // April: spending only
    EXPECT_EQ(Text(balance, 3, 2), QString());

    for (int i = 1; i < 50; ++i) {
        window->incomeTab->addIncome->click();
    }
    EXPECT_EQ(window->incomeTab->incomeTable->rowCount(), 50);
    EXPECT_TRUE(boxes.shown.empty());
    window->incomeTab->addIncome->click();
    EXPECT_EQ(window->incomeTab->incomeTable->rowCount(), 50);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.contains(QStringLiteral("50")));
}

TEST_F(BudgetWindowTest, TheEstimateFromLastYearsLedgerIsShownBeforeItIsKept)
{
    ledger.LedgerName = "家計2026";
    Ledger last = ledger;
    last.LedgerName = "家計2025";
    last.ItemList = { "日用品", "食費" };
    last.EntryItem = {};
    last.EntryAmount = {};
    last.EntryItem[1][5][1] = 2; // 食費 in January and March only
    last.EntryAmount[1][5][1] = 30000;
    last.EntryItem[3][5][1] = 2;
    last.EntryAmount[3][5][1] = 30150;
    ASSERT_TRUE(WriteLedgerFiles(folder.path().toStdString(), last));
    Ledger other = last;
    other.LedgerName = "よその帳簿";
    ASSERT_TRUE(WriteLedgerFiles(folder.path().toStdString(), other));
    BudgetWindow* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    QString offered;
    window->chooseOtherLedger = [&](const QStringList& names, const QString& offer) -> std::optional<QString> {
        EXPECT_TRUE(names.contains(QStringLiteral("よその帳簿")));
        offered = offer;
        return offer;
    };
    boxes.Reply(Answer::No);
    window->budgetTab->estimateButton->click();
    EXPECT_EQ(offered, QStringLiteral("家計2025"));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.contains(QStringLiteral("30,100円"))) << boxes.shown[0].text.toStdString();
    EXPECT_FALSE(ledger.Side.Data().Members.contains(BudgetsMember));

    boxes.Reply(Answer::Yes);
    window->budgetTab->estimateButton->click();
    const Budgets stored = Stored();
    const auto food = std::ranges::find(stored.items, std::string("食費"), &ItemBudget::item);
    ASSERT_NE(food, stored.items.end());
    EXPECT_EQ(food->budget.Of(7), 30100);
    EXPECT_TRUE(ledger.SideChanged);
}

} // namespace
