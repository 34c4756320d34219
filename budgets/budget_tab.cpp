// The tab "予算": a row per item of the list, one per budget whose item is no
// longer there (greyed, until removed or given an item of the list that has
// no budget), and the all-money row.
#include "budget_tab.h"
#include "budget_json.h"
#include "estimate.h"
#include "form1.h"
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
    // The outer optional is empty for text that is refused, the inner one for no budget.
    // Normalizing first turns full-width digits and commas into plain ones, so １，２００ becomes 1200
    // once the commas are gone.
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
    // Fifteen digits keep large amounts out of exponent form, which the default six would give for
    // 1234567. The commas added here are taken out again by ParseAmount.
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

// Builds the widgets and connects them but leaves the table without rows; Show fills it from the
// sheet, which the tab edits in place and does not own.
BudgetTab::BudgetTab(Form1& form, BudgetSheet& sheet, const ChooseLedger& chooseOtherLedger)
    : form_(form)
    , sheet_(sheet)
    , chooseOtherLedger_(chooseOtherLedger)
{
    auto* layout = new QVBoxLayout(this);
    closingDay = new QCheckBox(QStringLiteral("〆日で区切る"), this);
    layout->addWidget(closingDay);
    budgetTable = new QTableWidget(0, FirstMonthColumn + 12, this);
    QStringList headers { QStringLiteral("項目"), QStringLiteral("毎月"), QStringLiteral("月ごとに変える") };
    for (int m = 1; m <= 12; ++m) {
        headers.push_back(QStringLiteral("%1月").arg(m));
    }
    budgetTable->setHorizontalHeaderLabels(headers);
    budgetTable->verticalHeader()->hide();
    layout->addWidget(budgetTable);
    auto* buttons = new QHBoxLayout;
    estimateButton = new QPushButton(QStringLiteral("去年から見積もる"), this);
    removeButton = new QPushButton(QStringLiteral("予算を消す"), this);
    reassignChoice = new QComboBox(this);
    reassignChoice->setAccessibleName(QStringLiteral("付け替える項目"));
    reassignButton = new QPushButton(QStringLiteral("この項目に付け替える"), this);
    buttons->addWidget(estimateButton);
    buttons->addWidget(removeButton);
    buttons->addStretch();
    buttons->addWidget(reassignChoice);
    buttons->addWidget(reassignButton);
    layout->addLayout(buttons);
    connect(closingDay, &QCheckBox::toggled, this, [this](bool on) {
        // Show sets the box itself, which can also fire toggled; without this test, filling the
        // tab would store the budgets.
        if (filling_) {
            return;
        }
        sheet_.budgets.period = on ? BudgetPeriodKind::ClosingDay : BudgetPeriodKind::Month;
        StoreBudgetsNow();
    });
    connect(budgetTable, &QTableWidget::cellChanged, this, &BudgetTab::BudgetCellChanged);
    connect(estimateButton, &QPushButton::clicked, this, &BudgetTab::Estimate_Click);
    connect(removeButton, &QPushButton::clicked, this, &BudgetTab::RemoveBudget_Click);
    connect(budgetTable, &QTableWidget::currentCellChanged, this, &BudgetTab::EnableReassign);
    connect(reassignButton, &QPushButton::clicked, this, &BudgetTab::ReassignBudget_Click);
}

