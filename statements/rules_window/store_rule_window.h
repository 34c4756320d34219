// The window "明細の振り分け": the rules that give a statement's store its
// item, in the order they are tried, and a form below the list to add a
// rule, change the chosen one, remove it or move it up and down. A rule is
// checked before it is kept (a regular expression that does not compile is
// refused with a message); every change is stored in the side file at once,
// which marks it changed for the save.
#pragma once

#include "form1.h"
#include "store_rules.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QWidget>

class StoreRuleWindow : public QWidget {
    Q_OBJECT
public:
    explicit StoreRuleWindow(Form1& form);

    // Reads the rules and the item list from the ledger again and shows them.
    void Reload();

    enum Column { MatchColumn, TextColumn, ItemColumn };

    QTableWidget* table = nullptr;
    QComboBox* match = nullptr; // "含む", "正規表現"
    QLineEdit* text = nullptr;
    QComboBox* item = nullptr; // the ledger's item list
    QPushButton* addButton = nullptr; // "追加"
    QPushButton* changeButton = nullptr; // "変更"
    QPushButton* removeButton = nullptr; // "削除"
    QPushButton* upButton = nullptr; // "上へ"
    QPushButton* downButton = nullptr; // "下へ"

    void Add_Click();
    void Change_Click();
    void Remove_Click();
    void Up_Click();
    void Down_Click();

private:
    QWidget* createForm();
    QWidget* createButtons();
    void ShowRules();
    void ShowChosen();
    StoreRule FormRule() const;
    int ChosenRow() const;
    void Move(int by);
    // Stores rules as the ledger's, choosing the row at; false, with the
    // reason shown, when they are refused.
    bool Store(const std::vector<StoreRule>& rules, int at);

    Form1& form_;
    std::vector<StoreRule> rules_;
};
