#include "chart_builders.h"

#include "budget_marks.h"
#include "palette.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QPieSeries>
#include <QScatterSeries>
#include <QStackedBarSeries>
#include <QValueAxis>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int Periods = 12;

// One colour per item code, told apart in print as well as on screen.
const std::array<QColor, MaxItems> ItemColours { QColor(0x4e, 0x79, 0xa7), QColor(0xf2, 0x8e, 0x2b),
    QColor(0x59, 0xa1, 0x4f), QColor(0xb0, 0x7a, 0xa1), QColor(0x76, 0xb7, 0xb2), QColor(0xed, 0xc9, 0x48),
    QColor(0x9c, 0x75, 0x5f), QColor(0xba, 0xb0, 0xac), QColor(0xff, 0x9d, 0xa7), QColor(0x2f, 0x4b, 0x7c) };

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

int ItemCount(const Ledger& ledger)
{
    // Items past MaxItems are left out, which keeps k - 1 a valid index into ItemColours.
    return std::min(static_cast<int>(ledger.ItemList.size()), MaxItems);
}

void HideFromLegend(QChart* chart, QAbstractSeries* series)
{
    // A series has legend markers only once it is in the chart, so call this after addSeries.
    for (QLegendMarker* marker : chart->legend()->markers(series)) {
        marker->setVisible(false);
    }
}

// An item's budget and what is left would make its legend line too long for
// the room the legend gets beside the donut, which cuts it short: the legend
// gives each part of the note a line of its own under the item. The slice
// keeps the whole text on one line.
void PutNotesOnLinesOfTheirOwn(QChart* chart, QPieSeries* donut, const std::vector<QStringList>& legendLines)
{
    const QList<QLegendMarker*> markers = chart->legend()->markers(donut);
    for (std::size_t i = 0; i < legendLines.size() && i < static_cast<std::size_t>(markers.size()); ++i) {
        if (legendLines[i].size() < 2) {
            continue;
        }
        QStringList lines = legendLines[i];
        for (QString& line : lines) {
            line = line.toHtmlEscaped();
        }
        markers[static_cast<qsizetype>(i)]->setLabel(lines.join(QStringLiteral("<br>")));
    }
}

// Code 0 stands for the amounts entered without an item.
QColor ItemColour(int code)
{
    return code == 0 ? PlaceholderGrey : ItemColours[static_cast<std::size_t>(code - 1) % ItemColours.size()];
}

// The items of the sums in the item list's order, then what names no item
// when there is any.
std::vector<DonutItem> SumsItems(const Ledger& ledger, const PeriodSums& sums)
{
    std::vector<DonutItem> items;
    for (int k = 1; k <= ItemCount(ledger); ++k) {
        items.push_back({ k, Q(ItemNameOf(ledger, k)), ShownAmount(sums.totals[k]), {} });
    }
    const Single noItem = NoItemTotal(ledger, sums);
    if (noItem != 0) {
        items.push_back({ 0, QString::fromUtf8(NoItemWord), ShownAmount(noItem), {} });
    }
    return items;
}

// Twelve bars' totals and eleven names share the chart's width; ten items'
// names, amounts and shares stand beside a donut.
QFont SmallFont()
{
    QFont font;
    font.setPointSizeF(8);
    return font;
}

// A round step of the amount axis that gives about five lines over the span.
double TickStep(double span)
{
    // A span below 1 counts as 1, which keeps zero out of the logarithm. A span of 115200 gives
    // rough 23040 and power 10000; 10000 and 20000 are too small, so the step is 50000.
    const double rough = std::max(span, 1.0) / 5;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (double factor : { 1.0, 2.0, 5.0 }) {
        if (factor * power >= rough) {
            return factor * power;
        }
    }
    // Reached when rough is over five times its power: 7000 with power 1000 gives 10000.
    return 10 * power;
}