// Rebuilds the tab from the sheet and the ledger's list. Rows follow rowItems, the ledger's items
// first and then the budgets whose item is gone, with all money on the row after the last. The
// other methods turn a row number back into a name through rowItems, so the two have to be filled
// together. filling_ stays set throughout, as setItem fires cellChanged.
void BudgetTab::Show()
{
    filling_ = true;
    const Ledger& ledger = form_.ledger;
    sheet_.rowItems.assign(ledger.ItemList.begin(), ledger.ItemList.end());
    for (const ItemBudget& item : sheet_.budgets.items) {
        if (!ItemExists(ledger, item)) {
            sheet_.rowItems.push_back(item.item);
        }
    }
    closingDay->setChecked(sheet_.budgets.period == BudgetPeriodKind::ClosingDay);
    budgetTable->setRowCount(static_cast<int>(sheet_.rowItems.size()) + 1);
    bool anyByMonth = false;
    for (int row = 0; row < budgetTable->rowCount(); ++row) {
        const bool allMoney = row == static_cast<int>(sheet_.rowItems.size());
        const std::string name = allMoney ? std::string(AllMoneyWord) : sheet_.rowItems[static_cast<std::size_t>(row)];
        const bool missing = IsMissingRow(row);
        const Budget* budget = BudgetOfRow(row);
        const Budget none;
        // An item without a budget is shown through an empty one, so that filling the table adds
        // nothing to the sheet.
        const Budget& shown = budget != nullptr ? *budget : none;
        anyByMonth = anyByMonth || shown.byMonth;
        QTableWidgetItem* label
            = Cell(QString::fromStdString(name) + (missing ? QStringLiteral("（%1）").arg(Missing) : QString()), false);
        if (missing) {
            label->setForeground(palette().color(QPalette::Disabled, QPalette::Text));
            label->setToolTip(Missing);
        }
        budgetTable->setItem(row, ItemColumn, label);
        // Either this cell or the twelve months can be edited, depending on byMonth; the other
        // side is read-only.
        budgetTable->setItem(
            row, EveryMonthColumn, Cell(AmountCell(shown.everyMonth), sheet_.usable && !shown.byMonth));
        QTableWidgetItem* check = Cell(QString(), false);
        check->setFlags(sheet_.usable ? Qt::ItemIsEnabled | Qt::ItemIsUserCheckable : Qt::ItemIsUserCheckable);
        check->setCheckState(shown.byMonth ? Qt::Checked : Qt::Unchecked);
        budgetTable->setItem(row, ByMonthColumn, check);
        for (int m = 0; m < 12; ++m) {
            budgetTable->setItem(row, FirstMonthColumn + m,
                Cell(AmountCell(shown.months[static_cast<std::size_t>(m)]), sheet_.usable && shown.byMonth));
        }
    }
    // The twelve open only for the rows that vary by month.
    for (int m = 0; m < 12; ++m) {
        budgetTable->setColumnHidden(FirstMonthColumn + m, !anyByMonth);
    }
    budgetTable->resizeColumnsToContents();
    closingDay->setEnabled(sheet_.usable);
    estimateButton->setEnabled(sheet_.usable);
    removeButton->setEnabled(sheet_.usable);
    reassignChoice->clear();
    for (const std::string& item : ItemsWithoutBudget(ledger, sheet_.budgets)) {
        reassignChoice->addItem(QString::fromStdString(item));
    }
    // Comes after the choices are refilled, because it looks at how many there are.
    EnableReassign();
    filling_ = false;
}

// False for the all-money row, whose number equals rowItems.size(), and for -1, the table's row
// when none is current.
bool BudgetTab::IsMissingRow(int row) const
{
    const Ledger& ledger = form_.ledger;
    return row >= 0 && row < static_cast<int>(sheet_.rowItems.size())
        && std::ranges::find(ledger.ItemList, sheet_.rowItems[static_cast<std::size_t>(row)]) == ledger.ItemList.end();
}

void BudgetTab::EnableReassign()
{
    const bool can = sheet_.usable && IsMissingRow(budgetTable->currentRow()) && reassignChoice->count() > 0;
    reassignChoice->setEnabled(can);
    reassignButton->setEnabled(can);
}

// For an item, the pointer leads into sheet_.budgets.items and holds only until a budget is added
// or erased there. Null means the item has no budget yet.
Budget* BudgetTab::BudgetOfRow(int row)
{
    if (row == static_cast<int>(sheet_.rowItems.size())) {
        return &sheet_.budgets.allMoney;
    }
    const std::string& name = sheet_.rowItems[static_cast<std::size_t>(row)];
    const auto found = std::ranges::find(sheet_.budgets.items, name, &ItemBudget::item);
    return found == sheet_.budgets.items.end() ? nullptr : &found->budget;
}

// Adds an empty budget when the row has none; if it stays empty, StoreBudgetsNow drops it. The
// reference is to be used before the list changes again.
Budget& BudgetTab::MakeBudgetOfRow(int row)
{
    if (Budget* budget = BudgetOfRow(row)) {
        return *budget;
    }
    sheet_.budgets.items.push_back({ sheet_.rowItems[static_cast<std::size_t>(row)], {} });
    return sheet_.budgets.items.back().budget;
}

void BudgetTab::BudgetCellChanged(int row, int column)
{
    if (filling_ || column == ItemColumn) {
        return;
    }
    Budget& budget = MakeBudgetOfRow(row);
    QTableWidgetItem* cell = budgetTable->item(row, column);
    if (column == ByMonthColumn) {
        // Only the flag changes, so the monthly amount is still there when the box is unticked. A
        // row without one loses its budget then, typed months included, as StoreBudgetsNow erases
        // it.
        budget.byMonth = cell->checkState() == Qt::Checked;
        StoreBudgetsNow();
        return;
    }
    const auto amount = ParseAmount(cell->text());
    if (!amount) {
        emit refused("予算は 0 以上の金額で入れてください。空にすると予算なしです。");
        return;
    }
    if (column == EveryMonthColumn) {
        budget.everyMonth = *amount;
    } else {
        budget.months[static_cast<std::size_t>(column - FirstMonthColumn)] = *amount;
    }
    StoreBudgetsNow();
}

