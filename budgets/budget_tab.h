// The tab "予算" of the window "予算と収入": a row per item of the list, one
// per budget whose item is no longer there, and the all-money row; the
// estimate from another ledger and giving a gone item's budget to another.
#pragma once

#include "budget_sheet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QStringList>
#include <QTableWidget>
#include <QWidget>
#include <functional>
#include <optional>

class Form1;

class BudgetTab : public QWidget {
    Q_OBJECT
public:
    // Asks which ledger of the folder to estimate from, offering one; none
    // cancels.
    using ChooseLedger = std::function<std::optional<QString>(const QStringList& names, const QString& offered)>;

    // The tab asks through the window's chooser, which tests replace.
    BudgetTab(Form1& form, BudgetSheet& sheet, const ChooseLedger& chooseOtherLedger);

    // Shows the sheet's budgets; sets the sheet's item rows.
    void Show();

    // The budget table's columns: the item, the amount of every month, the
    // check "月ごとに変える", then January to December.
    static constexpr int ItemColumn = 0;
    static constexpr int EveryMonthColumn = 1;
    static constexpr int ByMonthColumn = 2;
    static constexpr int FirstMonthColumn = 3;

    QCheckBox* closingDay = nullptr; // "〆日で区切る"
    QTableWidget* budgetTable = nullptr; // the list's items, items no longer there, then all money
    QPushButton* estimateButton = nullptr; // "去年から見積もる"
    QPushButton* removeButton = nullptr; // "予算を消す"
    // A budget whose item is gone is given to the item chosen here, one of
    // the list's items without a budget.
    QComboBox* reassignChoice = nullptr;
    QPushButton* reassignButton = nullptr; // "この項目に付け替える"

    void Estimate_Click();
    void RemoveBudget_Click();
    void ReassignBudget_Click();

signals:
    // The budgets were stored in the side file: every tab shows them again.
    void stored();
    // A change was refused, or could not be stored, for the reason given.
    void refused(const std::string& why);

private:
    void BudgetCellChanged(int row, int column);
    // Whether the budget table's row is a budget whose item is gone.
    bool IsMissingRow(int row) const;
    void EnableReassign();
    void StoreBudgetsNow();
    // The budget a row of the budget table edits; null for a list item without one yet.
    Budget* BudgetOfRow(int row);
    Budget& MakeBudgetOfRow(int row);

    Form1& form_;
    BudgetSheet& sheet_;
    const ChooseLedger& chooseOtherLedger_;
    bool filling_ = false;
};
