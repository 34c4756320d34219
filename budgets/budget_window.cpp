/*
 * Keeps the sheet the tabs share in step with the ledger. Each edit comes back as a stored or
 * refused signal, and both end in Reload, which replaces the sheet's budgets and incomes with what
 * the ledger holds. An edit that could not be stored therefore drops out of the sheet again. The
 * constructor also loads once by itself, since the left tab's first period depends on the stored
 * period setting.
 */
#include "budget_window.h"

#include "budget_json.h"

#include <QInputDialog>
#include <QVBoxLayout>
#include <algorithm>

BudgetWindow::BudgetWindow(Form1& form)
    : QWidget(&form, Qt::Window)
    , form_(form)
{
    setWindowTitle(QStringLiteral("予算と収入"));
    setObjectName(QStringLiteral("budgetWindow"));
    chooseOtherLedger = [this](const QStringList& names, const QString& offered) -> std::optional<QString> {
        bool ok = false;
        // An offered name missing from the list has index -1, raised to 0 here so that the first
        // ledger is preselected.
        const QString name = QInputDialog::getItem(this, QStringLiteral("去年から見積もる"),
            QStringLiteral("見積もりに使う帳簿"), names, std::max<qsizetype>(0, names.indexOf(offered)), false, &ok);
        return ok ? std::optional(name) : std::nullopt;
    };
    auto* layout = new QVBoxLayout(this);
    problem = new QLabel(this);
    problem->setWordWrap(true);
    problem->hide();
    layout->addWidget(problem);
    tabs = new QTabWidget(this);
    // The tab keeps a reference to chooseOtherLedger, so replacing the member later still reaches
    // it.
    budgetTab = new BudgetTab(form_, sheet_, chooseOtherLedger);
    incomeTab = new IncomeTab(form_, sheet_);
    leftTab = new LeftTab(form_, sheet_);
    tabs->addTab(budgetTab, QStringLiteral("予算"));
    tabs->addTab(incomeTab, QStringLiteral("収入"));
    tabs->addTab(leftTab, QStringLiteral("今月の残り"));
    layout->addWidget(tabs);
    connect(budgetTab, &BudgetTab::stored, this, &BudgetWindow::Reload);
    connect(incomeTab, &IncomeTab::stored, this, &BudgetWindow::Reload);
    connect(budgetTab, &BudgetTab::refused, this, &BudgetWindow::ShowStoreFailure);
    connect(incomeTab, &IncomeTab::refused, this, &BudgetWindow::ShowStoreFailure);
    resize(760, 520);
    const DayOfYear shown = BudgetShownDay(form_);
    incomeTab->incomeMonth->setCurrentIndex(shown.month - 1);
    Reload();
    // Has to follow Reload, which fills in the period setting read here. ShowPeriod would clamp 0
    // to the first period, so 0 is turned into 12.
    const int period = BudgetPeriodOf(form_.ledger, shown, sheet_.budgets.period);
    leftTab->ShowPeriod(period == 0 ? 12 : period);
}

void BudgetWindow::Reload()
{
    const auto budgets = BudgetsOf(form_.ledger);
    const auto incomes = IncomesOf(form_.ledger);
    // One unreadable half makes the whole sheet unusable, though the other half is still shown.
    sheet_.usable = budgets && incomes;
    sheet_.budgets = budgets ? *budgets : Budgets {};
    sheet_.incomes = incomes ? *incomes : YearIncomes {};
    problem->setVisible(!sheet_.usable);
    problem->setText(QString::fromStdString(!budgets ? budgets.error() : !incomes ? incomes.error() : std::string()));
    // The budget tab sets the item rows the left tab lists.
    budgetTab->Show();
    incomeTab->Show();
    leftTab->Show();
}

void BudgetWindow::ShowStoreFailure(const std::string& why)
{
    form_.boxes.Show(this, QString::fromStdString(why), QStringLiteral("予算と収入"), Buttons::Ok, Icon::Exclamation);
    Reload();
}
