/*
 * Lists the open occurrences that are due and settles them one by one or, for fixed amounts, all
 * at once. Reload reads the ledger into data_ and offers_, and ShowOffers builds the rows from
 * them; offer.cost is an index into data_.templates, so the two must come from the same load.
 * Confirmations go through ConfirmOne, which writes into the ledger and not into data_. Settled
 * then reloads, so that settled rows vanish, and closes the window once none are left.
 */
#include "offer_window.h"

#include "numbers.h"
#include "offers.h"
#include "settle.h"
#include "side_members.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>
#include <cmath>

namespace {

const char* const WindowTitle = "未確定の固定費";

// Built from the fields without QDate, so 29 February prints as "2月29日" even when only the ledger
// calls the year a leap year.
QString DayText(std::chrono::year_month_day date)
{
    return QStringLiteral("%1月%2日").arg(static_cast<unsigned>(date.month())).arg(static_cast<unsigned>(date.day()));
}

QString AmountOf(double amount)
{
    return QString::fromStdString(AmountText(static_cast<Single>(amount)));
}

// An amount as the user types it, full-width digits and grouping commas
// allowed; nothing for what is no amount of a day.
std::optional<double> TypedAmount(const QString& text)
{
    // NFKC turns full-width digits and commas into plain ones before the commas go: "１，２００"
    // becomes "1,200" and then "1200".
    QString plain = text.normalized(QString::NormalizationForm_KC).trimmed();
    plain.remove(QLatin1Char(','));
    const std::optional<double> amount = StrictNumber(plain.toStdString());
    // Finiteness is tested after the cast, as the entry is written as a Single and a large double
    // may not fit in one.
    if (!amount || *amount <= 0 || !std::isfinite(static_cast<Single>(*amount))) {
        return std::nullopt;
    }
    return amount;
}

// Without the selectable and editable flags the cell only shows its text.
QTableWidgetItem* Shown(const QString& text)
{
    auto* cell = new QTableWidgetItem(text);
    cell->setFlags(Qt::ItemIsEnabled);
    return cell;
}

} // namespace

OfferWindow::OfferWindow(Form1& form)
    : QWidget(&form, Qt::Window)
    , form_(form)
{
    setWindowTitle(QString::fromUtf8(WindowTitle));
    setObjectName(QStringLiteral("offerWindow"));
    // Shown by a load or by midnight, it leaves the typing where it was.
    setAttribute(Qt::WA_ShowWithoutActivating);
    auto* layout = new QVBoxLayout(this);
    problem = new QLabel(this);
    problem->setWordWrap(true);
    problem->hide();
    layout->addWidget(problem);
    table = new QTableWidget(0, 5, this);
    table->setHorizontalHeaderLabels(
        { QStringLiteral("日付"), QStringLiteral("名前"), QStringLiteral("項目"), QStringLiteral("金額"), QString() });
    // Rows are acted on through their own buttons, so selecting them has no use.
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(table, 1);
    auto* bottom = new QHBoxLayout;
    confirmAllButton = new QPushButton(QStringLiteral("すべて確定"), this);
    confirmAllButton->setToolTip(QStringLiteral("金額の決まっている「固定」の費用をまとめて確定します"));
    bottom->addWidget(confirmAllButton);
    bottom->addStretch();
    layout->addLayout(bottom);
    layout->addWidget(createAskPanel());
    connect(confirmAllButton, &QPushButton::clicked, this, &OfferWindow::ConfirmAll_Click);
    // Narrow enough to stand beside the day book on a common screen.
    resize(580, 300);
}

QWidget* OfferWindow::createAskPanel()
{
    askPanel = new QWidget(this);
    auto* row = new QHBoxLayout(askPanel);
    row->setContentsMargins(0, 0, 0, 0);
    askLabel = new QLabel(askPanel);
    askAmount = new QLineEdit(askPanel);
    askLabel->setBuddy(askAmount);
    askConfirmButton = new QPushButton(QStringLiteral("確定"), askPanel);
    askCancelButton = new QPushButton(QStringLiteral("やめる"), askPanel);
    row->addWidget(askLabel);
    row->addWidget(askAmount, 1);
    row->addWidget(askConfirmButton);
    row->addWidget(askCancelButton);
    connect(askConfirmButton, &QPushButton::clicked, this, &OfferWindow::AskConfirm_Click);
    connect(askCancelButton, &QPushButton::clicked, this, &OfferWindow::AskCancel_Click);
    connect(askAmount, &QLineEdit::returnPressed, this, &OfferWindow::AskConfirm_Click);
    askPanel->hide();
    return askPanel;
}

