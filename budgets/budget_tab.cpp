// The tab "予算": a row per item of the list, one per budget whose item is no
// longer there (greyed, until removed or given an item of the list that has
// no budget), and the all-money row.
#include "budget_json.h"
#include "budget_window.h"
#include "estimate.h"
#include "goal_sentence.h"
#include "grouped_amount.h"
#include "ledger_load.h"
#include "ledger_year.h"
#include "shown_day.h"
#include "side_members.h"

#include <QDirIterator>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>
#include <algorithm>

namespace {

const QString Missing = QStringLiteral("項目がありません");

// An amount the user typed: digits, commas between thousands allowed,
// full-width digits too; empty is no budget. Negative amounts are refused.
std::optional<std::optional<double>> ParseAmount(const QString& typed)
{
    QString text = typed.normalized(QString::NormalizationForm_KC).trimmed();
    text.remove(QLatin1Char(','));
    if (text.isEmpty()) {
        return std::optional<double>();
    }
    bool ok = false;
    const double amount = text.toDouble(&ok);
    if (!ok || amount < 0 || !std::isfinite(amount)) {
        return std::nullopt;
    }
    return std::optional(amount);
}

QString AmountCell(std::optional<double> amount)
{
    if (!amount) {
        return {};
    }
    return QString::fromStdString(GroupedThousands(QString::number(*amount, 'g', 15).toStdString()));
}

QTableWidgetItem* Cell(const QString& text, bool editable)
{
    auto* cell = new QTableWidgetItem(text);
    cell->setFlags(editable ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable
                            : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return cell;
}

// The ledgers of the folder by name, but the one open.
QStringList OtherLedgers(const QDir& folder, const std::string& own)
{
    QStringList names;
    for (const QString& file : folder.entryList({ QStringLiteral("*.ekb") }, QDir::Files, QDir::Name)) {
        const QString name = file.chopped(4);
        if (name.toStdString() != own) {
            names.push_back(name);
        }
    }
    return names;
}

} // namespace

QWidget* BudgetWindow::createBudgetTab()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    closingDay = new QCheckBox(QStringLiteral("〆日で区切る"), page);
    layout->addWidget(closingDay);
    budgetTable = new QTableWidget(0, FirstMonthColumn + 12, page);
    QStringList headers { QStringLiteral("項目"), QStringLiteral("毎月"), QStringLiteral("月ごとに変える") };
    for (int m = 1; m <= 12; ++m) {
        headers.push_back(QStringLiteral("%1月").arg(m));
    }
    budgetTable->setHorizontalHeaderLabels(headers);
    budgetTable->verticalHeader()->hide();
    layout->addWidget(budgetTable);
    auto* buttons = new QHBoxLayout;
    estimateButton = new QPushButton(QStringLiteral("去年から見積もる"), page);
    removeButton = new QPushButton(QStringLiteral("予算を消す"), page);
    reassignChoice = new QComboBox(page);
    reassignChoice->setAccessibleName(QStringLiteral("付け替える項目"));
    reassignButton = new QPushButton(QStringLiteral("この項目に付け替える"), page);
    buttons->addWidget(estimateButton);
    buttons->addWidget(removeButton);
    buttons->addStretch();
    buttons->addWidget(reassignChoice);
    buttons->addWidget(reassignButton);
    layout->addLayout(buttons);
    connect(closingDay, &QCheckBox::toggled, this, [this](bool on) {
        if (filling_) {
            return;
        }
        budgets_.period = on ? BudgetPeriodKind::ClosingDay : BudgetPeriodKind::Month;
        StoreBudgetsNow();
    });
    connect(budgetTable, &QTableWidget::cellChanged, this, &BudgetWindow::BudgetCellChanged);
    connect(estimateButton, &QPushButton::clicked, this, &BudgetWindow::Estimate_Click);
    connect(removeButton, &QPushButton::clicked, this, &BudgetWindow::RemoveBudget_Click);
    connect(budgetTable, &QTableWidget::currentCellChanged, this, &BudgetWindow::EnableReassign);
    connect(reassignButton, &QPushButton::clicked, this, &BudgetWindow::ReassignBudget_Click);
    return page;
}

