// The preview of an import: every row of the statement with its date, store,
// amount, the item it will get and its state, checked as its state says.
// The user checks and unchecks rows, picks another item, and imports the
// checked rows into the open ledger: spending into the days, a bank's
// incomes into the income list of "予算と収入".
#pragma once

#include "form1.h"
#include "import_plan.h"
#include "import_rows_model.h"
#include "statement.h"

#include <QDialog>

class QCheckBox;
class QPushButton;
class QSpinBox;
class QTableView;

class ImportWindow : public QDialog {
    Q_OBJECT
public:
    ImportWindow(Form1& form, Statement statement, const QString& fileName);

    using enum ImportRowsModel::Column;

    // Picks the item of a row, as the row's item box does; "" for none.
    void ChooseItem(int row, const std::string& item);
    bool IsChecked(int row) const;
    void SetChecked(int row, bool checked);
    void Import_Click();
    // Keeps a rule giving the store of the row last given an item that item.
    void Learn_Click();

    QSpinBox* yearBox = nullptr;
    QTableView* table = nullptr;
    ImportRowsModel* rows = nullptr; // what the table shows
    QPushButton* importButton = nullptr;
    QPushButton* learnButton = nullptr; // "この店はいつも「食費」にする"
    QCheckBox* memoCheck = nullptr; // "店名を一口メモに残す", off at first

private:
    std::vector<RowPlan> PlansFor(int year) const;
    void Plan();
    // The incomes into the income list; false, with the reason shown, when
    // the side file's incomes cannot be read.
    bool ImportIncomes(Ledger& ledger, std::vector<ImportedRow>& record);
    void ImportEntries(Ledger& ledger, std::vector<ImportedRow>& record);

    Form1& form_;
    Statement statement_;
    std::vector<RowPlan> plans_;
    std::vector<std::string> items_;
    int learnRow_ = -1;
};
