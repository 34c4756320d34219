// The dialog of "CSVに書き出す…": the year the dates are of, the encoding,
// entries or the per-item month table, and the file, chosen in a file dialog.
#pragma once

#include "csv_export.h"

#include <QDialog>
#include <optional>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

struct CsvRequest {
    CsvChoice choice;
    QString file;
};

class CsvDialog : public QDialog {
    Q_OBJECT
public:
    CsvDialog(const CsvRequest& proposed, QWidget* parent = nullptr);

    CsvRequest request() const;

    QSpinBox* yearBox = nullptr;
    QComboBox* encodingBox = nullptr;
    QRadioButton* entriesButton = nullptr;
    QRadioButton* byMonthButton = nullptr;
    QLineEdit* fileBox = nullptr;
    QPushButton* browseButton = nullptr;
    QPushButton* writeButton = nullptr;

private:
    void Browse();
};

// Shows the dialog modally; nothing when the user cancels.
std::optional<CsvRequest> AskCsvExport(QWidget* owner, const CsvRequest& proposed);
