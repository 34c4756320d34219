#include "budget_window.h"

#include "budget_json.h"
#include "grouped_amount.h"

#include <QHeaderView>
#include <QInputDialog>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

UsageBar::UsageBar(BarColour colour, double fraction, QWidget* parent)
    : QWidget(parent)
    , colour_(colour)
    , fraction_(std::clamp(fraction, 0.0, 1.0))
{
    setObjectName(QStringLiteral("usageBar"));
    setMinimumWidth(80);
}

QSize UsageBar::sizeHint() const
{
    return { 120, fontMetrics().height() };
}

void UsageBar::paintEvent(QPaintEvent*)
{
    static const std::array<QColor, 4> fills {
        QColor(0x3c, 0xa0, 0x4c), // green
        QColor(0xe8, 0xb8, 0x20), // yellow
        QColor(0xd0, 0x30, 0x30), // red
        QColor(0xa0, 0xa0, 0xa0), // grey
    };
    QPainter painter(this);
    const QRect frame = rect().adjusted(2, 3, -3, -3);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(frame);
    QRect filled = frame.adjusted(1, 1, 0, 0);
    filled.setWidth(static_cast<int>(std::lround(filled.width() * fraction_)));
    painter.fillRect(filled, fills[static_cast<std::size_t>(colour_)]);
}

BudgetWindow::BudgetWindow(Form1& form)
    : QWidget(&form, Qt::Window)
    , form_(form)
{
    setWindowTitle(QStringLiteral("予算と収入"));
    setObjectName(QStringLiteral("budgetWindow"));
    chooseOtherLedger = [this](const QStringList& names, const QString& offered) -> std::optional<QString> {
        bool ok = false;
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
    tabs->addTab(createBudgetTab(), QStringLiteral("予算"));
    tabs->addTab(createIncomeTab(), QStringLiteral("収入"));
    tabs->addTab(createLeftTab(), QStringLiteral("今月の残り"));
    layout->addWidget(tabs);
    resize(760, 520);
    const DayOfYear shown = ShownDay();
    incomeMonth->setCurrentIndex(shown.month - 1);
    Reload();
    const int period = BudgetPeriodOf(form_.ledger, shown, budgets_.period);
    ShowPeriod(period == 0 ? 12 : period);
}

void BudgetWindow::Reload()
{
    const auto budgets = BudgetsOf(form_.ledger);
    const auto incomes = IncomesOf(form_.ledger);
    usable_ = budgets && incomes;
    budgets_ = budgets ? *budgets : Budgets {};
    incomes_ = incomes ? *incomes : YearIncomes {};
    problem->setVisible(!usable_);
    problem->setText(QString::fromStdString(!budgets ? budgets.error() : !incomes ? incomes.error() : std::string()));
    ShowBudgets();
    ShowIncomes();
    ShowBalance();
    ShowLeft();
}

void BudgetWindow::ShowStoreFailure(const std::string& why)
{
    form_.boxes.Show(this, QString::fromStdString(why), QStringLiteral("予算と収入"), Buttons::Ok, Icon::Exclamation);
    Reload();
}

DayOfYear BudgetWindow::ShownDay() const
{
    const int month = form_.ShownMonth();
    if (form_.shown.ViewMode == DayView && month >= 1 && month <= 12) {
        return { month, form_.ShownDay() };
    }
    return { form_.clock.Month(), form_.clock.Day() };
}

QString BudgetWindow::Amount(double amount) const
{
    const double whole = std::round(amount);
    const QString number = std::abs(amount - whole) < 1e-6 ? QString::number(static_cast<long long>(whole))
                                                           : QString::number(amount, 'f', 2);
    return QString::fromStdString(AmountWithWord(number.toStdString(), form_.ledger.CurrencyText));
}
