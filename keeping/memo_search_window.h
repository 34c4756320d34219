// The window of "メモを探す…": a text box and the list of the days whose
// memo holds its text, kept up to date as the user types. Choosing a day
// shows it in the day book as a day arrow would.
#pragma once

#include "memo_search.h"

#include <QWidget>
#include <vector>

class Form1;
class QLineEdit;
class QListWidget;

class MemoSearchWindow : public QWidget {
    Q_OBJECT
public:
    explicit MemoSearchWindow(Form1& form);

    QLineEdit* findBox = nullptr;
    QListWidget* hitList = nullptr;

    // Lists the days again from the ledger as it now stands.
    void Refresh();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Choose(int index);

    Form1& form_;
    std::vector<MemoHit> hits_;
};
