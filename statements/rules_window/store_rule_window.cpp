/*
 * Shows the ledger's store rules in a table, with a form below it for the chosen rule. The table's
 * rows and rules_ run in the same order, so a row number is also an index into rules_. Each button
 * copies rules_, changes the copy and gives it to Store, the one place here that writes to the
 * ledger; a refused change therefore leaves rules_ and the table as they were. After a successful
 * store, the rules are read back from the ledger and shown again.
 */
#include "store_rule_window.h"

#include "import_record.h"
#include "ledger.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

namespace {

const QString WindowTitle = QStringLiteral("明細の振り分け");

QString MatchText(RuleMatch match)
{
    return match == RuleMatch::Pattern ? QStringLiteral("正規表現") : QStringLiteral("含む");
}

// The flags leave out editing: a rule changes through the form, where it is checked before it is
// stored.
QTableWidgetItem* Cell(const QString& text)
{
    auto* cell = new QTableWidgetItem(text);
    cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return cell;
}

} // namespace

StoreRuleWindow::StoreRuleWindow(Form1& form)
    : QWidget(&form, Qt::Window)
    , form_(form)
{
    setWindowTitle(WindowTitle);
    // Closing deletes the window, so an owner needs a pointer that notices, such as QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    table = new QTableWidget(0, 3);
    table->setHorizontalHeaderLabels({ QStringLiteral("照合"), QStringLiteral("店名の条件"), QStringLiteral("項目") });
    table->verticalHeader()->hide();
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->horizontalHeader()->setSectionResizeMode(TextColumn, QHeaderView::Stretch);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table);
    layout->addWidget(createForm());
    layout->addWidget(createButtons());
    resize(560, 420);
    connect(table, &QTableWidget::currentCellChanged, this, &StoreRuleWindow::ShowChosen);
    // Comes last, as it fills the item box and the table made above.
    Reload();
}

QWidget* StoreRuleWindow::createForm()
{
    auto* panel = new QWidget;
    auto* fields = new QFormLayout(panel);
    match = new QComboBox;
    // Index 0 is Contains and 1 is Pattern; ShowChosen and FormRule rely on this order.
    match->addItems({ MatchText(RuleMatch::Contains), MatchText(RuleMatch::Pattern) });
    text = new QLineEdit;
    item = new QComboBox;
    fields->addRow(QStringLiteral("照合"), match);
    fields->addRow(QStringLiteral("店名の条件"), text);
    fields->addRow(QStringLiteral("項目"), item);
    return panel;
}

QWidget* StoreRuleWindow::createButtons()
{
    auto* panel = new QWidget;
    auto* buttons = new QHBoxLayout(panel);
    addButton = new QPushButton(QStringLiteral("追加"));
    changeButton = new QPushButton(QStringLiteral("変更"));
    removeButton = new QPushButton(QStringLiteral("削除"));
    upButton = new QPushButton(QStringLiteral("上へ"));
    downButton = new QPushButton(QStringLiteral("下へ"));
    for (QPushButton* button : { addButton, changeButton, removeButton, upButton, downButton }) {
        buttons->addWidget(button);
    }
    // Sets the space after the third button, parting add, change and remove from the two that move
    // a rule.
    buttons->insertStretch(3);
    connect(addButton, &QPushButton::clicked, this, &StoreRuleWindow::Add_Click);
    connect(changeButton, &QPushButton::clicked, this, &StoreRuleWindow::Change_Click);
    connect(removeButton, &QPushButton::clicked, this, &StoreRuleWindow::Remove_Click);
    connect(upButton, &QPushButton::clicked, this, &StoreRuleWindow::Up_Click);
    connect(downButton, &QPushButton::clicked, this, &StoreRuleWindow::Down_Click);
    return panel;
}

// Runs when the ledger changes as well as at the start, so the item list is rebuilt and the user's
// choice is found again by its text, not by its place.
void StoreRuleWindow::Reload()
{
    rules_ = StoreRulesOf(form_.ledger);
    const QString chosenItem = item->currentText();
    item->clear();
    for (int code = 1; code <= form_.shown.LastItemIndex + 1; ++code) {
        // Codes without a name are passed over, so an index in the box is not an item code.
        if (const std::string name = ItemNameOf(form_.ledger, code); !name.empty()) {
            item->addItem(QString::fromStdString(name));
        }
    }
    // When the item is gone, findText gives -1 and nothing is chosen; storing the form then fails
    // with the message asking for an item.
    item->setCurrentIndex(item->findText(chosenItem));
    ShowRules();
}

