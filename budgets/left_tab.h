// The tab "今月の残り" of the window "予算と収入": for one period, per item
// and for all money, the budget, what was used, the fixed costs still to
// come, what is left after them and how much that leaves a day.
#pragma once

#include "budget_sheet.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QWidget>

class Form1;

class LeftTab : public QWidget {
    Q_OBJECT
public:
    LeftTab(Form1& form, const BudgetSheet& sheet);

    // Shows what is left in the period shown, from the sheet's item rows.
    void Show();

    // The period shown (1..12).
    int ShownPeriod() const
    {
        return period_;
    }
    void ShowPeriod(int period);

    enum LeftColumn { LeftItem, LeftBudget, LeftUsed, LeftPlanned, LeftLeft, LeftPerDay, LeftBar };

    QPushButton* backButton = nullptr;
    QPushButton* forwardButton = nullptr;
    QLabel* periodLabel = nullptr;
    QTableWidget* leftTable = nullptr; // the list's items, items no longer there, then all money

private:
    Form1& form_;
    const BudgetSheet& sheet_;
    int period_ = 1;
};
