// The window "明細の列": how to read a CSV file of no layout the program
// knows. The user chooses the encoding, the separator, the lines to skip,
// the date column and its form, the amount column or a spending and an
// income column, and the store column, seeing the file's first rows split as
// chosen. "次へ" reads the whole file so, keeps the choice in the side file
// under the file's header line, and hands the statement on to the preview.
#pragma once

#include "form1.h"
#include "statement.h"
#include "statement_layouts.h"

#include <QDialog>

#include <functional>
#include <string>

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;

class MappingWindow : public QDialog {
    Q_OBJECT
public:
    MappingWindow(Form1& form, std::string bytes, const QString& fileName);

    // The mapping the fields show; columns count from 0.
    ColumnMapping Mapping() const;
    void Next_Click();

    // Called with the statement once the file was read by the mapping.
    std::function<void(Statement)> onRead;

    QComboBox* encoding = nullptr; // "自動", "UTF-8", "シフトJIS"
    QComboBox* separator = nullptr; // "カンマ", "タブ", "セミコロン"
    QSpinBox* skipLines = nullptr;
    QSpinBox* dateColumn = nullptr; // from 1, as the preview numbers the columns
    QComboBox* dateForm = nullptr; // in the order of DateForm
    QComboBox* amountKind = nullptr; // "金額の列", "支払いと入金の列"
    QSpinBox* amountColumn = nullptr;
    QSpinBox* spendingColumn = nullptr;
    QSpinBox* incomeColumn = nullptr;
    QSpinBox* storeColumn = nullptr;
    QTableWidget* preview = nullptr; // the file's first records
    QLabel* reading = nullptr; // what the mapping reads of the whole file, or why it cannot
    QPushButton* nextButton = nullptr; // "次へ"

private:
    QWidget* createFields();
    void ShowPreview();

    Form1& form_;
    std::string bytes_;
};
