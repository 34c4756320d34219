// The window "固定費": the ledger's fixed costs, one a line, and a form below
// the list to add one, change the chosen one or remove it. Every change is
// stored in the ledger's side file at once, which marks it changed for the
// save; the record of what was confirmed or skipped stays as it is.
#pragma once

#include "fixed_cost_json.h"
#include "form1.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QWidget>
#include <expected>

class FixedCostWindow : public QWidget {
    Q_OBJECT
public:
    explicit FixedCostWindow(Form1& form);

    // Reads the fixed costs from the ledger again and shows them.
    void Reload();

    enum Column { NameColumn, ItemColumn, AmountColumn, KindColumn, RuleColumn, ShiftColumn, PeriodColumn };

    QLabel* problem = nullptr; // why the last change was refused, or why the stored costs cannot be used
    QTableWidget* table = nullptr;
    // The form of one cost.
    QComboBox* item = nullptr; // the ledger's item list
    QLineEdit* name = nullptr;
    QLineEdit* amount = nullptr;
    QComboBox* kind = nullptr; // "固定", "変動"
    QComboBox* rule = nullptr; // in the order of RuleKind
    QSpinBox* day = nullptr;
    QSpinBox* month = nullptr;
    QSpinBox* interval = nullptr;
    QSpinBox* nth = nullptr;
    QComboBox* weekday = nullptr; // 日曜日..土曜日
    QComboBox* shift = nullptr; // in the order of HolidayShift
    QDateEdit* start = nullptr;
    QComboBox* endKind = nullptr; // "終わりなし", "日付まで", "回数"
    QDateEdit* endDate = nullptr;
    QSpinBox* endCount = nullptr;
    QPushButton* addButton = nullptr; // "追加"
    QPushButton* changeButton = nullptr; // "変更"
    QPushButton* removeButton = nullptr; // "削除"

    void Add_Click();
    void Change_Click();
    void Remove_Click();

    // The words the list shows for a cost's rule, shift and period.
    static QString RuleText(const CostRule& rule);
    static QString ShiftText(HolidayShift shift);
    static QString PeriodText(const FixedCost& cost);

private:
    QWidget* createForm();
    void ShowCosts();
    void ShowChosen();
    void FollowRule();
    // The cost the form describes, or why it cannot be one; skipping is the
    // row being changed, whose name may stay.
    std::expected<FixedCost, QString> CostOfForm(int skipping) const;
    void Store();

    Form1& form_;
    FixedCostData data_;
    bool usable_ = true;
};
