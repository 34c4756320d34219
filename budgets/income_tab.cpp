// The tab "収入": the chosen month's incomes, and for every month and the
// year what came in, what went out and what is left.
#include "income_tab.h"
#include "budget_json.h"
#include "form1.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

namespace {

// Leaving out the editable flag makes the cell read-only; the table that receives it by setItem
// owns it.
QTableWidgetItem* Shown(const QString& text)
{
    auto* cell = new QTableWidgetItem(text);
    cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return cell;
}

} // namespace

IncomeTab::IncomeTab(Form1& form, BudgetSheet& sheet)
    : form_(form)
    , sheet_(sheet)
{
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    incomeMonth = new QComboBox(this);
    for (int m = 1; m <= 12; ++m) {
        incomeMonth->addItem(QStringLiteral("%1月").arg(m));
    }
    top->addWidget(incomeMonth);
    addIncome = new QPushButton(QStringLiteral("収入を加える"), this);
    removeIncome = new QPushButton(QStringLiteral("収入を消す"), this);
    top->addWidget(addIncome);
    top->addWidget(removeIncome);
    top->addStretch();
    layout->addLayout(top);
    incomeTable = new QTableWidget(0, 3, this);
    incomeTable->setHorizontalHeaderLabels({ QStringLiteral("日"), QStringLiteral("名前"), QStringLiteral("金額") });
    incomeTable->verticalHeader()->hide();
    layout->addWidget(incomeTable, 1);
    balanceTable = new QTableWidget(13, 4, this);
    balanceTable->setHorizontalHeaderLabels(
        { QStringLiteral("収入"), QStringLiteral("支出"), QStringLiteral("収支"), QStringLiteral("年の収支") });
    QStringList rows;
    for (int m = 1; m <= 12; ++m) {
        rows.push_back(QStringLiteral("%1月").arg(m));
    }
    rows.push_back(QStringLiteral("年"));
    balanceTable->setVerticalHeaderLabels(rows);
    layout->addWidget(balanceTable, 2);
    // Connected only after the widgets are built: adding the first month already moves the box
    // from -1 to 0, and ShowIncomes would then use a table that does not exist yet.
    connect(incomeMonth, &QComboBox::currentIndexChanged, this, &IncomeTab::ShowIncomes);
    connect(incomeTable, &QTableWidget::cellChanged, this, &IncomeTab::IncomeCellChanged);
    connect(addIncome, &QPushButton::clicked, this, &IncomeTab::AddIncome_Click);
    connect(removeIncome, &QPushButton::clicked, this, &IncomeTab::RemoveIncome_Click);
}

void IncomeTab::Show()
{
    ShowIncomes();
    ShowBalance();
}

void IncomeTab::ShowIncomes()
{
    // Filling cells emits cellChanged just as typing does. The flag keeps IncomeCellChanged from
    // taking each filled cell for an edit and storing it.
    filling_ = true;
    const auto& month = sheet_.incomes[static_cast<std::size_t>(incomeMonth->currentIndex())];
    incomeTable->setRowCount(static_cast<int>(month.size()));
    for (int row = 0; row < incomeTable->rowCount(); ++row) {
        const Income& income = month[static_cast<std::size_t>(row)];
        incomeTable->setItem(row, IncomeDay, new QTableWidgetItem(QString::number(income.day)));
        incomeTable->setItem(row, IncomeName, new QTableWidgetItem(QString::fromStdString(income.name)));
        // With the default six digits, 1234567 would appear as 1.23457e+06; fifteen digits keep it
        // whole for editing.
        incomeTable->setItem(row, IncomeAmount, new QTableWidgetItem(QString::number(income.amount, 'g', 15)));
    }
    // An unusable sheet may show an empty list in place of incomes that could not be read. Locking
    // the table and buttons keeps that list from being edited and stored over them.
    incomeTable->setEnabled(sheet_.usable);
    addIncome->setEnabled(sheet_.usable);
    removeIncome->setEnabled(sheet_.usable);
    filling_ = false;
}