void StoreRuleWindow::ShowRules()
{
    // Silences currentCellChanged while the table is refilled; otherwise ShowChosen would
    // overwrite what the user is typing in the form.
    const QSignalBlocker quiet(table);
    // Read before the row count changes, since removing rows can move the current cell.
    const int chosen = table->currentRow();
    table->setRowCount(static_cast<int>(rules_.size()));
    for (int row = 0; row < table->rowCount(); ++row) {
        const StoreRule& rule = rules_[static_cast<std::size_t>(row)];
        table->setItem(row, MatchColumn, Cell(MatchText(rule.match)));
        table->setItem(row, TextColumn, Cell(QString::fromStdString(rule.text)));
        table->setItem(row, ItemColumn, Cell(QString::fromStdString(rule.item)));
    }
    // Keeps the choice within the table: row 4 becomes row 2 when three rules remain, and -1, no
    // choice, when none do.
    table->setCurrentCell(std::min(chosen, table->rowCount() - 1), MatchColumn);
}

void StoreRuleWindow::ShowChosen()
{
    const int row = ChosenRow();
    if (row < 0) {
        return;
    }
    const StoreRule& rule = rules_[static_cast<std::size_t>(row)];
    match->setCurrentIndex(rule.match == RuleMatch::Pattern ? 1 : 0);
    text->setText(QString::fromStdString(rule.text));
    // A rule whose item the ledger no longer names leaves the box without a choice.
    item->setCurrentIndex(item->findText(QString::fromStdString(rule.item)));
}

StoreRule StoreRuleWindow::FormRule() const
{
    return { match->currentIndex() == 1 ? RuleMatch::Pattern : RuleMatch::Contains, text->text().toStdString(),
        item->currentText().toStdString() };
}

// Gives -1 when no row is chosen. The check against rules_ also guards the callers, which use the
// result as an index.
int StoreRuleWindow::ChosenRow() const
{
    const int row = table->currentRow();
    return row >= 0 && row < static_cast<int>(rules_.size()) ? row : -1;
}

// Returns false after showing the reason when the rules are refused. The row at is the one to
// choose afterwards, and -1 chooses none.
bool StoreRuleWindow::Store(const std::vector<StoreRule>& rules, int at)
{
    if (const auto stored = StoreStoreRules(form_.ledger, rules); !stored) {
        form_.boxes.Show(this, QString::fromStdString(stored.error()), WindowTitle, Buttons::Ok, Icon::Exclamation);
        return false;
    }
    rules_ = StoreRulesOf(form_.ledger);
    ShowRules();
    // The table's signals are active again here, so moving to another row also fills the form
    // through ShowChosen.
    table->setCurrentCell(at, MatchColumn);
    return true;
}

void StoreRuleWindow::Add_Click()
{
    std::vector<StoreRule> rules = rules_;
    rules.push_back(FormRule());
    // The new rule goes last, so with four rules after the addition, row 3 is chosen.
    Store(rules, static_cast<int>(rules.size()) - 1);
}

void StoreRuleWindow::Change_Click()
{
    const int row = ChosenRow();
    if (row < 0) {
        return;
    }
    std::vector<StoreRule> rules = rules_;
    rules[static_cast<std::size_t>(row)] = FormRule();
    Store(rules, row);
}

void StoreRuleWindow::Remove_Click()
{
    const int row = ChosenRow();
    if (row < 0) {
        return;
    }
    std::vector<StoreRule> rules = rules_;
    rules.erase(rules.begin() + row);
    // Chooses the rule that moved up into the gap, or the new last one: removing row 2 of three
    // gives 1, and removing the only rule gives -1.
    Store(rules, std::min(row, static_cast<int>(rules.size()) - 1));
}

void StoreRuleWindow::Up_Click()
{
    Move(-1);
}

void StoreRuleWindow::Down_Click()
{
    Move(1);
}

// Swaps the chosen rule with its neighbour, -1 for up and 1 for down, and keeps it chosen at its
// new place.
void StoreRuleWindow::Move(int by)
{
    const int row = ChosenRow();
    const int to = row + by;
    // Row is tested as well as to: with nothing chosen, moving down gives -1 + 1 = 0, which would
    // pass as a target. At either end of the list the button does nothing.
    if (row < 0 || to < 0 || to >= static_cast<int>(rules_.size())) {
        return;
    }
    std::vector<StoreRule> rules = rules_;
    std::swap(rules[static_cast<std::size_t>(row)], rules[static_cast<std::size_t>(to)]);
    Store(rules, to);
}
