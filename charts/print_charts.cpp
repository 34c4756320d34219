#include "print_charts.h"

#include "chart_builders.h"

#include <QAbstractAxis>
#include <QChart>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QLegend>
#include <QPaintDevice>
#include <QPainter>
#include <QPieSeries>
#include <QPieSlice>
#include <QScatterSeries>
#include <QValueAxis>

namespace {

// Charts are laid out in the pixels of a screen of this resolution, at the
// size the rectangle has on paper: finer than a screen's, so that the item
// names and amounts of the labels and the legend find room in full.
constexpr double LayoutDpi = 136;

PeriodKind KindOf(const ShownPeriod& period)
{
    return period.view == ShownView::ClosingDay ? PeriodKind::ClosingDay : PeriodKind::Month;
}

QFont ChartFont(double points, bool bold = false)
{
    QFont font;
    font.setFamilies({ QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic") });
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Every text of the chart in the IPA fonts, whatever the desktop's font is.
void UseIpaFonts(QChart& chart)
{
    chart.setTitleFont(ChartFont(11, true));
    chart.legend()->setFont(ChartFont(8));
    for (QAbstractAxis* axis : chart.axes()) {
        axis->setLabelsFont(ChartFont(8));
        // Off screen the chart lays out no dynamic ticks: evenly spaced
        // fixed ticks on round amounts take their place.
        if (auto* amounts = qobject_cast<QValueAxis*>(axis)) {
            amounts->setTickType(QValueAxis::TicksFixed);
            amounts->applyNiceNumbers();
        }
    }
    for (QAbstractSeries* series : chart.series()) {
        if (auto* pie = qobject_cast<QPieSeries*>(series)) {
            // A smaller ring leaves the labels outside it room in full.
            pie->setPieSize(0.5);
            for (QPieSlice* slice : pie->slices()) {
                slice->setLabelFont(ChartFont(8));
            }
        } else if (auto* points = qobject_cast<QScatterSeries*>(series)) {
            points->setPointLabelsFont(ChartFont(7));
        }
    }
}

// The scene owns the chart and everything added beside it.
void Render(QPainter& painter, QGraphicsScene& scene, const QRectF& target)
{
    const QRectF source = scene.sceneRect();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    scene.render(&painter, target, source, Qt::KeepAspectRatio);
    painter.restore();
}

QSizeF LayoutSize(const QPainter& painter, const QRectF& target)
{
    return target.size() * (LayoutDpi / painter.device()->logicalDpiX());
}

void Place(QGraphicsScene& scene, QChart* chart, const QSizeF& size)
{
    UseIpaFonts(*chart);
    chart->setBackgroundVisible(false);
    chart->setDropShadowEnabled(false);
    scene.addItem(chart);
    chart->setGeometry(QRectF(QPointF(0, 0), size));
    scene.setSceneRect(QRectF(QPointF(0, 0), size));
}

} // namespace

bool HasPeriodDonut(const ShownPeriod& period)
{
    return (period.view == ShownView::Day || period.view == ShownView::Month || period.view == ShownView::ClosingDay)
        && period.month >= 1 && period.month <= 12;
}

void DrawYearChart(
    QPainter& painter, const QRectF& target, const Ledger& ledger, const ShownDayModel& view, const ShownPeriod& period)
{
    QGraphicsScene scene;
    Place(scene, MakeYearChart(ledger, view, KindOf(period)), LayoutSize(painter, target));
    Render(painter, scene, target);
}

namespace {

// Refunds are no slices; they are listed under the donut, as beside it in the
// window.
void DrawDonut(QPainter& painter, const QRectF& target, QChart* chart, const QStringList& refunds)
{
    QGraphicsScene scene;
    const QSizeF size = LayoutSize(painter, target);
    const double listHeight = refunds.isEmpty() ? 0 : 16.0 * (refunds.size() + 1);
    Place(scene, chart, QSizeF(size.width(), std::max(size.height() - listHeight, size.height() / 2)));
    if (!refunds.isEmpty()) {
        auto* list = scene.addSimpleText(RefundList(refunds), ChartFont(8));
        list->setPos(12, scene.sceneRect().bottom());
        scene.setSceneRect(scene.sceneRect().united(list->sceneBoundingRect()));
    }
    Render(painter, scene, target);
}

} // namespace

void DrawPeriodDonut(
    QPainter& painter, const QRectF& target, const Ledger& ledger, const ShownDayModel& view, const ShownPeriod& period)
{
    // The page's budget table lists the budgets, for their own period: beside
    // the donut they would not fit its legend, and on a closing-day page,
    // which counts the closing day in both months, they would tell another
    // 残り than the table.
    DrawDonut(painter, target, MakeMonthChart(ledger, view, period.month, KindOf(period), DonutNotes::None),
        RefundLines(ledger, view, period.month, KindOf(period)));
}

void DrawRowsDonut(QPainter& painter, const QRectF& target, const Ledger& ledger, const std::vector<PrintRow>& rows)
{
    std::vector<DonutItem> items;
    QStringList refunds;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // The amount box's text is the program's own number text.
        const double amount = rows[r].amount.toDouble();
        const bool noItem = rows[r].item == QString::fromUtf8(NoItemWord);
        items.push_back({ noItem ? 0 : static_cast<int>(r) + 1, rows[r].item, amount, {} });
        if (amount < 0) {
            refunds << RefundLine(ledger, rows[r].item, amount);
        }
    }
    DrawDonut(painter, target, MakeDonut(ledger, items, QStringLiteral("項目別")), refunds);
}
