/*
 * Shows the rows of a statement with their plans, lets the user correct them and writes the
 * checked ones into the ledger. The table model reads plans_ by reference, so each change to it is
 * followed by Replanned. A new year or a learned rule plans all rows again, a picked item only its
 * own row. Import_Click writes the incomes, then the entries, gathers both in one record and
 * stores that before the form is told to show the result.
 */
#include "import_window.h"

#include "budget_json.h"
#include "import_record.h"
#include "import_rows_model.h"
#include "income_import.h"
#include "item_choice.h"
#include "preview_header.h"
#include "side_file.h"
#include "side_members.h"
#include "store_memo.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

namespace {

std::vector<std::string> ItemNames(const Ledger& ledger, const ShownDayModel& shown)
{
    std::vector<std::string> names;
    // Item codes start at 1 while LastItemIndex counts from 0: a last index of 9 means codes 1 to
    // 10. Codes without a name are left out, so a position in the list is not a code, and items
    // are passed on by name.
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
    , items_(ItemNames(form.ledger, form.shown))
{
    setWindowTitle(QStringLiteral("明細の取り込み"));
    // accept and reject delete the window too, as QDialog honours this attribute when it is done.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(fileName));
    top->addStretch();
    top->addWidget(new QLabel(QStringLiteral("帳簿の年")));
    yearBox = new QSpinBox;
    // The range comes before the value, because a new QSpinBox holds 0 to 99 and would cut 2024
    // down to 99.
    yearBox->setRange(1900, 9999);
    yearBox->setValue(YearOfLedger(form.ledger, form.clock.Year()));
    top->addWidget(yearBox);
    // Made before the model, which sizes its check marks by the plans. The year is read back from
    // the box, so the plans fit the year shown even if the range has limited it.
    plans_ = PlansFor(yearBox->value());
    rows = new ImportRowsModel(statement_, plans_, this);
    rows->itemChosen = [this](int row, const std::string& item) { ChooseItem(row, item); };
    table = new QTableView;
    auto* header = new PreviewHeader(table);
    header->setSectionsClickable(true);
    header->setHighlightSections(true);
    table->setHorizontalHeader(header);
    // Hidden before the rows come, so that no row number is measured.
    table->verticalHeader()->hide();
    // The column settings below need the model in place, since the header has no sections before
    // it.
    table->setModel(rows);
    table->horizontalHeader()->setSectionResizeMode(StoreColumn, QHeaderView::Stretch);
    QStringList itemNames;
    for (const std::string& name : items_) {
        itemNames << QString::fromStdString(name);
    }
    table->setItemDelegateForColumn(ItemColumn, new ItemChoiceDelegate(itemNames, table));
    // The item list opens as soon as its cell becomes the current one. The other columns ignore
    // these triggers because their flags lack ItemIsEditable.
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
    // Connected only now, because Plan uses rows, and setting the first year above would have
    // called it too early.
    connect(yearBox, &QSpinBox::valueChanged, this, &ImportWindow::Plan);
    connect(importButton, &QPushButton::clicked, this, &ImportWindow::Import_Click);
    connect(learnButton, &QPushButton::clicked, this, &ImportWindow::Learn_Click);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

std::vector<RowPlan> ImportWindow::PlansFor(int year) const
{
    // The rules and the import record are taken from the ledger on each call, so a rule learned a
    // moment ago already counts.
    StoreRules rules(StoreRulesOf(form_.ledger));
    return PlanImport(statement_, form_.ledger, year, rules, ImportRecordOf(form_.ledger));
}

void ImportWindow::Plan()
{
    // Assigned into the same vector, which keeps the model's reference valid; Replanned then
    // brings the check marks into line with the new states.
    plans_ = PlansFor(yearBox->value());
    rows->Replanned();
}

void ImportWindow::ChooseItem(int row, const std::string& item)
{
    // The picked item goes to PlanRow directly, without asking the store rules, and the row keeps
    // the key it was planned with.
    plans_[row] = PlanRow(
        statement_.rows[row], plans_[row].key, item, form_.ledger, yearBox->value(), ImportRecordOf(form_.ledger));
    rows->Replanned(row);
    // Only the row picked last is on offer for learning; -1 means none, as after the item was
    // cleared.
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
    // The new rule is in the ledger by now, and planning all rows lets it reach the other rows of
    // the same store.
    Plan();
}

bool ImportWindow::IsChecked(int row) const
{
    return rows->IsChecked(row);
}

void ImportWindow::SetChecked(int row, bool checked)
{
    rows->SetChecked(row, checked);
}

// False means that the import must stop and the user has been told why. True also covers a
// statement with no checked income.
bool ImportWindow::ImportIncomes(Ledger& ledger, std::vector<ImportedRow>& record)
{
    const std::vector<bool>& checked = rows->CheckedRows();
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
    // Checked incomes may bring neither an import nor a refusal; the list is then not stored
    // again.
    if (outcome.imported.empty() && outcome.refusedLines.empty()) {
        return true;
    }
    if (auto stored = StoreIncomes(ledger, *incomes); !stored) {
        form_.ShowError(QString::fromStdString(stored.error()));
        return false;
    }
    // Recorded only after StoreIncomes has succeeded, so a list that could not be stored leaves no
    // income marked as imported.
    record.insert(record.end(), outcome.imported.begin(), outcome.imported.end());
    // A refused line is a notice, not a failure: the function still returns true and the entries
    // follow.
    if (!outcome.refusedLines.empty()) {
        form_.ShowError(QStringLiteral("収入は1か月に%1件までです。%2 行目は取り込みませんでした。")
                            .arg(MaxIncomesPerMonth)
                            .arg(LinesText(outcome.refusedLines)));
    }
    return true;
}

void ImportWindow::ImportEntries(Ledger& ledger, std::vector<ImportedRow>& record)
{
    const ImportOutcome outcome = ImportRows(ledger, yearBox->value(), statement_, plans_, rows->CheckedRows());
    record.insert(record.end(), outcome.imported.begin(), outcome.imported.end());
    std::vector<int> unnoted;
    if (memoCheck->isChecked()) {
        // unnoted is filled through a reference and read below, so EditDayMemos has to run the
        // function before it returns.
        form_.EditDayMemos([&] { unnoted = NoteStoresInMemos(ledger, statement_, outcome); });
    }
    if (!outcome.refusedLines.empty()) {
        form_.ShowError(QStringLiteral("その日の行に空きがないため、%1 行目は取り込みませんでした。")
                            .arg(LinesText(outcome.refusedLines)));
    }
    // These rows lack only their memo line; their entries were written by ImportRows.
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
    // Incomes go first because they can still stop the import: on false no entry has been written,
    // and the window stays open.
    if (!ImportIncomes(ledger, record)) {
        return;
    }
    ImportEntries(ledger, record);
    if (auto stored = AddToImportRecord(ledger, record); !stored) {
        form_.ShowError(QString::fromStdString(stored.error()));
        return;
    }
    // The year is recorded only when it differs from the one the ledger already yields.
    if (yearBox->value() != YearOfLedger(ledger, form_.clock.Year())) {
        (void)RecordLedgerYear(ledger, yearBox->value());
    }
    // An import that wrote no row does not mark the ledger as changed here.
    if (!record.empty()) {
        form_.openLedger.MarkDataChanged();
    }
    // Any day of the statement may be the one shown.
    form_.ShowWrittenDay(form_.ShownMonth(), form_.ShownDay());
    // The windows that show the ledger, the income list among them, follow.
    emit form_.ledgerChanged();
    // Closing comes last, since the steps above still read the window's members.
    accept();
}