void BudgetWindow::ShowBudgets()
{
    filling_ = true;
    const Ledger& ledger = form_.ledger;
    rowItems_.assign(ledger.ItemList.begin(), ledger.ItemList.end());
    for (const ItemBudget& item : budgets_.items) {
        if (!ItemExists(ledger, item)) {
            rowItems_.push_back(item.item);
        }
    }
    closingDay->setChecked(budgets_.period == BudgetPeriodKind::ClosingDay);
    budgetTable->setRowCount(static_cast<int>(rowItems_.size()) + 1);
    bool anyByMonth = false;
    for (int row = 0; row < budgetTable->rowCount(); ++row) {
        const bool allMoney = row == static_cast<int>(rowItems_.size());
        const std::string name = allMoney ? std::string(AllMoneyWord) : rowItems_[static_cast<std::size_t>(row)];
        const bool missing = IsMissingRow(row);
        const Budget* budget = BudgetOfRow(row);
        const Budget none;
        const Budget& shown = budget != nullptr ? *budget : none;
        anyByMonth = anyByMonth || shown.byMonth;
        QTableWidgetItem* label
            = Cell(QString::fromStdString(name) + (missing ? QStringLiteral("（%1）").arg(Missing) : QString()), false);
        if (missing) {
            label->setForeground(palette().color(QPalette::Disabled, QPalette::Text));
            label->setToolTip(Missing);
        }
        budgetTable->setItem(row, ItemColumn, label);
        budgetTable->setItem(row, EveryMonthColumn, Cell(AmountCell(shown.everyMonth), usable_ && !shown.byMonth));
        QTableWidgetItem* check = Cell(QString(), false);
        check->setFlags(usable_ ? Qt::ItemIsEnabled | Qt::ItemIsUserCheckable : Qt::ItemIsUserCheckable);
        check->setCheckState(shown.byMonth ? Qt::Checked : Qt::Unchecked);
        budgetTable->setItem(row, ByMonthColumn, check);
        for (int m = 0; m < 12; ++m) {
            budgetTable->setItem(row, FirstMonthColumn + m,
                Cell(AmountCell(shown.months[static_cast<std::size_t>(m)]), usable_ && shown.byMonth));
        }
    }
    // The twelve open only for the rows that vary by month.
    for (int m = 0; m < 12; ++m) {
        budgetTable->setColumnHidden(FirstMonthColumn + m, !anyByMonth);
    }
    budgetTable->resizeColumnsToContents();
    closingDay->setEnabled(usable_);
    estimateButton->setEnabled(usable_);
    removeButton->setEnabled(usable_);
    reassignChoice->clear();
    for (const std::string& item : ItemsWithoutBudget(ledger, budgets_)) {
        reassignChoice->addItem(QString::fromStdString(item));
    }
    EnableReassign();
    filling_ = false;
}

bool BudgetWindow::IsMissingRow(int row) const
{
    const Ledger& ledger = form_.ledger;
    return row >= 0 && row < static_cast<int>(rowItems_.size())
        && std::ranges::find(ledger.ItemList, rowItems_[static_cast<std::size_t>(row)]) == ledger.ItemList.end();
}

void BudgetWindow::EnableReassign()
{
    const bool can = usable_ && IsMissingRow(budgetTable->currentRow()) && reassignChoice->count() > 0;
    reassignChoice->setEnabled(can);
    reassignButton->setEnabled(can);
}

Budget* BudgetWindow::BudgetOfRow(int row)
{
    if (row == static_cast<int>(rowItems_.size())) {
        return &budgets_.allMoney;
    }
    const std::string& name = rowItems_[static_cast<std::size_t>(row)];
    const auto found = std::ranges::find(budgets_.items, name, &ItemBudget::item);
    return found == budgets_.items.end() ? nullptr : &found->budget;
}

Budget& BudgetWindow::MakeBudgetOfRow(int row)
{
    if (Budget* budget = BudgetOfRow(row)) {
        return *budget;
    }
    budgets_.items.push_back({ rowItems_[static_cast<std::size_t>(row)], {} });
    return budgets_.items.back().budget;
}