void IncomeTab::ShowBalance()
{
    const YearBalance balance = BalanceOf(form_.ledger, form_.shown, sheet_.incomes);
    const auto show = [this](int row, const BalanceLine& line) {
        balanceTable->setItem(row, 0, Shown(line.income ? BudgetAmount(form_.ledger, *line.income) : QString()));
        balanceTable->setItem(row, 1, Shown(BudgetAmount(form_.ledger, line.spending)));
        balanceTable->setItem(row, 2, Shown(line.balance ? BudgetAmount(form_.ledger, *line.balance) : QString()));
        // A month without income leaves this cell blank although its spending is in the running
        // sum. The year's row, 12, shows the sum even when no month had income.
        balanceTable->setItem(
            row, 3, Shown(line.income || row == 12 ? BudgetAmount(form_.ledger, line.running) : QString()));
    };
    for (int m = 0; m < 12; ++m) {
        show(m, balance.months[static_cast<std::size_t>(m)]);
    }
    show(12, balance.year);
    balanceTable->resizeColumnsToContents();
}

void IncomeTab::IncomeCellChanged(int row, int column)
{
    if (filling_) {
        return;
    }
    auto& month = sheet_.incomes[static_cast<std::size_t>(incomeMonth->currentIndex())];
    // Table rows and the month's list share their order, since ShowIncomes fills one row per
    // income, so the row is the index.
    Income& income = month[static_cast<std::size_t>(row)];
    // Compatibility normalization turns full-width input into plain characters: "１２，０００" becomes
    // "12,000" before it is parsed.
    const QString text = incomeTable->item(row, column)->text().normalized(QString::NormalizationForm_KC).trimmed();
    bool ok = true;
    if (column == IncomeName) {
        income.name = text.toStdString();
    } else if (column == IncomeDay) {
        const int day = text.toInt(&ok);
        // MonthDays is indexed by month number from 1, while the combo box counts from 0.
        ok = ok && day >= 1 && day <= form_.ledger.MonthDays[static_cast<std::size_t>(incomeMonth->currentIndex() + 1)];
        // A bad value leaves the stored one in place, and the reload that follows the refusal puts
        // the old text back in the cell.
        income.day = ok ? day : income.day;
    } else {
        QString number = text;
        number.remove(QLatin1Char(','));
        const double amount = number.toDouble(&ok);
        income.amount = ok ? amount : income.amount;
    }
    if (!ok) {
        emit refused(column == IncomeDay ? "その月にない日です。" : "金額が読めません。");
        return;
    }
    StoreIncomesNow();
}

void IncomeTab::AddIncome_Click()
{
    const int m = incomeMonth->currentIndex() + 1;
    auto& month = sheet_.incomes[static_cast<std::size_t>(m - 1)];
    if (!CanAddIncome(month)) {
        form_.boxes.Show(window(), QStringLiteral("収入は1か月に%1件までです。").arg(MaxIncomesPerMonth),
            QStringLiteral("予算と収入"), Buttons::Ok, Icon::Exclamation);
        return;
    }
    const DayOfYear shown = BudgetShownDay(form_);
    // The day starts as the shown day if that lies in the chosen month, otherwise as the 1st.
    month.push_back({ shown.month == m ? shown.day : 1, "給料", 0 });
    StoreIncomesNow();
    // The signal from storing has already made the window reload and refill the table, so the last
    // row is looked up only now, ready for typing the amount.
    incomeTable->setCurrentCell(incomeTable->rowCount() - 1, IncomeAmount);
}

void IncomeTab::RemoveIncome_Click()
{
    auto& month = sheet_.incomes[static_cast<std::size_t>(incomeMonth->currentIndex())];
    const int row = incomeTable->currentRow();
    // currentRow is -1 when no cell is current.
    if (row < 0 || row >= static_cast<int>(month.size())) {
        return;
    }
    month.erase(month.begin() + row);
    StoreIncomesNow();
}

// Expects the edit to be in the sheet already and emits exactly one of the two signals. Either one
// makes the window replace sheet_.incomes before this returns, so callers must not use a reference
// to an income afterwards.
void IncomeTab::StoreIncomesNow()
{
    if (auto stored = StoreIncomes(form_.ledger, sheet_.incomes); !stored) {
        emit refused(stored.error());
        return;
    }
    emit stored();
}