// Each edit of the tab ends here. A row just ticked for months is kept by byMonth alone, before
// its first amount is typed. The edit stays in the sheet even if storing fails; then refused
// carries the reason and stored is not emitted.
void BudgetTab::StoreBudgetsNow()
{
    // A budget emptied of every amount is gone, as if never set.
    std::erase_if(
        sheet_.budgets.items, [](const ItemBudget& item) { return !item.budget.everyMonth && !item.budget.byMonth; });
    if (auto stored = StoreBudgets(form_.ledger, sheet_.budgets); !stored) {
        emit refused(stored.error());
        return;
    }
    emit stored();
}

void BudgetTab::RemoveBudget_Click()
{
    const int row = budgetTable->currentRow();
    if (row < 0) {
        return;
    }
    if (row == static_cast<int>(sheet_.rowItems.size())) {
        sheet_.budgets.allMoney = {};
    } else {
        // For an item of the ledger the row stays, with empty cells, at the next Show. For a
        // missing item the row goes too, as the budget was all that held it.
        std::erase_if(sheet_.budgets.items,
            [&](const ItemBudget& item) { return item.item == sheet_.rowItems[static_cast<std::size_t>(row)]; });
    }
    StoreBudgetsNow();
}

// Moves a budget to another item by renaming it in place, so its amounts stay. The choices come
// from ItemsWithoutBudget, which keeps an item from getting two budgets.
void BudgetTab::ReassignBudget_Click()
{
    const int row = budgetTable->currentRow();
    if (!IsMissingRow(row) || reassignChoice->currentIndex() < 0) {
        return;
    }
    const std::string& gone = sheet_.rowItems[static_cast<std::size_t>(row)];
    const auto found = std::ranges::find(sheet_.budgets.items, gone, &ItemBudget::item);
    if (found == sheet_.budgets.items.end()) {
        return;
    }
    found->item = reassignChoice->currentText().toStdString();
    StoreBudgetsNow();
}

// Reads another ledger of the folder, works out monthly budgets from it and shows them as a
// question. The sheet is untouched until the answer is Yes, so each return before that leaves the
// budgets as they were.
void BudgetTab::Estimate_Click()
{
    const Ledger& ledger = form_.ledger;
    const QStringList names = OtherLedgers(form_.workFolder, ledger.LedgerName);
    // A ledger for 2026 is offered the one whose name gives 2025. If several names do, the last in
    // name order is offered.
    const int lastYear = YearOfLedger(ledger, form_.clock.Year()) - 1;
    QString offered;
    for (const QString& name : names) {
        if (YearInName(name.toStdString()) == lastYear) {
            offered = name;
        }
    }
    if (names.isEmpty()) {
        emit refused("見積もりに使える帳簿がフォルダにありません。");
        return;
    }
    const auto chosen = chooseOtherLedger_(names, offered);
    if (!chosen) {
        return;
    }
    // The calendar and rows a load starts from, as the day book's own load has them.
    Ledger other;
    ShownDayModel start;
    SetStartValues(other, start);
    // Read into a ledger of its own, so the open one keeps its entries whether or not this
    // succeeds.
    if (auto read = ReadLedger(other, form_.FolderPath(), chosen->toStdString()); !read) {
        emit refused(read.error().message);
        return;
    }
    const Estimate estimate = EstimateFrom(ledger, other);
    QString figures;
    for (const ItemBudget& item : estimate.items) {
        // Relies on EstimateFrom giving each item it returns an everyMonth amount; an empty one
        // must not be dereferenced.
        figures += QStringLiteral("%1　%2\r\n")
                       .arg(QString::fromStdString(item.item), BudgetAmount(form_.ledger, *item.budget.everyMonth));
    }
    if (estimate.allMoney) {
        figures += QStringLiteral("%1　%2\r\n")
                       .arg(QString::fromUtf8(AllMoneyWord), BudgetAmount(form_.ledger, *estimate.allMoney));
    }
    const QString question
        = QStringLiteral("%1 から見積もった毎月の予算です。\r\n\r\n%2\r\nこの予算にしますか？").arg(*chosen, figures);
    if (form_.boxes.Show(window(), question, QStringLiteral("去年から見積もる"), Buttons::YesNo, Icon::Question)
        != Answer::Yes) {
        return;
    }
    // Items the estimate does not name keep their budgets. byMonth is cleared because Budget::Of
    // would otherwise go on using the months instead of the new amount.
    for (const ItemBudget& item : estimate.items) {
        const auto found = std::ranges::find(sheet_.budgets.items, item.item, &ItemBudget::item);
        Budget& budget = found == sheet_.budgets.items.end()
            ? sheet_.budgets.items.emplace_back(item.item, Budget {}).budget
            : found->budget;
        budget.everyMonth = item.budget.everyMonth;
        budget.byMonth = false;
    }
    if (estimate.allMoney) {
        sheet_.budgets.allMoney.everyMonth = estimate.allMoney;
        sheet_.budgets.allMoney.byMonth = false;
    }
    StoreBudgetsNow();
}
