/*
 * Edits a ledger's fixed costs through a working copy, data_. Reload fills the copy from the
 * ledger, ShowCosts lists it and ShowChosen puts the selected row into the form. Add_Click and
 * Change_Click go back through CostOfForm, which either builds a whole cost or gives the reason it
 * cannot; they and Remove_Click then alter data_ and call Store, which writes all of it and
 * reloads. Rows of the table and indexes into data_.templates are the same numbers, which holds
 * only as long as the list is rebuilt after a change.
 */
#include "fixed_cost_window.h"

#include "settle.h"
#include "side_members.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>
#include <cmath>

namespace {

const char* const WindowTitle = "固定費";

// Sunday is 0, as the combo box index goes into rule.weekday unchanged and RuleText looks it up in
// this list again.
const QStringList WeekdayNames { QStringLiteral("日曜日"), QStringLiteral("月曜日"), QStringLiteral("火曜日"),
    QStringLiteral("水曜日"), QStringLiteral("木曜日"), QStringLiteral("金曜日"), QStringLiteral("土曜日") };

QDate DateOf(std::chrono::year_month_day date)
{
    return QDate(static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
        static_cast<int>(static_cast<unsigned>(date.day())));
}

std::chrono::year_month_day DayOf(const QDate& date)
{
    return { std::chrono::year { date.year() }, std::chrono::month { static_cast<unsigned>(date.month()) },
        std::chrono::day { static_cast<unsigned>(date.day()) } };
}

// Whole amounts lose their decimals, others get two: 1200.0 gives "1200", while 99.5 is 0.5 away
// from its rounded 100 and gives "99.50". The tolerance catches amounts that miss a whole number
// only by floating-point error.
QString AmountText(double amount)
{
    const double whole = std::round(amount);
    return std::abs(amount - whole) < 1e-6 ? QString::number(static_cast<long long>(whole))
                                           : QString::number(amount, 'f', 2);
}

// A value set outside the range is clamped to it, so neither typing nor ShowChosen can put a day
// of 40 into a box of 1 to 31.
QSpinBox* SpinBox(int low, int high, QWidget* parent)
{
    auto* box = new QSpinBox(parent);
    box->setRange(low, high);
    return box;
}

} // namespace

FixedCostWindow::FixedCostWindow(Form1& form)
    : QWidget(&form, Qt::Window)
    , form_(form)
{
    setWindowTitle(QString::fromUtf8(WindowTitle));
    setObjectName(QStringLiteral("fixedCostWindow"));
    auto* layout = new QVBoxLayout(this);
    problem = new QLabel(this);
    problem->setWordWrap(true);
    problem->hide();
    layout->addWidget(problem);
    table = new QTableWidget(0, 7, this);
    table->setHorizontalHeaderLabels({ QStringLiteral("名前"), QStringLiteral("項目"), QStringLiteral("金額"),
        QStringLiteral("種類"), QStringLiteral("日"), QStringLiteral("休日"), QStringLiteral("期間") });
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(table, 1);
    layout->addWidget(createForm());
    connect(table, &QTableWidget::currentCellChanged, this, &FixedCostWindow::ShowChosen);
    resize(760, 520);
    // The form has to exist before Reload, which fills its item list and switches its buttons.
    Reload();
}