// The bar's total as a text above it: a point without a marker whose label is
// the text itself.
void AddTotalLabel(QChart* chart, const Ledger& ledger, int index, double top, double total)
{
    // The label format belongs to a whole series, so each bar's text needs a series of its own.
    auto* label = new QScatterSeries;
    label->setName(QStringLiteral("合計"));
    label->append(index, top);
    label->setColor(Qt::transparent);
    label->setBorderColor(Qt::transparent);
    label->setPointLabelsFormat(AmountWithCurrency(ledger, total));
    label->setPointLabelsVisible(true);
    label->setPointLabelsClipping(false);
    label->setPointLabelsFont(SmallFont());
    chart->addSeries(label);
    HideFromLegend(chart, label);
}

void AddGoalLine(QChart* chart, const Ledger& ledger)
{
    auto* line = new QLineSeries;
    line->setName(QStringLiteral("目標 ") + AmountWithCurrency(ledger, ledger.TargetAmount));
    line->append(-0.5, ledger.TargetAmount);
    line->append(Periods - 0.5, ledger.TargetAmount);
    line->setPen(QPen(GoalRed, 2, Qt::DashLine));
    chart->addSeries(line);
}

} // namespace

QString PeriodName(int period, PeriodKind kind)
{
    return QString::number(period) + (kind == PeriodKind::Month ? QStringLiteral("月") : QStringLiteral("月〆"));
}

QString PeriodHeading(const Ledger& ledger, int period, PeriodKind kind)
{
    // A period may consist of several day ranges: the heading takes the first day of the first and
    // the last day of the last, so the list must not be empty.
    const std::vector<DayRange> days = PeriodDays(ledger, period, kind);
    const auto date = [](int month, int day) { return QStringLiteral("%1月%2日").arg(month).arg(day); };
    return PeriodName(period, kind) + QStringLiteral("（") + date(days.front().month, days.front().firstDay)
        + QStringLiteral("～") + date(days.back().month, days.back().lastDay) + QStringLiteral("）");
}

QString GoalNote(const Ledger& ledger, const ShownDayModel& shown)
{
    return ledger.TargetPeriod == GoalPerMonth ? QString() : Q(LedgerGoalSentence(ledger, shown));
}

QStringList RefundLines(const Ledger& ledger, const ShownDayModel& shown, int period, PeriodKind kind)
{
    QStringList lines;
    for (const DonutItem& item : SumsItems(ledger, SumPeriod(ledger, shown, period, kind))) {
        if (item.amount < 0) {
            lines << RefundLine(ledger, item.name, item.amount);
        }
    }
    return lines;
}

QString RefundLine(const Ledger& ledger, const QString& item, double amount)
{
    return item + QStringLiteral(" ") + AmountWithCurrency(ledger, amount);
}

QString RefundList(const QStringList& lines)
{
    // Without refunds the text is empty, so the heading never stands alone.
    return lines.isEmpty() ? QString() : QStringLiteral("返金・払い戻し\n") + lines.join(QLatin1Char('\n'));
}

