#include "import_window.h"

#include "budget_json.h"
#include "import_record.h"
#include "income_import.h"
#include "item_choice.h"
#include "side_file.h"
#include "side_members.h"
#include "store_memo.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QString DateText(const std::chrono::year_month_day& date)
{
    return QStringLiteral("%1/%2/%3")
        .arg(static_cast<int>(date.year()))
        .arg(static_cast<unsigned>(date.month()), 2, 10, QLatin1Char('0'))
        .arg(static_cast<unsigned>(date.day()), 2, 10, QLatin1Char('0'));
}

std::vector<std::string> ItemNames(const Ledger& ledger, const ShownDayModel& shown)
{
    std::vector<std::string> names;
    for (int code = 1; code <= shown.LastItemIndex + 1; ++code) {
        if (std::string name = ItemNameOf(ledger, code); !name.empty()) {
            names.push_back(std::move(name));
        }
    }
    return names;
}

QString LinesText(const std::vector<int>& lines)
{
    QStringList texts;
    for (int line : lines) {
        texts << QString::number(line);
    }
    return texts.join(QStringLiteral("、"));
}

} // namespace

ImportWindow::ImportWindow(Form1& form, Statement statement, const QString& fileName)
    : QDialog(&form)
    , form_(form)
    , statement_(std::move(statement))
    , keys_(ImportKeys(statement_))
    , items_(ItemNames(form.ledger, form.shown))
{
    setWindowTitle(QStringLiteral("明細の取り込み"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(fileName));
    top->addStretch();
    top->addWidget(new QLabel(QStringLiteral("帳簿の年")));
    yearBox = new QSpinBox;
    yearBox->setRange(1900, 9999);
    yearBox->setValue(YearOfLedger(form.ledger, form.clock.Year()));
    top->addWidget(yearBox);
    table = new QTableWidget(static_cast<int>(statement_.rows.size()), 5);
    table->setHorizontalHeaderLabels({ QStringLiteral("日付"), QStringLiteral("店名"), QStringLiteral("金額"),
        QStringLiteral("項目"), QStringLiteral("状態") });
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(StoreColumn, QHeaderView::Stretch);
    QStringList itemNames;
    for (const std::string& name : items_) {
        itemNames << QString::fromStdString(name);
    }
    table->setItemDelegateForColumn(ItemColumn,
        new ItemChoiceDelegate(
            itemNames, [this](int row, const QString& item) { ChooseItem(row, item.toStdString()); }, table));
    table->setEditTriggers(
        QAbstractItemView::CurrentChanged | QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    // Wide enough for the longest state, a duplicate naming its row, on one line.
    table->setColumnWidth(
        StateColumn, table->fontMetrics().horizontalAdvance(QStringLiteral("重複の疑い（10行目）")) + 16);
    importButton = new QPushButton(QStringLiteral("取り込む"));
    auto* cancel = new QPushButton(QStringLiteral("キャンセル"));
    learnButton = new QPushButton;
    learnButton->hide();
    memoCheck = new QCheckBox(QStringLiteral("店名を一口メモに残す"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(learnButton);
    buttons->addWidget(memoCheck);
    buttons->addStretch();
    buttons->addWidget(importButton);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(table);
    layout->addLayout(buttons);
    resize(720, 480);
    Plan();
    connect(yearBox, &QSpinBox::valueChanged, this, &ImportWindow::Plan);
    connect(importButton, &QPushButton::clicked, this, &ImportWindow::Import_Click);
    connect(learnButton, &QPushButton::clicked, this, &ImportWindow::Learn_Click);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void ImportWindow::Plan()
{
    StoreRules rules(StoreRulesOf(form_.ledger));
    plans_ = PlanImport(statement_, form_.ledger, yearBox->value(), rules, ImportRecordOf(form_.ledger));
    for (int row = 0; row < table->rowCount(); ++row) {
        ShowRow(row);
    }
}

// The cell at row and column with its text: made whole before the table
// holds it when the row is first shown, so that a year of rows is filled
// without a change signal for each of its parts, and only changed after that.
QTableWidgetItem& ImportWindow::Cell(int row, int column, const QString& text)
{
    if (QTableWidgetItem* shown = table->item(row, column)) {
        shown->setText(text);
        return *shown;
    }
    auto* cell = new QTableWidgetItem(text);
    cell->setFlags(Qt::ItemIsEnabled);
    if (column == DateColumn) {
        cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        cell->setCheckState(Qt::Unchecked);
    } else if (column == ItemColumn) {
        cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsEditable);
    } else if (column == AmountColumn) {
        cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    table->setItem(row, column, cell);
    return *cell;
}

void ImportWindow::ShowRow(int row)
{
    const StatementRow& line = statement_.rows[row];
    const RowPlan& plan = plans_[row];
    const Qt::CheckState checked = CheckedAtFirst(plan.state) ? Qt::Checked : Qt::Unchecked;
    if (QTableWidgetItem& date = Cell(row, DateColumn, DateText(line.date)); date.checkState() != checked) {
        date.setCheckState(checked);
    }
    Cell(row, StoreColumn, QString::fromStdString(line.store));
    Cell(row, AmountColumn, QString::number(line.amount));
    QString state = QString::fromUtf8(StateWord(plan.state).data(), static_cast<int>(StateWord(plan.state).size()));
    if (plan.state == RowState::SuspectedDuplicate) {
        state += QStringLiteral("（%1行目）").arg(plan.duplicateRow);
    }
    Cell(row, StateColumn, state);
    Cell(row, ItemColumn, QString::fromStdString(plan.item));
}

void ImportWindow::ChooseItem(int row, const std::string& item)
{
    plans_[row]
        = PlanRow(statement_.rows[row], keys_[row], item, form_.ledger, yearBox->value(), ImportRecordOf(form_.ledger));
    ShowRow(row);
    learnRow_ = item.empty() ? -1 : row;
    learnButton->setText(QStringLiteral("この店はいつも「%1」にする").arg(QString::fromStdString(item)));
    learnButton->setVisible(learnRow_ >= 0);
}

void ImportWindow::Learn_Click()
{
    if (learnRow_ < 0) {
        return;
    }
    const std::string item = plans_[learnRow_].item;
    if (auto stored = LearnStoreRule(form_.ledger, statement_.rows[learnRow_].store, item); !stored) {
        form_.ShowError(QString::fromStdString(stored.error()));
        return;
    }
    learnButton->hide();
    learnRow_ = -1;
    Plan();
}

bool ImportWindow::IsChecked(int row) const
{
    return table->item(row, DateColumn)->checkState() == Qt::Checked;
}

void ImportWindow::SetChecked(int row, bool checked)
{
    table->item(row, DateColumn)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

std::vector<bool> ImportWindow::CheckedRows() const
{
    std::vector<bool> checked;
    for (int row = 0; row < table->rowCount(); ++row) {
        checked.push_back(IsChecked(row));
    }
    return checked;
}

bool ImportWindow::ImportIncomes(Ledger& ledger, std::vector<ImportedRow>& record)
{
    const std::vector<bool> checked = CheckedRows();
    bool any = false;
    for (std::size_t row = 0; row < checked.size(); ++row) {
        any = any || (checked[row] && statement_.rows[row].income);
    }
    // A card statement imports whatever the side file's income list holds.
    if (!any) {
        return true;
    }
    auto incomes = IncomesOf(ledger);
    if (!incomes) {
        form_.ShowError(QString::fromStdString(incomes.error()));
        return false;
    }
    const IncomeOutcome outcome = AddIncomes(*incomes, ledger, yearBox->value(), statement_, plans_, checked);
    if (outcome.imported.empty() && outcome.refusedLines.empty()) {
        return true;
    }
    if (auto stored = StoreIncomes(ledger, *incomes); !stored) {
        form_.ShowError(QString::fromStdString(stored.error()));
        return false;
    }
    record.insert(record.end(), outcome.imported.begin(), outcome.imported.end());
    if (!outcome.refusedLines.empty()) {
        form_.ShowError(QStringLiteral("収入は1か月に%1件までです。%2 行目は取り込みませんでした。")
                            .arg(MaxIncomesPerMonth)
                            .arg(LinesText(outcome.refusedLines)));
    }
    return true;
}

void ImportWindow::ImportEntries(Ledger& ledger, std::vector<ImportedRow>& record)
{
    const ImportOutcome outcome = ImportRows(ledger, yearBox->value(), statement_, plans_, CheckedRows());
    record.insert(record.end(), outcome.imported.begin(), outcome.imported.end());
    std::vector<int> unnoted;
    if (memoCheck->isChecked()) {
        form_.EditDayMemos([&] { unnoted = NoteStoresInMemos(ledger, statement_, outcome); });
    }
    if (!outcome.refusedLines.empty()) {
        form_.ShowError(QStringLiteral("その日の行に空きがないため、%1 行目は取り込みませんでした。")
                            .arg(LinesText(outcome.refusedLines)));
    }
    if (!unnoted.empty()) {
        form_.ShowError(QStringLiteral("%1 行目の店名は帳簿に保存できない文字を含むため、一口メモに残しませんでした。")
                            .arg(LinesText(unnoted)));
    }
}

void ImportWindow::Import_Click()
{
    // What the rows show is the day's content the import adds to.
    Ledger& ledger = form_.openLedger.AsItStands();
    // The entries and their record go together, or neither does.
    if (auto writable = SideFileWritable(ledger); !writable) {
        form_.ShowError(QString::fromStdString(writable.error()));
        return;
    }
    std::vector<ImportedRow> record;
    if (!ImportIncomes(ledger, record)) {
        return;
    }
    ImportEntries(ledger, record);
    if (auto stored = AddToImportRecord(ledger, record); !stored) {
        form_.ShowError(QString::fromStdString(stored.error()));
        return;
    }
    if (yearBox->value() != YearOfLedger(ledger, form_.clock.Year())) {
        (void)RecordLedgerYear(ledger, yearBox->value());
    }
    if (!record.empty()) {
        form_.openLedger.MarkDataChanged();
    }
    // Any day of the statement may be the one shown.
    form_.ShowWrittenDay(form_.ShownMonth(), form_.ShownDay());
    // The windows that show the ledger, the income list among them, follow.
    emit form_.ledgerChanged();
    accept();
}