// Returns whether anything is left to offer; OfferWatch and Settled close the window on false.
bool OfferWindow::Reload()
{
    const Ledger& ledger = form_.ledger;
    const auto data = StoredFixedCosts(ledger);
    data_ = data ? *data : FixedCostData {};
    problem->setVisible(!data);
    problem->setText(data ? QString() : QString::fromStdString(data.error()));
    const LocalTime now = form_.clock.Now();
    const std::chrono::year_month_day today { std::chrono::year { now.year },
        std::chrono::month { static_cast<unsigned>(now.month) }, std::chrono::day { static_cast<unsigned>(now.day) } };
    offers_ = DueOffers(data_.templates, data_.settled, YearOfLedger(ledger, now.year), ledger.LeapYear != 0, today);
    // An open question refers to an offer of the old list, so it is dropped together with that
    // list.
    asking_.reset();
    askPanel->hide();
    ShowOffers();
    return !offers_.empty();
}

void OfferWindow::ShowOffers()
{
    table->setRowCount(static_cast<int>(offers_.size()));
    bool anyFixed = false;
    for (int row = 0; row < table->rowCount(); ++row) {
        const Offer& offer = offers_[static_cast<std::size_t>(row)];
        const FixedCost& cost = data_.templates[offer.cost];
        anyFixed = anyFixed || cost.kind == CostKind::Fixed;
        QTableWidgetItem* date = Shown(DayText(offer.when.due));
        // The days differ just where the holiday shift moved the cost; the tool tip then names the
        // day the rule gave.
        if (offer.when.due != offer.when.scheduled) {
            date->setToolTip(QStringLiteral("%1が休日のため").arg(DayText(offer.when.scheduled)));
        }
        table->setItem(row, DateColumn, date);
        table->setItem(row, NameColumn, Shown(QString::fromStdString(cost.name)));
        table->setItem(row, ItemColumn, Shown(QString::fromStdString(cost.item)));
        table->setItem(row, AmountColumn,
            Shown(cost.kind == CostKind::Fixed ? AmountOf(cost.amount)
                                               : QStringLiteral("%1（変動）").arg(AmountOf(cost.amount))));
        table->item(row, AmountColumn)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // New buttons are made on each reload because each one carries its row number, and rows
        // move up when a settled one drops out.
        table->setCellWidget(row, ActionColumn, createLineButtons(row));
    }
    // Variable costs cannot be confirmed in one go, so with nothing but those the button is off.
    confirmAllButton->setEnabled(anyFixed);
    table->resizeColumnsToContents();
    table->resizeRowsToContents();
}

QWidget* OfferWindow::createLineButtons(int row)
{
    auto* box = new QWidget;
    auto* buttons = new QHBoxLayout(box);
    buttons->setContentsMargins(2, 1, 2, 1);
    // The first text is the object name LineButton searches for, the second the one the user
    // reads.
    for (const auto& [name, caption, click] : { std::tuple { "confirm", "確定", &OfferWindow::Confirm_Click },
             std::tuple { "skip", "スキップ", &OfferWindow::Skip_Click },
             std::tuple { "changeAmount", "金額を変えて確定", &OfferWindow::ChangeAmount_Click } }) {
        auto* button = new QPushButton(QString::fromUtf8(caption), box);
        button->setObjectName(QString::fromLatin1(name));
        connect(button, &QPushButton::clicked, this, [this, row, click] { (this->*click)(row); });
        buttons->addWidget(button);
    }
    buttons->addStretch();
    return box;
}

// Null when the row has no button box or the name is not one that createLineButtons gives.
QPushButton* OfferWindow::LineButton(int row, const char* name) const
{
    QWidget* box = table->cellWidget(row, ActionColumn);
    return box == nullptr ? nullptr : box->findChild<QPushButton*>(QString::fromLatin1(name));
}

void OfferWindow::Confirm_Click(int row)
{
    if (row < 0 || row >= static_cast<int>(offers_.size())) {
        return;
    }
    const Offer offer = offers_[static_cast<std::size_t>(row)];
    const FixedCost& cost = data_.templates[offer.cost];
    // An estimate is never written as it stands.
    if (cost.kind == CostKind::Variable) {
        AskAmount(row);
        return;
    }
    QStringList refused;
    const bool written = ConfirmOne(offer, cost.amount, refused);
    ShowRefused(refused);
    // Settled comes last because it replaces offers_ and data_, and cost refers into data_.
    if (written) {
        Settled();
    }
}

void OfferWindow::ChangeAmount_Click(int row)
{
    if (row >= 0 && row < static_cast<int>(offers_.size())) {
        AskAmount(row);
    }
}