QWidget* FixedCostWindow::createForm()
{
    auto* box = new QWidget(this);
    auto* grid = new QFormLayout(box);
    item = new QComboBox(box);
    name = new QLineEdit(box);
    amount = new QLineEdit(box);
    kind = new QComboBox(box);
    kind->addItems({ QStringLiteral("固定"), QStringLiteral("変動") });
    rule = new QComboBox(box);
    rule->addItems({ QStringLiteral("毎月の日"), QStringLiteral("月の最後の日"), QStringLiteral("第n曜日"),
        QStringLiteral("何か月ごと"), QStringLiteral("毎年") });
    day = SpinBox(1, 31, box);
    month = SpinBox(1, 12, box);
    interval = SpinBox(1, 12, box);
    nth = SpinBox(1, 5, box);
    weekday = new QComboBox(box);
    weekday->addItems(WeekdayNames);
    shift = new QComboBox(box);
    shift->addItems({ QStringLiteral("そのまま"), QStringLiteral("前の平日"), QStringLiteral("後の平日") });
    const int year = YearOfLedger(form_.ledger, form_.clock.Year());
    start = new QDateEdit(QDate(year, 1, 1), box);
    start->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
    endKind = new QComboBox(box);
    endKind->addItems({ QStringLiteral("終わりなし"), QStringLiteral("日付まで"), QStringLiteral("回数") });
    endDate = new QDateEdit(QDate(year, 12, 31), box);
    endDate->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
    endCount = SpinBox(1, 999, box);

    grid->addRow(QStringLiteral("項目"), item);
    grid->addRow(QStringLiteral("名前"), name);
    grid->addRow(QStringLiteral("金額"), amount);
    grid->addRow(QStringLiteral("種類"), kind);
    auto* when = new QHBoxLayout;
    when->addWidget(rule);
    for (auto [label, widget] : std::initializer_list<std::pair<const char*, QWidget*>> {
             { "月", month }, { "日", day }, { "か月ごと", interval }, { "第", nth }, { "", weekday } }) {
        // The weekday follows the number of "第" directly, so its label is empty and no QLabel is
        // made for it.
        if (*label != '\0') {
            auto* text = new QLabel(QString::fromUtf8(label), box);
            text->setBuddy(widget);
            when->addWidget(text);
        }
        when->addWidget(widget);
    }
    grid->addRow(QStringLiteral("決まり"), when);
    grid->addRow(QStringLiteral("土日・祝日"), shift);
    auto* period = new QHBoxLayout;
    period->addWidget(start);
    period->addWidget(endKind);
    period->addWidget(endDate);
    period->addWidget(endCount);
    grid->addRow(QStringLiteral("始め・終わり"), period);
    auto* buttons = new QHBoxLayout;
    addButton = new QPushButton(QStringLiteral("追加"), box);
    changeButton = new QPushButton(QStringLiteral("変更"), box);
    removeButton = new QPushButton(QStringLiteral("削除"), box);
    for (QPushButton* button : { addButton, changeButton, removeButton }) {
        buttons->addWidget(button);
    }
    buttons->addStretch();
    grid->addRow(buttons);
    connect(addButton, &QPushButton::clicked, this, &FixedCostWindow::Add_Click);
    connect(changeButton, &QPushButton::clicked, this, &FixedCostWindow::Change_Click);
    connect(removeButton, &QPushButton::clicked, this, &FixedCostWindow::Remove_Click);
    connect(rule, &QComboBox::currentIndexChanged, this, &FixedCostWindow::FollowRule);
    connect(endKind, &QComboBox::currentIndexChanged, this, &FixedCostWindow::FollowRule);
    // Filling the boxes above did not reach this slot, as it was not connected yet, so the enabled
    // state is brought in line by hand.
    FollowRule();
    return box;
}

// Enables just the boxes the chosen rule and end read: a yearly rule takes month and day,
// EveryNMonths interval and day, NthWeekday nth and weekday, LastDay none. ShowChosen reaches it
// too, through the index changes it makes.
void FixedCostWindow::FollowRule()
{
    const auto chosen = static_cast<RuleKind>(rule->currentIndex());
    day->setEnabled(chosen == RuleKind::MonthlyOnDay || chosen == RuleKind::EveryNMonths || chosen == RuleKind::Yearly);
    month->setEnabled(chosen == RuleKind::Yearly);
    interval->setEnabled(chosen == RuleKind::EveryNMonths);
    nth->setEnabled(chosen == RuleKind::NthWeekday);
    weekday->setEnabled(chosen == RuleKind::NthWeekday);
    endDate->setEnabled(endKind->currentIndex() == 1);
    endCount->setEnabled(endKind->currentIndex() == 2);
}

// Discards the working copy for what the ledger holds. If the costs cannot be read, the list is
// empty and the buttons are off, because storing then would replace the unreadable costs with that
// empty list.
void FixedCostWindow::Reload()
{
    const auto data = StoredFixedCosts(form_.ledger);
    usable_ = data.has_value();
    data_ = data ? *data : FixedCostData {};
    problem->setVisible(!usable_);
    problem->setText(data ? QString() : QString::fromStdString(data.error()));
    item->clear();
    for (const std::string& itemName : form_.ledger.ItemList) {
        item->addItem(QString::fromStdString(itemName));
    }
    for (QWidget* widget : std::initializer_list<QWidget*> { addButton, changeButton, removeButton }) {
        widget->setEnabled(usable_);
    }
    ShowCosts();
}

