// The tab "今月の残り": for one period, per item and for all money, the
// budget, what was used, the fixed costs still to come, what is left after
// them and how much that leaves a day, with a bar of how much is used.
#include "left_tab.h"
#include "form1.h"
#include "goal_sentence.h"
#include "offers.h"
#include "settle.h"
#include "side_members.h"
#include "usage_bar.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>
#include <algorithm>

namespace {

QTableWidgetItem* Shown(const QString& text)
{
    auto* cell = new QTableWidgetItem(text);
    cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return cell;
}

double UsedFraction(const LeftLine& line)
{
    // Without a budget the bar only tells that something was used.
    if (!line.budget) {
        return line.used > 0 ? 1 : 0;
    }
    // A budget of 0 or less cannot be a divisor, so any use counts as full. Otherwise the share is
    // not capped: 300 used of 1200 gives 0.25, and 1500 of 1000 gives 1.5.
    return *line.budget <= 0 ? (line.used > 0 ? 1 : 0) : line.used / *line.budget;
}

// What the fixed costs not yet confirmed bring in the period's days, per item.
std::map<std::string, double> PlannedIn(const Ledger& ledger, const std::vector<DayRange>& days, int year)
{
    const auto data = StoredFixedCosts(ledger);
    // Fixed costs that cannot be read count as none planned, so the table still appears. An empty
    // day list has to stop here because front and back below need an element.
    if (!data || days.empty()) {
        return {};
    }
    const auto date = [year](int month, int day) {
        return std::chrono::year_month_day { std::chrono::year { year },
            std::chrono::month { static_cast<unsigned>(month) }, std::chrono::day { static_cast<unsigned>(day) } };
    };
    // A period may consist of several ranges; the first day of the first and the last day of the
    // last bound it, so the ranges must be in date order.
    return PlannedByItem(data->templates, data->settled, year, ledger.LeapYear != 0,
        date(days.front().month, days.front().firstDay), date(days.back().month, days.back().lastDay));
}

} // namespace

LeftTab::LeftTab(Form1& form, const BudgetSheet& sheet)
    : form_(form)
    , sheet_(sheet)
{
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    backButton = new QPushButton(QStringLiteral("←"), this);
    forwardButton = new QPushButton(QStringLiteral("→"), this);
    periodLabel = new QLabel(this);
    top->addWidget(backButton);
    top->addWidget(periodLabel);
    top->addWidget(forwardButton);
    top->addStretch();
    layout->addLayout(top);
    leftTable = new QTableWidget(0, 7, this);
    leftTable->setHorizontalHeaderLabels({ QStringLiteral("項目"), QStringLiteral("予算"), QStringLiteral("使った"),
        QStringLiteral("予定"), QStringLiteral("残り"), QStringLiteral("1日あたり"), QString() });
    leftTable->verticalHeader()->hide();
    leftTable->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(leftTable);
    // The buttons move one step and leave the limits to ShowPeriod.
    connect(backButton, &QPushButton::clicked, this, [this] { ShowPeriod(period_ - 1); });
    connect(forwardButton, &QPushButton::clicked, this, [this] { ShowPeriod(period_ + 1); });
}

void LeftTab::ShowPeriod(int period)
{
    // Keeps period_ within 1 to 12 for Show, whoever calls.
    period_ = std::clamp(period, 1, 12);
    Show();
}

void LeftTab::Show()
{
    const Ledger& ledger = form_.ledger;
    // Every item of the list has a line; one without a budget shows what was used.
    Budgets all = sheet_.budgets;
    // The copy keeps the all-money budget and the period setting; only its item list is rebuilt,
    // in the order of rowItems. The budget tab sets rowItems, so it has to be shown before this
    // tab. A budget whose name is not among them gets no line here.
    all.items.clear();
    for (const std::string& name : sheet_.rowItems) {
        const auto found = std::ranges::find(sheet_.budgets.items, name, &ItemBudget::item);
        // The sheet itself stays untouched: the empty budgets added for display exist only in the
        // copy and are never stored.
        all.items.push_back(found == sheet_.budgets.items.end() ? ItemBudget { name, {} } : *found);
    }
    const std::vector<DayRange> days = BudgetPeriodDays(ledger, period_, all.period);
    const LeftTable table = LeftThisPeriod(ledger, form_.shown, all, period_, BudgetShownDay(form_),
        PlannedIn(ledger, days, YearOfLedger(ledger, form_.clock.Year())));
    periodLabel->setText(QString::fromStdString(BudgetPeriodName(ledger, period_, all.period)));
    backButton->setEnabled(period_ > 1);
    forwardButton->setEnabled(period_ < 12);
    // One row more than there are items, for all money: with four items, rows 0 to 3 are items and
    // row 4 is all money.
    leftTable->setRowCount(static_cast<int>(all.items.size()) + 1);
    for (int row = 0; row < leftTable->rowCount(); ++row) {
        const bool allMoney = row == static_cast<int>(all.items.size());
        // The same row number indexes all.items and table.items, so LeftThisPeriod has to return
        // its lines in the order of the items it was given.
        const LeftLine& line = allMoney ? table.allMoney : table.items[static_cast<std::size_t>(row)];
        const QString name = QString::fromStdString(allMoney ? std::string(AllMoneyWord) : all.items[row].item);
        leftTable->setItem(row, LeftItem, Shown(name));
        leftTable->setItem(row, LeftBudget, Shown(line.budget ? BudgetAmount(form_.ledger, *line.budget) : QString()));
        leftTable->setItem(row, LeftUsed, Shown(BudgetAmount(form_.ledger, line.used)));
        // No planned costs leave the cell blank rather than showing 0.
        leftTable->setItem(
            row, LeftPlanned, Shown(line.planned != 0 ? BudgetAmount(form_.ledger, line.planned) : QString()));
        leftTable->setItem(row, LeftLeft, Shown(line.left ? BudgetAmount(form_.ledger, *line.left) : QString()));
        QTableWidgetItem* perDay
            = Shown(line.perDay ? BudgetAmount(form_.ledger, static_cast<double>(*line.perDay)) : QString());
        // The daily figure turns red once nothing is left, which includes exactly 0. Lines without
        // a daily figure or without a remainder keep the normal colour.
        if (line.perDay && line.left && *line.left <= 0) {
            perDay->setForeground(QColor(0xd0, 0x30, 0x30));
        }
        leftTable->setItem(row, LeftPerDay, perDay);
        // The table takes ownership of the bar and disposes of the one it replaces, so refilling
        // does not pile up widgets.
        leftTable->setCellWidget(row, LeftBar, new UsageBar(BarColourOf(line.budget, line.used), UsedFraction(line)));
    }
    leftTable->resizeColumnsToContents();
}
