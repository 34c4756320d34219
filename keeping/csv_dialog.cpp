/*
 * Collects the choices for a CSV export and gives them back as a CsvRequest, without writing
 * anything itself. AskCsvExport fills the dialog from a proposal, runs it, and reads the widgets
 * through request() once the user has accepted. The widgets are the only state, so the mapping
 * between their positions and the enum values in the constructor has to agree with the one in
 * request().
 */
#include "csv_dialog.h"

#include "file_target.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

CsvDialog::CsvDialog(const CsvRequest& proposed, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("CSVに書き出す"));
    yearBox = new QSpinBox(this);
    // The range is set before the value, as a spin box clamps to the range in force. A proposed
    // year outside 1 to 9999 ends at the nearer limit.
    yearBox->setRange(1, 9999);
    yearBox->setValue(proposed.choice.year);
    yearBox->setAccessibleName(QStringLiteral("日付の年"));
    encodingBox = new QComboBox(this);
    // The order of these two items carries meaning: request() reads index 0 as UTF-8 and any other
    // index as code page 932.
    encodingBox->addItem(QStringLiteral("UTF-8（BOM付き）"));
    encodingBox->addItem(QStringLiteral("シフトJIS（CP932）"));
    encodingBox->setCurrentIndex(proposed.choice.encoding == CsvEncoding::Utf8WithMark ? 0 : 1);
    encodingBox->setAccessibleName(QStringLiteral("文字コード"));
    // Both buttons have the dialog as parent, so Qt unchecks one when the other is checked. That
    // is why request() needs to look at only one of them.
    entriesButton = new QRadioButton(QStringLiteral("日ごとの明細"), this);
    byMonthButton = new QRadioButton(QStringLiteral("項目ごとの月の表"), this);
    (proposed.choice.table == CsvTable::Entries ? entriesButton : byMonthButton)->setChecked(true);
    fileBox = new QLineEdit(proposed.file, this);
    fileBox->setAccessibleName(QStringLiteral("書き出すファイル"));
    // Room for 36 digits in the box's own font, so the minimum grows with the font size.
    fileBox->setMinimumWidth(fileBox->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 36);
    browseButton = new QPushButton(QStringLiteral("参照…"), this);
    connect(browseButton, &QPushButton::clicked, this, &CsvDialog::Browse);

    auto* tables = new QVBoxLayout;
    tables->addWidget(entriesButton);
    tables->addWidget(byMonthButton);
    auto* file = new QHBoxLayout;
    file->addWidget(fileBox, 1);
    file->addWidget(browseButton);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("年"), yearBox);
    form->addRow(QStringLiteral("文字コード"), encodingBox);
    form->addRow(QStringLiteral("内容"), tables);
    form->addRow(QStringLiteral("ファイル"), file);

    writeButton = new QPushButton(QStringLiteral("書き出す"), this);
    writeButton->setDefault(true);
    auto* cancelButton = new QPushButton(QStringLiteral("キャンセル"), this);
    connect(writeButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // A path of nothing but spaces counts as empty and disables the button. A path set by Browse
    // passes through the same signal.
    connect(fileBox, &QLineEdit::textChanged, this,
        [this](const QString& text) { writeButton->setEnabled(!text.trimmed().isEmpty()); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(writeButton);
    buttons->addWidget(cancelButton);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
}

// Copies the state of the widgets. There is no box for budgets, so choice.budgets stays false
// whatever the proposal held.
CsvRequest CsvDialog::request() const
{
    CsvRequest request;
    request.choice.year = yearBox->value();
    request.choice.encoding = encodingBox->currentIndex() == 0 ? CsvEncoding::Utf8WithMark : CsvEncoding::Cp932;
    request.choice.table = entriesButton->isChecked() ? CsvTable::Entries : CsvTable::ByMonth;
    request.file = fileBox->text();
    return request;
}

void CsvDialog::Browse()
{
    const QString chosen = QFileDialog::getSaveFileName(this, QStringLiteral("CSVに書き出す"), fileBox->text(),
        QStringLiteral("CSVファイル (*.csv)"), nullptr, SaveDialogOptions);
    // A cancelled file dialog returns an empty string, and the path already in the box is then
    // kept.
    if (!chosen.isEmpty()) {
        fileBox->setText(chosen);
    }
}

std::optional<CsvRequest> AskCsvExport(QWidget* owner, const CsvRequest& proposed)
{
    CsvDialog dialog(proposed, owner);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    // exec() hides the dialog but does not destroy it, so the widgets can still be read here.
    return dialog.request();
}