void FixedCostWindow::ShowCosts()
{
    // Shrinking the table can move the current cell and so call ShowChosen, which is why data_
    // must already be the new copy here.
    table->setRowCount(static_cast<int>(data_.templates.size()));
    for (int row = 0; row < table->rowCount(); ++row) {
        const FixedCost& cost = data_.templates[static_cast<std::size_t>(row)];
        const QStringList texts { QString::fromStdString(cost.name), QString::fromStdString(cost.item),
            AmountText(cost.amount), cost.kind == CostKind::Fixed ? QStringLiteral("固定") : QStringLiteral("変動"),
            RuleText(cost.rule), ShiftText(cost.shift), PeriodText(cost) };
        for (int column = 0; column < texts.size(); ++column) {
            table->setItem(row, column, new QTableWidgetItem(texts[column]));
        }
    }
    table->resizeColumnsToContents();
}

// Loads the form from the selected row. With no current cell the row is -1, and the form keeps
// what it shows.
void FixedCostWindow::ShowChosen()
{
    const int row = table->currentRow();
    if (row < 0 || row >= static_cast<int>(data_.templates.size())) {
        return;
    }
    const FixedCost& cost = data_.templates[static_cast<std::size_t>(row)];
    const int itemIndex = item->findText(QString::fromStdString(cost.item));
    if (itemIndex < 0) {
        // An item the list no longer has stays shown, so that the cost can be moved to another.
        item->addItem(QString::fromStdString(cost.item));
    }
    item->setCurrentText(QString::fromStdString(cost.item));
    name->setText(QString::fromStdString(cost.name));
    amount->setText(AmountText(cost.amount));
    kind->setCurrentIndex(cost.kind == CostKind::Fixed ? 0 : 1);
    rule->setCurrentIndex(static_cast<int>(cost.rule.kind));
    day->setValue(cost.rule.day);
    month->setValue(cost.rule.month);
    interval->setValue(cost.rule.interval);
    nth->setValue(cost.rule.nth);
    weekday->setCurrentIndex(cost.rule.weekday);
    shift->setCurrentIndex(static_cast<int>(cost.shift));
    start->setDate(DateOf(cost.start));
    // The number of the variant's alternative doubles as the combo index, so the alternatives have
    // to stand in the order no end, date, count. The widget of an alternative not held keeps its
    // former value.
    endKind->setCurrentIndex(static_cast<int>(cost.end.index()));
    if (const auto* date = std::get_if<std::chrono::year_month_day>(&cost.end)) {
        endDate->setDate(DateOf(*date));
    } else if (const int* count = std::get_if<int>(&cost.end)) {
        endCount->setValue(*count);
    }
}

std::expected<FixedCost, QString> FixedCostWindow::CostOfForm(int skipping) const
{
    FixedCost cost;
    // Trimming comes first, so a name of blanks counts as empty and " 家賃" equals "家賃" in the
    // comparison below.
    cost.name = name->text().trimmed().toStdString();
    if (cost.name.empty()) {
        return std::unexpected(QStringLiteral("名前を入れてください。"));
    }
    for (std::size_t i = 0; i < data_.templates.size(); ++i) {
        // The record of what was confirmed tells the costs apart by name.
        if (static_cast<int>(i) != skipping && data_.templates[i].name == cost.name) {
            return std::unexpected(QStringLiteral("「%1」という固定費はもうあります。").arg(name->text().trimmed()));
        }
    }
    cost.item = item->currentText().toStdString();
    if (cost.item.empty()) {
        return std::unexpected(QStringLiteral("項目を選んでください。"));
    }
    bool number = false;
    cost.amount = amount->text().trimmed().toDouble(&number);
    if (!number || !std::isfinite(cost.amount) || cost.amount < 0) {
        return std::unexpected(QStringLiteral("金額は 0 以上の数で入れてください。"));
    }
    cost.kind = kind->currentIndex() == 0 ? CostKind::Fixed : CostKind::Variable;
    // Fields the rule does not use are stored as well, since a disabled box keeps its value: a
    // LastDay rule still carries whatever day the box shows.
    cost.rule = { static_cast<RuleKind>(rule->currentIndex()), day->value(), month->value(), interval->value(),
        nth->value(), weekday->currentIndex() };
    cost.shift = static_cast<HolidayShift>(shift->currentIndex());
    cost.start = DayOf(start->date());
    // With index 0 cost.end keeps its default. The end day may equal the start, which leaves a
    // period of one day.
    if (endKind->currentIndex() == 1) {
        if (endDate->date() < start->date()) {
            return std::unexpected(QStringLiteral("終わりの日が始めの日より前です。"));
        }
        cost.end = DayOf(endDate->date());
    } else if (endKind->currentIndex() == 2) {
        cost.end = endCount->value();
    }
    return cost;
}

