/*
 * Lets the user describe an unknown CSV file by fields and shows at once what that description
 * makes of it. Mapping turns the fields into a ColumnMapping; ShowPreview runs on each change of a
 * field and uses it to split the first records and to try reading the whole file. Next_Click reads
 * the file once more with the same mapping, remembers the mapping under the header line, and
 * passes the statement to onRead. The file's bytes stay in the window undecoded, because a change
 * of encoding must start from them again.
 */
#include "mapping_window.h"

#include "column_mappings.h"
#include "statement_messages.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Limits the table only; the count beside the buttons comes from the whole file.
constexpr int PreviewRecords = 10;
constexpr int MostColumns = 100;
// In the order of the separator box's entries, as Mapping picks by the box's index.
constexpr std::array<char, 3> Separators { ',', '\t', ';' };

// The box counts from 1 and the mapping from 0: column 0 shows as 1. Mapping takes the 1 off
// again.
QSpinBox* ColumnBox(int column)
{
    auto* box = new QSpinBox;
    box->setRange(1, MostColumns);
    box->setValue(column + 1);
    return box;
}

// Splits the file without reading dates or amounts, so the preview can show columns even while the
// mapping does not yet fit them. Without a chosen encoding DecodeStatement decides on one itself.
std::expected<std::vector<CsvRecord>, StatementError> Records(std::string_view bytes, const ColumnMapping& mapping)
{
    const auto text = mapping.encoding ? DecodeStatementAs(bytes, *mapping.encoding) : DecodeStatement(bytes);
    if (!text) {
        return std::unexpected(text.error());
    }
    return ReadCsvRecords(text->utf8, mapping.separator);
}

// Tries the real reading that "次へ" will do, so the user sees the number of rows or the reason for
// failure beforehand.
QString ReadingText(std::string_view bytes, const ColumnMapping& mapping)
{
    const auto statement = ReadMappedStatement(bytes, mapping);
    if (!statement) {
        return QString::fromStdString(StatementFault(statement.error()));
    }
    return QStringLiteral("%1 件の明細を読めます。").arg(statement->rows.size());
}

} // namespace