void BudgetWindow::BudgetCellChanged(int row, int column)
{
    if (filling_ || column == ItemColumn) {
        return;
    }
    Budget& budget = MakeBudgetOfRow(row);
    QTableWidgetItem* cell = budgetTable->item(row, column);
    if (column == ByMonthColumn) {
        budget.byMonth = cell->checkState() == Qt::Checked;
        StoreBudgetsNow();
        return;
    }
    const auto amount = ParseAmount(cell->text());
    if (!amount) {
        ShowStoreFailure("予算は 0 以上の金額で入れてください。空にすると予算なしです。");
        return;
    }
    if (column == EveryMonthColumn) {
        budget.everyMonth = *amount;
    } else {
        budget.months[static_cast<std::size_t>(column - FirstMonthColumn)] = *amount;
    }
    StoreBudgetsNow();
}

void BudgetWindow::StoreBudgetsNow()
{
    // A budget emptied of every amount is gone, as if never set.
    std::erase_if(
        budgets_.items, [](const ItemBudget& item) { return !item.budget.everyMonth && !item.budget.byMonth; });
    if (auto stored = StoreBudgets(form_.ledger, budgets_); !stored) {
        ShowStoreFailure(stored.error());
        return;
    }
    Reload();
}

void BudgetWindow::RemoveBudget_Click()
{
    const int row = budgetTable->currentRow();
    if (row < 0) {
        return;
    }
    if (row == static_cast<int>(rowItems_.size())) {
        budgets_.allMoney = {};
    } else {
        std::erase_if(budgets_.items,
            [&](const ItemBudget& item) { return item.item == rowItems_[static_cast<std::size_t>(row)]; });
    }
    StoreBudgetsNow();
}

void BudgetWindow::ReassignBudget_Click()
{
    const int row = budgetTable->currentRow();
    if (!IsMissingRow(row) || reassignChoice->currentIndex() < 0) {
        return;
    }
    const std::string& gone = rowItems_[static_cast<std::size_t>(row)];
    const auto found = std::ranges::find(budgets_.items, gone, &ItemBudget::item);
    if (found == budgets_.items.end()) {
        return;
    }
    found->item = reassignChoice->currentText().toStdString();
    StoreBudgetsNow();
}

void BudgetWindow::Estimate_Click()
{
    const Ledger& ledger = form_.ledger;
    const QStringList names = OtherLedgers(form_.workFolder, ledger.LedgerName);
    const int lastYear = YearOfLedger(ledger, form_.clock.Year()) - 1;
    QString offered;
    for (const QString& name : names) {
        if (YearInName(name.toStdString()) == lastYear) {
            offered = name;
        }
    }
    if (names.isEmpty()) {
        ShowStoreFailure("見積もりに使える帳簿がフォルダにありません。");
        return;
    }
    const auto chosen = chooseOtherLedger(names, offered);
    if (!chosen) {
        return;
    }
    // The calendar and rows a load starts from, as the day book's own load has them.
    Ledger other;
    ShownDayModel start;
    SetStartValues(other, start);
    if (auto read = ReadLedger(other, form_.FolderPath(), chosen->toStdString()); !read) {
        ShowStoreFailure(read.error().message);
        return;
    }
    const Estimate estimate = EstimateFrom(ledger, other);
    QString figures;
    for (const ItemBudget& item : estimate.items) {
        figures += QStringLiteral("%1　%2\r\n").arg(QString::fromStdString(item.item), Amount(*item.budget.everyMonth));
    }
    if (estimate.allMoney) {
        figures += QStringLiteral("%1　%2\r\n").arg(QString::fromUtf8(AllMoneyWord), Amount(*estimate.allMoney));
    }
    const QString question
        = QStringLiteral("%1 から見積もった毎月の予算です。\r\n\r\n%2\r\nこの予算にしますか？").arg(*chosen, figures);
    if (form_.boxes.Show(this, question, QStringLiteral("去年から見積もる"), Buttons::YesNo, Icon::Question)
        != Answer::Yes) {
        return;
    }
    for (const ItemBudget& item : estimate.items) {
        const auto found = std::ranges::find(budgets_.items, item.item, &ItemBudget::item);
        Budget& budget
            = found == budgets_.items.end() ? budgets_.items.emplace_back(item.item, Budget {}).budget : found->budget;
        budget.everyMonth = item.budget.everyMonth;
        budget.byMonth = false;
    }
    if (estimate.allMoney) {
        budgets_.allMoney.everyMonth = estimate.allMoney;
        budgets_.allMoney.byMonth = false;
    }
    StoreBudgetsNow();
}