void OfferWindow::AskAmount(int row)
{
    // asking_ holds the offer itself rather than its row, so AskConfirm_Click needs no row number.
    asking_ = offers_[static_cast<std::size_t>(row)];
    const FixedCost& cost = data_.templates[asking_->cost];
    askLabel->setText(
        QStringLiteral("%1「%2」の金額").arg(DayText(asking_->when.due), QString::fromStdString(cost.name)));
    askAmount->setText(AmountOf(cost.amount));
    askPanel->show();
    askAmount->selectAll();
    askAmount->setFocus();
}

void OfferWindow::AskConfirm_Click()
{
    if (!asking_) {
        return;
    }
    const std::optional<double> amount = TypedAmount(askAmount->text());
    // The panel stays open after a bad amount and after a refusal by ConfirmOne alike; a success
    // hides it through Settled and Reload.
    if (!amount) {
        ShowProblem(QStringLiteral("金額を 0 より大きい数で入れてください。"));
        askAmount->setFocus();
        return;
    }
    QStringList refused;
    const bool written = ConfirmOne(*asking_, *amount, refused);
    ShowRefused(refused);
    if (written) {
        Settled();
    }
}

void OfferWindow::AskCancel_Click()
{
    asking_.reset();
    askPanel->hide();
}

void OfferWindow::Skip_Click(int row)
{
    if (row < 0 || row >= static_cast<int>(offers_.size())) {
        return;
    }
    const Offer& offer = offers_[static_cast<std::size_t>(row)];
    // The reason alone is enough for the message: SkipOccurrence refuses only with the SideFile
    // kind, as skipping looks at neither the item nor the day's rows.
    if (auto skipped = SkipOccurrence(form_.ledger, data_.templates[offer.cost], offer.when); !skipped) {
        ShowProblem(QString::fromStdString(skipped.error().reason));
        return;
    }
    Settled();
}

void OfferWindow::ConfirmAll_Click()
{
    QStringList refused;
    bool written = false;
    // Runs over a copy, so that the loop's iterators stay valid if offers_ is replaced meanwhile.
    for (const Offer& offer : std::vector<Offer>(offers_)) {
        const FixedCost& cost = data_.templates[offer.cost];
        if (cost.kind == CostKind::Fixed) {
            // ConfirmOne stands left of || so that it runs for each fixed cost; the other way
            // round, the first success would cut off the rest.
            written = ConfirmOne(offer, cost.amount, refused) || written;
        }
    }
    ShowRefused(refused);
    if (written) {
        Settled();
    }
}

// Confirms one offer and returns whether its entry was written. Full days are collected in
// refusedDays for one joint message, while a missing item or a side file fault is shown at once.
// Neither data_ nor offers_ is updated here, so the caller has to call Settled after a success,
// and ConfirmAll_Click can leave that until its last offer.
bool OfferWindow::ConfirmOne(const Offer& offer, double amount, QStringList& refusedDays)
{
    const FixedCost& cost = data_.templates[offer.cost];
    // What the rows show is the day's content the entry goes beside.
    Ledger& ledger = form_.openLedger.AsItStands();
    const auto written = ConfirmOccurrence(ledger, cost, offer.when, amount);
    if (written) {
        form_.openLedger.MarkDataChanged();
        ShowWrittenDay(offer);
        return true;
    }
    const QString name = QString::fromStdString(cost.name);
    switch (written.error().kind) {
    case SettleRefusal::Kind::DayFull:
        refusedDays << QStringLiteral("%1の行に空きがないため、「%2」は確定しませんでした。")
                           .arg(DayText(offer.when.due), name);
        break;
    case SettleRefusal::Kind::NoItem:
        ShowProblem(QStringLiteral("項目「%1」が項目の一覧にないため、「%2」は確定しませんでした。")
                        .arg(QString::fromStdString(cost.item), name));
        break;
    case SettleRefusal::Kind::SideFile:
        ShowProblem(QString::fromStdString(written.error().reason));
        break;
    }
    return false;
}

void OfferWindow::ShowRefused(const QStringList& refusedDays)
{
    // Joins the collected refusals into a single box; an empty list shows none, so callers pass it
    // without checking.
    if (!refusedDays.isEmpty()) {
        ShowProblem(refusedDays.join(QStringLiteral("\r\n")));
    }
}

void OfferWindow::ShowProblem(const QString& text)
{
    form_.boxes.Show(this, text, QString::fromUtf8(WindowTitle), Buttons::Ok, Icon::Exclamation);
}

void OfferWindow::ShowWrittenDay(const Offer& offer)
{
    const int month = static_cast<int>(static_cast<unsigned>(offer.when.due.month()));
    const int day = static_cast<int>(static_cast<unsigned>(offer.when.due.day()));
    form_.ShowWrittenDay(month, day);
}

void OfferWindow::Settled()
{
    if (!Reload()) {
        close();
    }
}