MappingWindow::MappingWindow(Form1& form, std::string bytes, const QString& fileName)
    : QDialog(&form)
    , form_(form)
    , bytes_(std::move(bytes))
{
    setWindowTitle(QStringLiteral("明細の列"));
    // The window deletes itself once closed, so it must be created with new, and no pointer to it
    // may be used afterwards without a check.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* intro
        = new QLabel(QStringLiteral("%1 は知っている形式ではありません。列の読み方を選んでください。").arg(fileName));
    preview = new QTableWidget;
    preview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    preview->verticalHeader()->setDefaultSectionSize(preview->fontMetrics().height() + 6);
    reading = new QLabel;
    nextButton = new QPushButton(QStringLiteral("次へ"));
    auto* cancel = new QPushButton(QStringLiteral("キャンセル"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(reading, 1);
    buttons->addWidget(nextButton);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(createFields());
    layout->addWidget(preview, 1);
    layout->addLayout(buttons);
    resize(720, 560);
    connect(nextButton, &QPushButton::clicked, this, &MappingWindow::Next_Click);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The fields got their first values before their signals were connected, so the first preview
    // has to be asked for here. It needs the fields, the table and the reading label to exist
    // already.
    ShowPreview();
}

QWidget* MappingWindow::createFields()
{
    // A fresh ColumnMapping supplies the starting columns, so its defaults stand in one place.
    const ColumnMapping start;
    encoding = new QComboBox;
    encoding->addItems({ QStringLiteral("自動"), QStringLiteral("UTF-8"), QStringLiteral("シフトJIS") });
    separator = new QComboBox;
    separator->addItems({ QStringLiteral("カンマ"), QStringLiteral("タブ"), QStringLiteral("セミコロン") });
    skipLines = new QSpinBox;
    skipLines->setRange(0, 99);
    skipLines->setValue(1);
    dateColumn = ColumnBox(start.dateColumn);
    dateForm = new QComboBox;
    dateForm->addItems({ QStringLiteral("2026/5/3"), QStringLiteral("20260503"), QStringLiteral("2026-05-03"),
        QStringLiteral("2026年5月3日") });
    amountKind = new QComboBox;
    amountKind->addItems({ QStringLiteral("金額の列"), QStringLiteral("支払いと入金の列") });
    amountColumn = ColumnBox(start.amountColumn);
    // Counted from 0 like the others: the pair starts out showing columns 3 and 4.
    spendingColumn = ColumnBox(2);
    spendingColumn->setPrefix(QStringLiteral("支払い "));
    incomeColumn = ColumnBox(3);
    incomeColumn->setPrefix(QStringLiteral("入金 "));
    storeColumn = ColumnBox(start.storeColumn);
    auto* panel = new QWidget;
    auto* fields = new QFormLayout(panel);
    fields->addRow(QStringLiteral("文字コード"), encoding);
    fields->addRow(QStringLiteral("区切り"), separator);
    fields->addRow(QStringLiteral("飛ばす行"), skipLines);
    auto* date = new QHBoxLayout;
    date->addWidget(dateColumn);
    date->addWidget(dateForm, 1);
    fields->addRow(QStringLiteral("日付の列と形"), date);
    auto* amounts = new QHBoxLayout;
    // All four share one line of the form; ShowPreview hides the amount column or the pair,
    // depending on the kind chosen.
    for (QWidget* box : std::initializer_list<QWidget*> { amountKind, amountColumn, spendingColumn, incomeColumn }) {
        amounts->addWidget(box);
    }
    fields->addRow(QStringLiteral("金額"), amounts);
    fields->addRow(QStringLiteral("店名の列"), storeColumn);
    // Connected last, so that filling the boxes above does not call ShowPreview while some fields
    // are still null.
    for (QComboBox* box : { encoding, separator, dateForm, amountKind }) {
        connect(box, &QComboBox::currentIndexChanged, this, &MappingWindow::ShowPreview);
    }
    for (QSpinBox* box : { skipLines, dateColumn, amountColumn, spendingColumn, incomeColumn, storeColumn }) {
        connect(box, &QSpinBox::valueChanged, this, &MappingWindow::ShowPreview);
    }
    return panel;
}

ColumnMapping MappingWindow::Mapping() const
{
    ColumnMapping mapping;
    // Index 0, "自動", leaves the encoding as a new mapping has it.
    if (encoding->currentIndex() > 0) {
        mapping.encoding = encoding->currentIndex() == 1 ? StatementEncoding::Utf8 : StatementEncoding::Cp932;
    }
    mapping.separator = Separators[static_cast<std::size_t>(separator->currentIndex())];
    mapping.skipLines = skipLines->value();
    mapping.dateColumn = dateColumn->value() - 1;
    // The cast holds only while the box lists its forms in the order of DateForm; a new form must
    // go into both at the same place.
    mapping.dateForm = static_cast<DateForm>(dateForm->currentIndex());
    mapping.storeColumn = storeColumn->value() - 1;
    // The amounts come from one column or from a pair, and -1 marks the columns not in use. With
    // the pair chosen and its boxes at 3 and 4, the result is amount -1, spending 2 and income 3.
    const bool pair = amountKind->currentIndex() == 1;
    mapping.amountColumn = pair ? -1 : amountColumn->value() - 1;
    mapping.spendingColumn = pair ? spendingColumn->value() - 1 : -1;
    mapping.incomeColumn = pair ? incomeColumn->value() - 1 : -1;
    return mapping;
}

void MappingWindow::ShowPreview()
{
    const bool pair = amountKind->currentIndex() == 1;
    amountColumn->setVisible(!pair);
    spendingColumn->setVisible(pair);
    incomeColumn->setVisible(pair);
    const ColumnMapping mapping = Mapping();
    const auto records = Records(bytes_, mapping);
    // clear removes the cells and headers but keeps the table's size, hence the explicit zeros
    // below when the file cannot be split.
    preview->clear();
    if (!records) {
        preview->setRowCount(0);
        preview->setColumnCount(0);
        reading->setText(QString::fromStdString(StatementFault(records.error())));
        return;
    }
    const int rows = std::min<int>(PreviewRecords, static_cast<int>(records->size()));
    // Records may differ in length, so the widest one shown sets the width: records of 1, 5 and 4
    // fields give 5 columns.
    int columns = 0;
    for (int r = 0; r < rows; ++r) {
        columns = std::max(columns, static_cast<int>((*records)[static_cast<std::size_t>(r)].fields.size()));
    }
    preview->setRowCount(rows);
    preview->setColumnCount(columns);
    QStringList labels;
    for (int c = 0; c < columns; ++c) {
        // A column chosen for two roles shows the first that matches in this order. Columns not in
        // use are -1 and match no c.
        QString role = c == mapping.dateColumn ? QStringLiteral(" 日付")
            : c == mapping.storeColumn         ? QStringLiteral(" 店名")
            : c == mapping.amountColumn        ? QStringLiteral(" 金額")
            : c == mapping.spendingColumn      ? QStringLiteral(" 支払い")
            : c == mapping.incomeColumn        ? QStringLiteral(" 入金")
                                               : QString();
        labels << QString::number(c + 1) + role;
    }
    preview->setHorizontalHeaderLabels(labels);
    for (int r = 0; r < rows; ++r) {
        const CsvRecord& record = (*records)[static_cast<std::size_t>(r)];
        for (int c = 0; c < static_cast<int>(record.fields.size()); ++c) {
            auto* cell = new QTableWidgetItem(QString::fromStdString(record.fields[static_cast<std::size_t>(c)]));
            // Skipped lines stay visible but greyed, so the user can see whether the header is
            // covered: with 1 to skip, only the first record is grey.
            if (r < mapping.skipLines) {
                cell->setForeground(palette().color(QPalette::Disabled, QPalette::Text));
            }
            preview->setItem(r, c, cell);
        }
    }
    reading->setText(ReadingText(bytes_, mapping));
}

void MappingWindow::Next_Click()
{
    const ColumnMapping mapping = Mapping();
    auto statement = ReadMappedStatement(bytes_, mapping);
    if (!statement) {
        form_.ShowError(QString::fromStdString(StatementFault(statement.error())));
        return;
    }
    // Without a header line nothing tells this bank's next file apart: the
    // choice serves this file alone.
    if (const auto header = MappingHeader(bytes_, mapping); header && !header->empty()) {
        // Kept before the statement is handed on: if it cannot be stored, the window stays open
        // with the reason shown and onRead is not called.
        if (auto kept = RememberColumnMapping(form_.ledger, *header, mapping); !kept) {
            form_.ShowError(QString::fromStdString(kept.error()));
            return;
        }
    }
    // onRead is optional and takes the statement over; it runs before accept closes the window.
    if (onRead) {
        onRead(std::move(*statement));
    }
    accept();
}