void FixedCostWindow::Add_Click()
{
    if (data_.templates.size() >= MaxFixedCosts) {
        problem->setText(QStringLiteral("固定費は %1 件までです。").arg(MaxFixedCosts));
        problem->show();
        return;
    }
    // -1 matches no row, so the name is compared with every stored cost.
    const auto cost = CostOfForm(-1);
    if (!cost) {
        problem->setText(cost.error());
        problem->show();
        return;
    }
    data_.templates.push_back(*cost);
    Store();
    // The size is read after Store has reloaded data_, so it is that of the list now shown; if the
    // list is empty, the row is -1 and no cell becomes current.
    table->setCurrentCell(static_cast<int>(data_.templates.size()) - 1, 0);
}

void FixedCostWindow::Change_Click()
{
    const int row = table->currentRow();
    if (row < 0 || row >= static_cast<int>(data_.templates.size())) {
        return;
    }
    const auto cost = CostOfForm(row);
    if (!cost) {
        problem->setText(cost.error());
        problem->show();
        return;
    }
    FixedCost& changed = data_.templates[static_cast<std::size_t>(row)];
    // The record names the cost: a renamed cost keeps what was confirmed or
    // skipped of it, so that nothing settled is offered again.
    for (SettledOccurrence& settled : data_.settled) {
        if (settled.name == changed.name) {
            settled.name = cost->name;
        }
    }
    changed = *cost;
    Store();
    table->setCurrentCell(row, 0);
}

void FixedCostWindow::Remove_Click()
{
    const int row = table->currentRow();
    if (row < 0 || row >= static_cast<int>(data_.templates.size())) {
        return;
    }
    data_.templates.erase(data_.templates.begin() + row);
    Store();
}

// Writes the templates and the settled record together, as one member holds both. After a failure
// the reload replaces data_ with what the ledger has, so the list does not go on showing a change
// that was not stored.
void FixedCostWindow::Store()
{
    const auto stored = StoreSideMember(form_.ledger, FixedCostsMember, EncodeFixedCosts(data_));
    if (!stored) {
        form_.boxes.Show(this, QString::fromStdString(stored.error()), QString::fromUtf8(WindowTitle), Buttons::Ok,
            Icon::Exclamation);
    }
    Reload();
}

// Each branch prints just the fields its rule uses; nth 2 with weekday 5 becomes "毎月第2金曜日".
QString FixedCostWindow::RuleText(const CostRule& rule)
{
    switch (rule.kind) {
    case RuleKind::MonthlyOnDay:
        return QStringLiteral("毎月%1日").arg(rule.day);
    case RuleKind::LastDay:
        return QStringLiteral("毎月末日");
    case RuleKind::NthWeekday:
        // value() gives an empty text for an index outside the list, where operator[] would not be
        // allowed.
        return QStringLiteral("毎月第%1%2").arg(rule.nth).arg(WeekdayNames.value(rule.weekday));
    case RuleKind::EveryNMonths:
        return QStringLiteral("%1か月ごと%2日").arg(rule.interval).arg(rule.day);
    case RuleKind::Yearly:
        return QStringLiteral("毎年%1月%2日").arg(rule.month).arg(rule.day);
    }
    return {};
}

QString FixedCostWindow::ShiftText(HolidayShift shift)
{
    switch (shift) {
    case HolidayShift::None:
        return QStringLiteral("そのまま");
    case HolidayShift::WorkingDayBefore:
        return QStringLiteral("前の平日");
    case HolidayShift::WorkingDayAfter:
        return QStringLiteral("後の平日");
    }
    return {};
}

// Words the period by the end it has: a count of 12 puts "から12回" after the start, a date gives
// both days, and no end gives the start alone.
QString FixedCostWindow::PeriodText(const FixedCost& cost)
{
    const QString from = DateOf(cost.start).toString(QStringLiteral("yyyy/MM/dd"));
    if (const auto* date = std::get_if<std::chrono::year_month_day>(&cost.end)) {
        return QStringLiteral("%1〜%2").arg(from, DateOf(*date).toString(QStringLiteral("yyyy/MM/dd")));
    }
    if (const int* count = std::get_if<int>(&cost.end)) {
        return QStringLiteral("%1から%2回").arg(from).arg(*count);
    }
    return QStringLiteral("%1から").arg(from);
}
