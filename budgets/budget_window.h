// The window "予算と収入": the budgets per item and for all money ("予算"),
// the incomes of each month and what each month leaves ("収入"), and what is
// left of the budgets in one period ("今月の残り"). Every change is stored in
// the ledger's side file at once, which marks it changed for the save.
#pragma once

#include "budget.h"
#include "form1.h"
#include "income.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QWidget>
#include <functional>
#include <optional>

// A bar of how much of a budget is used, in the colour the rule gives.
class UsageBar : public QWidget {
    Q_OBJECT
public:
    UsageBar(BarColour colour, double fraction, QWidget* parent = nullptr);
    BarColour Colour() const
    {
        return colour_;
    }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    BarColour colour_;
    double fraction_;
};

class BudgetWindow : public QWidget {
    Q_OBJECT
public:
    explicit BudgetWindow(Form1& form);

    // Reads the budgets and incomes from the ledger again and shows them.
    void Reload();

    // The period "今月の残り" shows (1..12).
    int ShownPeriod() const
    {
        return period_;
    }
    void ShowPeriod(int period);

    // The budget table's columns: the item, the amount of every month, the
    // check "月ごとに変える", then January to December.
    static constexpr int ItemColumn = 0;
    static constexpr int EveryMonthColumn = 1;
    static constexpr int ByMonthColumn = 2;
    static constexpr int FirstMonthColumn = 3;
    // The income table's and the left table's columns.
    enum IncomeColumn { IncomeDay, IncomeName, IncomeAmount };
    enum LeftColumn { LeftItem, LeftBudget, LeftUsed, LeftPlanned, LeftLeft, LeftPerDay, LeftBar };

    QTabWidget* tabs = nullptr;
    QLabel* problem = nullptr; // why the stored budgets or incomes cannot be used
    // "予算"
    QCheckBox* closingDay = nullptr; // "〆日で区切る"
    QTableWidget* budgetTable = nullptr; // the list's items, items no longer there, then all money
    QPushButton* estimateButton = nullptr; // "去年から見積もる"
    QPushButton* removeButton = nullptr; // "予算を消す"
    // A budget whose item is gone is given to the item chosen here, one of
    // the list's items without a budget.
    QComboBox* reassignChoice = nullptr;
    QPushButton* reassignButton = nullptr; // "この項目に付け替える"
    // "収入"
    QComboBox* incomeMonth = nullptr;
    QTableWidget* incomeTable = nullptr;
    QPushButton* addIncome = nullptr;
    QPushButton* removeIncome = nullptr;
    QTableWidget* balanceTable = nullptr; // the months, then the year
    // "今月の残り"
    QPushButton* backButton = nullptr;
    QPushButton* forwardButton = nullptr;
    QLabel* periodLabel = nullptr;
    QTableWidget* leftTable = nullptr; // the list's items, items no longer there, then all money

    // Asks which ledger of the folder to estimate from, offering one; none
    // cancels. Tests replace it.
    std::function<std::optional<QString>(const QStringList& names, const QString& offered)> chooseOtherLedger;

    void Estimate_Click();
    void RemoveBudget_Click();
    void ReassignBudget_Click();
    void AddIncome_Click();
    void RemoveIncome_Click();

private:
    QWidget* createBudgetTab();
    QWidget* createIncomeTab();
    QWidget* createLeftTab();
    void ShowBudgets();
    void ShowIncomes();
    void ShowBalance();
    void ShowLeft();
    void BudgetCellChanged(int row, int column);
    // Whether the budget table's row is a budget whose item is gone.
    bool IsMissingRow(int row) const;
    void EnableReassign();
    void IncomeCellChanged(int row, int column);
    void StoreBudgetsNow();
    void StoreIncomesNow();
    void ShowStoreFailure(const std::string& why);
    // The budget a row of the budget table edits; null for a list item without one yet.
    Budget* BudgetOfRow(int row);
    Budget& MakeBudgetOfRow(int row);
    // The shown day: the day view's day, else today.
    DayOfYear ShownDay() const;
    QString Amount(double amount) const;

    Form1& form_;
    Budgets budgets_;
    YearIncomes incomes_;
    std::vector<std::string> rowItems_; // the budget table's item rows, by name
    bool usable_ = true;
    bool filling_ = false;
    int period_ = 1;
};
