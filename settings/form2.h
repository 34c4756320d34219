// Form2, the settings window: sets up a new ledger and edits an open one's
// settings and item list. It is built afresh at each opening and does not
// block the day book. The goal fields and the currency act on the ledger at
// once; everything else waits for "更新＆ＯＫ".
#pragma once

#include "caption_label.h"
#include "goal_sentence.h"
#include "ledger.h"
#include "message_boxes.h"
#include "text_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>
#include <string>

class Form1;

inline const QString AllMoney = QString::fromUtf8(AllMoneyWord);

class Form2 : public QWidget {
    Q_OBJECT
public:
    Form2(Ledger& ledger, MessageBoxes& boxes, Form1& owner);
    // A window destroyed with the focus in the goal amount (the main window
    // closed while it is open) stores nothing: its box loses the focus only
    // once the window is half gone.
    ~Form2() override;

    CaptionLabel* Label1 = nullptr;
    TextBox* Text3 = nullptr; // ledger name
    QCheckBox* Check2 = nullptr; // load at start
    CaptionLabel* Check2Caption = nullptr; // its caption, on two lines
    QFrame* Line1 = nullptr;
    CaptionLabel* Label3 = nullptr;
    TextBox* Text4 = nullptr; // new item name
    QPushButton* Command3 = nullptr; // add the item
    QListWidget* List1 = nullptr; // the item list
    CaptionLabel* Label2 = nullptr;
    QPushButton* Command4 = nullptr; // empty the item list
    QFrame* Line2 = nullptr;
    CaptionLabel* Label4 = nullptr;
    TextBox* Text1 = nullptr; // rows at start
    QCheckBox* Check1 = nullptr; // leap year
    QFrame* Line3 = nullptr;
    CaptionLabel* Label5 = nullptr;
    QComboBox* Combo1 = nullptr; // goal period
    CaptionLabel* Label6 = nullptr;
    QComboBox* Combo2 = nullptr; // goal item: the item list and AllMoney
    CaptionLabel* Label7 = nullptr;
    TextBox* Text2 = nullptr; // goal amount
    CaptionLabel* Label8 = nullptr; // goal unit
    QFrame* Line4 = nullptr;
    CaptionLabel* Label9 = nullptr;
    TextBox* Text5 = nullptr; // closing day
    CaptionLabel* Label10 = nullptr;
    CaptionLabel* Label11 = nullptr;
    QComboBox* Combo3 = nullptr; // currency word
    QPushButton* Command1 = nullptr; // apply
    QPushButton* Command2 = nullptr; // cancel

    // Opening (settings_window.cpp).
    void Form_Load();

    // Field rules (field_rules.cpp).
    void Text1_Change();
    void Text5_Change();
    void Text3_KeyPress(int& keyAscii);
    void Text4_KeyPress(int& keyAscii);
    void Combo1_Click(int index);
    void Combo2_Click(int index);
    void Text2_LostFocus();

    // Currency (currency.cpp).
    void Combo3_Change();

    // Item list (item_list.cpp).
    void Command3_Click();
    void List1_Click();
    void List1_DblClick();
    void Command4_Click();

    // Apply and cancel (apply.cpp).
    void Command1_Click();
    void Command2_Click();

    // A refusal, in the box every error of the program uses.
    void ShowError(const QString& text);

private:
    void createControls();
    void createGoalControls();
    void connectHandlers();
    void setTabOrder();
    void OpenForFirstSetUp();
    void OpenForOpenLedger();
    void TickLoadAtStart();
    bool RefusedInput();
    void StoreFields();
    void UpdateMainWindow();
    QString GoalItemWord() const;

    Ledger& ledger;
    MessageBoxes& boxes;
    Form1& main;
};