QChart* MakeYearChart(const Ledger& ledger, const ShownDayModel& shown, PeriodKind kind, QChart::ChartTheme theme)
{
    auto* chart = new QChart;
    chart->setTheme(theme);
    auto* bars = new QStackedBarSeries;
    std::vector<PeriodSums> periodSums;
    bool anyNoItem = false;
    for (int p = 1; p <= Periods; ++p) {
        periodSums.push_back(SumPeriod(ledger, shown, p, kind));
        anyNoItem = anyNoItem || NoItemTotal(ledger, periodSums.back()) != 0;
    }
    // The amounts without an item stack last, in grey, in every bar once any
    // period has some.
    const int items = ItemCount(ledger);
    const int sets = items + (anyNoItem ? 1 : 0);
    for (int k = 1; k <= sets; ++k) {
        const int code = k <= items ? k : 0;
        auto* set = new QBarSet(code == 0 ? QString::fromUtf8(NoItemWord) : Q(ItemNameOf(ledger, k)));
        set->setColor(ItemColour(code));
        set->setSelectedColor(GoalRed);
        bars->append(set);
    }
    const bool monthlyGoal = ledger.TargetPeriod == GoalPerMonth;
    double low = 0;
    double high = monthlyGoal ? std::max<double>(ledger.TargetAmount, 0) : 0;
    QStringList names;
    for (int p = 1; p <= Periods; ++p) {
        const PeriodSums& sums = periodSums[static_cast<std::size_t>(p - 1)];
        double above = 0;
        double below = 0;
        for (int k = 1; k <= sets; ++k) {
            const double amount = ShownAmount(k <= items ? sums.totals[k] : NoItemTotal(ledger, sums));
            bars->barSets()[k - 1]->append(amount);
            (amount < 0 ? below : above) += amount;
            if (sums.marks.total || (k <= items && sums.marks.row[static_cast<std::size_t>(k)])) {
                bars->barSets()[k - 1]->selectBar(p - 1);
            }
        }
        low = std::min(low, below);
        high = std::max(high, above);
        names << PeriodName(p, kind);
        AddTotalLabel(chart, ledger, p - 1, above, sums.grandTotal);
    }
    chart->addSeries(bars);
    if (monthlyGoal) {
        AddGoalLine(chart, ledger);
    }
    high = std::max(high, AddBudgetAndIncomeLines(chart, ledger));
    auto* periods = new QBarCategoryAxis;
    periods->append(names);
    auto* amounts = new QValueAxis;
    // Headroom above the tallest bar for its total's text.
    const double room = std::max(high - low, 1.0) * 0.12;
    amounts->setRange(low < 0 ? low - room : 0, high + room);
    amounts->setTickType(QValueAxis::TicksDynamic);
    amounts->setTickAnchor(0);
    amounts->setTickInterval(TickStep(high - low));
    amounts->setLabelFormat(QStringLiteral("%.0f"));
    // The axis groups its thousands as the amounts beside the bars do.
    chart->setLocale(QLocale(QLocale::Japanese, QLocale::Japan));
    chart->setLocalizeNumbers(true);
    chart->addAxis(periods, Qt::AlignBottom);
    chart->addAxis(amounts, Qt::AlignLeft);
    for (QAbstractSeries* series : chart->series()) {
        series->attachAxis(periods);
        series->attachAxis(amounts);
    }
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setFont(SmallFont());
    chart->setTitle(kind == PeriodKind::Month ? QStringLiteral("月ごとの支出") : QStringLiteral("〆日ごとの支出"));
    return chart;
}

QChart* MakeDonut(
    const Ledger& ledger, const std::vector<DonutItem>& items, const QString& title, QChart::ChartTheme theme)
{
    auto* chart = new QChart;
    chart->setTheme(theme);
    auto* donut = new QPieSeries;
    donut->setHoleSize(0.4);
    double positive = 0;
    for (const DonutItem& item : items) {
        positive += std::max(item.amount, 0.0);
    }
    std::vector<QStringList> legendLines;
    for (const DonutItem& item : items) {
        if (item.amount <= 0) {
            continue;
        }
        const QString share = QString::number(item.amount / positive * 100, 'f', 1);
        const QString head = item.name + QStringLiteral(" ") + AmountWithCurrency(ledger, item.amount)
            + QStringLiteral(" (") + share + QStringLiteral("%)");
        const QStringList lines = QStringList(head) + item.note;
        auto* slice = donut->append(lines.join(QStringLiteral(" ")), item.amount);
        slice->setColor(ItemColour(item.code));
        legendLines.push_back(lines);
    }
    chart->addSeries(donut);
    PutNotesOnLinesOfTheirOwn(chart, donut, legendLines);
    // The slices' texts are too long to stand beside a small donut: the
    // legend beside it carries them whole.
    chart->legend()->setAlignment(Qt::AlignRight);
    QFont font = SmallFont();
    font.setPointSizeF(7.5);
    chart->legend()->setFont(font);
    chart->legend()->setShowToolTips(true);
    chart->setTitle(title);
    return chart;
}

QChart* MakeMonthChart(const Ledger& ledger, const ShownDayModel& shown, int period, PeriodKind kind, DonutNotes notes,
    QChart::ChartTheme theme)
{
    std::vector<DonutItem> items = SumsItems(ledger, SumPeriod(ledger, shown, period, kind));
    for (DonutItem& item : items) {
        if (item.code != 0 && notes == DonutNotes::Budgets) {
            item.note = BudgetNote(ledger, item.name, period, item.amount);
        }
    }
    return MakeDonut(ledger, items, PeriodHeading(ledger, period, kind) + QStringLiteral("の項目別"), theme);
}
