/*
 * Shows the year chart and one period's donut side by side and saves both as one picture. Charts
 * are not updated in place: each redraw builds a new one from the ledger, swaps it into its view
 * and connects the mouse handlers again. Redraw renews everything, while a change of period renews
 * only the donut and its labels. Ledger, palette and font changes come in through RedrawSoon,
 * which gathers several of them into one Redraw.
 */
#include "chart_window.h"

#include "file_target.h"

#include <QBarSet>
#include <QBuffer>
#include <QCursor>
#include <QFileDialog>
#include <QGraphicsLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QPieSeries>
#include <QStackedBarSeries>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

QString SuggestedImageName(const Ledger& ledger)
{
    // Only the name's last part: the image goes into the working folder.
    return QFileInfo(QString::fromStdString(ledger.LedgerName)).fileName() + QStringLiteral("_グラフ.png");
}

QString AskImagePath(QWidget* parent, const QString& suggested)
{
    return QFileDialog::getSaveFileName(parent, QStringLiteral("画像を保存"), suggested,
        QStringLiteral("PNG 画像 (*.png)"), nullptr, SaveDialogOptions);
}

// The year chart holds its total labels before its bars, so the series has to be found by type.
// The callers use the result unchecked, which holds because MakeYearChart and MakeDonut add their
// bar or pie series even when it is empty.
template <typename Series> Series* FirstSeries(QChart* chart)
{
    for (QAbstractSeries* series : chart->series()) {
        if (auto* found = qobject_cast<Series*>(series)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

// The period has to be 1..12 already, as only ShowPeriod clamps it. The controls are made before
// the first Redraw, which reads the check box and fills the views and labels.
ChartWindow::ChartWindow(const Ledger& ledger, const ShownDayModel& shown, MessageBoxes& boxes, const QDir& workFolder,
    int period, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , askImagePath(AskImagePath)
    , ledger_(ledger)
    , shown_(shown)
    , boxes_(boxes)
    , workFolder_(workFolder)
    , period_(period)
{
    setWindowTitle(QStringLiteral("グラフ"));
    createControls();
    resize(1240, 640);
    Redraw();
}

void ChartWindow::createControls()
{
    // The controls are made without a parent; the layouts set on chartArea and on this window take
    // them over, and the window then deletes them.
    closingDayBox = new QCheckBox(QStringLiteral("〆日で集計"));
    saveImageButton = new QPushButton(QStringLiteral("画像を保存…"));
    previousButton = new QPushButton(QStringLiteral("←"));
    nextButton = new QPushButton(QStringLiteral("→"));
    periodLabel = new QLabel;
    periodLabel->setAlignment(Qt::AlignCenter);
    periodLabel->setMinimumWidth(80);
    periodLabel->setAccessibleDescription(QStringLiteral("円グラフの期間"));
    for (QPushButton* arrow : { previousButton, nextButton }) {
        arrow->setFixedWidth(40);
    }
    yearView = new QChartView;
    monthView = new QChartView;
    for (QChartView* view : { yearView, monthView }) {
        view->setRenderHint(QPainter::Antialiasing);
    }
    refundsLabel = new QLabel;
    refundsLabel->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    refundsLabel->setAccessibleDescription(QStringLiteral("円グラフの期間の返金・払い戻し"));
    goalLabel = new QLabel;
    goalLabel->setAccessibleDescription(QStringLiteral("目標"));

    auto* top = new QHBoxLayout;
    top->addWidget(closingDayBox);
    top->addStretch();
    top->addWidget(saveImageButton);

    auto* arrows = new QHBoxLayout;
    arrows->addStretch();
    arrows->addWidget(previousButton);
    arrows->addWidget(periodLabel);
    arrows->addWidget(nextButton);
    arrows->addStretch();
    auto* month = new QVBoxLayout;
    month->addLayout(arrows);
    month->addWidget(monthView, 1);
    month->addWidget(refundsLabel);

    chartArea = new QWidget;
    auto* charts = new QHBoxLayout(chartArea);
    charts->setContentsMargins(0, 0, 0, 0);
    charts->addWidget(yearView, 4);
    charts->addLayout(month, 3);

    auto* whole = new QVBoxLayout(this);
    whole->addLayout(top);
    whole->addWidget(chartArea, 1);
    whole->addWidget(goalLabel);

    // Both charts and the donut's heading depend on the kind of period, so the whole window is
    // redrawn.
    connect(closingDayBox, &QCheckBox::toggled, this, &ChartWindow::Redraw);
    connect(saveImageButton, &QPushButton::clicked, this, &ChartWindow::SaveImage_Click);
    // The arrows go round the ledger year.
    connect(previousButton, &QPushButton::clicked, this, [this] { ShowPeriod(MonthBefore(period_)); });
    connect(nextButton, &QPushButton::clicked, this, [this] { ShowPeriod(period_ == 12 ? 1 : period_ + 1); });
}

PeriodKind ChartWindow::Kind() const
{
    return closingDayBox->isChecked() ? PeriodKind::ClosingDay : PeriodKind::Month;
}

void ChartWindow::ShowPeriod(int period)
{
    period_ = std::clamp(period, 1, 12);
    redrawMonth();
}

void ChartWindow::Redraw()
{
    // Cleared first, so that a timer still waiting from RedrawSoon finds nothing left to do when
    // Redraw was called directly in between.
    redrawPending_ = false;
    redrawYear();
    redrawMonth();
    const QString note = GoalNote(ledger_, shown_);
    goalLabel->setText(note);
    goalLabel->setVisible(!note.isEmpty());
}

void ChartWindow::RedrawSoon()
{
    if (redrawPending_) {
        return;
    }
    redrawPending_ = true;
    // Runs once control is back in the event loop, so several changes made in one go cost one
    // redraw. With this window as the context, the call is dropped if the window is deleted first.
    QTimer::singleShot(0, this, [this] {
        if (redrawPending_) {
            Redraw();
        }
    });
}

void ChartWindow::redrawYear()
{
    // setChart releases the previous chart to the caller without deleting it. It has to be fetched
    // before the swap and deleted after it; its series and their connections go with it.
    QChart* old = yearView->chart();
    QChart* chart = MakeYearChart(ledger_, shown_, Kind(), Theme());
    UseBodyFont(*chart);
    yearView->setChart(chart);
    delete old;
    QStackedBarSeries* bars = FirstSeries<QStackedBarSeries>(chart);
    const PeriodKind kind = Kind();
    // The kind is captured by value, so the tip names the period as these bars were built. Index 4
    // is period 5.
    connect(bars, &QStackedBarSeries::hovered, this, [this, kind](bool status, int index, QBarSet* set) {
        const int period = index + 1;
        showTip(set->label() + QStringLiteral("\n") + PeriodHeading(ledger_, period, kind) + QStringLiteral("\n")
                + AmountWithCurrency(ledger_, set->at(index)),
            status);
    });
    // This redraws only the donut. The year chart must stay, since its own series is sending the
    // signal at that moment.
    connect(bars, &QStackedBarSeries::clicked, this, [this](int index, QBarSet*) { ShowPeriod(index + 1); });
}

void ChartWindow::redrawMonth()
{
    const PeriodKind kind = Kind();
    QChart* old = monthView->chart();
    QChart* chart = MakeMonthChart(ledger_, shown_, period_, kind, DonutNotes::Budgets, Theme());
    UseBodyFont(*chart);
    monthView->setChart(chart);
    delete old;
    periodLabel->setText(PeriodName(period_, kind));
    const QString name = PeriodHeading(ledger_, period_, kind) + QStringLiteral("\n");
    // A period without positive totals still has a pie series, only without slices, so there is
    // something to connect to. The heading is captured as text and stays that of this donut.
    connect(FirstSeries<QPieSeries>(chart), &QPieSeries::hovered, this,
        [this, name](QPieSlice* slice, bool state) { showTip(name + slice->label(), state); });
    const QStringList refunds = RefundLines(ledger_, shown_, period_, kind);
    refundsLabel->setText(RefundList(refunds));
    // A hidden label takes no room in the layout, which leaves the donut the full height.
    refundsLabel->setVisible(!refunds.isEmpty());
}

QChart::ChartTheme ChartWindow::Theme() const
{
    // Lightness runs from 0 to 255: a window grey of 32 gives the dark theme, one of 240 the light
    // one.
    return palette().color(QPalette::Window).lightness() < 128 ? QChart::ChartThemeDark : QChart::ChartThemeLight;
}

// The charts' own small type was hard to read beside the window's text; the
// narrower margins leave the larger legend its room, the goal's amount too.
void ChartWindow::UseBodyFont(QChart& chart) const
{
    chart.setMargins(QMargins(6, 6, 6, 6));
    chart.layout()->setContentsMargins(2, 2, 2, 2);
    // Replaces the legend font of 8 or 7.5 points the chart builders set, so it has to run after
    // them. The donut has no axes and passes the loop below untouched.
    chart.legend()->setFont(font());
    for (QAbstractAxis* axis : chart.axes()) {
        axis->setLabelsFont(font());
    }
}

// A desktop that turns dark or light while the window is open gets the
// charts in the matching theme.
void ChartWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange) {
        // Palette and font changes can arrive one after the other; asking for a later redraw draws
        // the charts once for both.
        RedrawSoon();
    }
}

void ChartWindow::showTip(const QString& text, bool shown)
{
    if (shown) {
        QToolTip::showText(QCursor::pos(), text, this);
    } else {
        QToolTip::hideText();
    }
}

// The check box and the period label are not in the picture, so the heading has to tell the period
// and the way of summing.
QString ChartWindow::PictureHeading() const
{
    QString heading
        = QString::fromStdString(ledger_.LedgerName) + QStringLiteral("　") + PeriodHeading(ledger_, period_, Kind());
    return Kind() == PeriodKind::ClosingDay ? heading + QStringLiteral("　〆日で集計") : heading;
}

QImage ChartWindow::Picture() const
{
    const QPixmap year = yearView->grab();
    const QPixmap month = monthView->grab();
    QFont font = this->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.25);
    const QFontMetrics metrics(font);
    const int margin = metrics.height() / 2;
    // The margin is half a text line, so the strip is about two lines high: a line of 20 pixels
    // gives 10 + 20 + 10 = 40.
    const int headingHeight = metrics.height() + 2 * margin;
    QImage image(
        year.width() + month.width(), headingHeight + std::max(year.height(), month.height()), QImage::Format_RGB32);
    // A new QImage starts with undefined pixels. The fill also covers what is left below the
    // shorter of the two views.
    image.fill(palette().color(QPalette::Window));
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(QRect(margin, 0, image.width() - 2 * margin, headingHeight), Qt::AlignLeft | Qt::AlignVCenter,
        PictureHeading());
    painter.drawPixmap(0, headingHeight, year);
    painter.drawPixmap(year.width(), headingHeight, month);
    return image;
}

void ChartWindow::SaveImage_Click()
{
    const QString path = askImagePath(this, workFolder_.filePath(SuggestedImageName(ledger_)));
    if (path.isEmpty()) {
        return;
    }
    // Asked before the picture is made, so giving up here costs no encoding and ends without a
    // further message.
    const auto target = ChooseWriteTarget(boxes_, this, workFolder_, path);
    if (!target) {
        return;
    }
    // Encoded in memory first, so that the file is written as every other
    // file is, whole or not at all.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!Picture().save(&buffer, "PNG")) {
        boxes_.Show(this, QStringLiteral("画像「") + path + QStringLiteral("」を保存できませんでした。"),
            QStringLiteral("エラー"), Buttons::Ok, Icon::Exclamation);
        return;
    }
    // The size is given explicitly because PNG data holds zero bytes, where a plain C string would
    // end. The view only points into png, which lives until the call returns.
    WriteChosenTarget(boxes_, this, *target, std::string_view(png.constData(), static_cast<std::size_t>(png.size())));
}
