#include "print_page.h"

#include "design.h"
#include "grouped_amount.h"
#include "ledger.h"
#include "palette.h"
#include "print_budgets.h"
#include "print_charts.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>

namespace {

constexpr double MmPerInch = 25.4;
const QColor TableRule { 128, 128, 128 };
const QColor HeaderBack { 224, 224, 224 };

// The IPA fonts: proportional for words, fixed-width for amounts, so that
// the digits of a column line up.
QFont PageFont(double points, bool bold = false, bool fixedDigits = false)
{
    QFont font;
    font.setFamilies(fixedDigits ? QStringList { QStringLiteral("IPAGothic") }
                                 : QStringList { QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic") });
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// A pen moving down the page, in the device's units.
class Page {
public:
    // At 600 dpi a millimetre is 600 / 25.4, about 23.6 units, so Mm(2) is about 47. The vertical
    // resolution serves for widths too.
    explicit Page(QPainter& painter)
        : p_(painter)
        , mm_(painter.device()->logicalDpiY() / MmPerInch)
        , width_(painter.device()->width())
        , height_(painter.device()->height())
    {
    }

    double Mm(double mm) const
    {
        return mm * mm_;
    }
    double Width() const
    {
        return width_;
    }
    double Top() const
    {
        return y_;
    }
    double Bottom() const
    {
        return height_;
    }
    QPainter& Painter()
    {
        return p_;
    }
    // Measured for the device painted on, since the screen's metrics would give widths that do not
    // match the paper's units.
    QFontMetricsF Metrics(const QFont& font) const
    {
        return QFontMetricsF(font, p_.device());
    }

    // One line of text across the page, wrapped where it is too wide.
    // An empty line, as the goal line of a ledger without a goal, takes no
    // room: the painter reports an empty text drawn at the page's top.
    void Line(const QString& text, const QFont& font, double gapAfterMm)
    {
        if (text.isEmpty()) {
            return;
        }
        const QRectF room(0, y_, width_, height_ - y_);
        p_.setFont(font);
        p_.setPen(Qt::black);
        // A word wider than the page, as a name without spaces may be, breaks
        // between its letters rather than running off the paper.
        int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
        if (p_.boundingRect(room, flags, text).width() > width_) {
            flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWrapAnywhere;
        }
        QRectF drawn;
        p_.drawText(room, flags, text, &drawn);
        Took(drawn);
        y_ = drawn.bottom() + Mm(gapAfterMm);
    }

    void Skip(double mm)
    {
        y_ += Mm(mm);
    }
    void MoveTo(double y)
    {
        y_ = y;
    }
    // Widens the used area, which DrawPrintPage returns. A block that is drawn but not reported
    // here is missing from that result.
    void Took(const QRectF& rect)
    {
        used_ = used_.isNull() ? rect : used_.united(rect);
    }
    QRectF Used() const
    {
        return used_;
    }

private:
    QPainter& p_;
    double mm_;
    double width_;
    double height_;
    double y_ = 0;
    QRectF used_;
};

QString WithCurrency(const QString& amount, const Ledger& ledger)
{
    return Q(AmountWithWord(S(amount), ledger.CurrencyText));
}

struct TableColumns {
    double itemWidth;
    double amountWidth;
    double rowHeight;
    double padding;
};

// Each column is as wide as its widest text plus padding on both sides, and at least 40 mm: a 30
// mm name needs 34 mm and gets 40, a 50 mm name gets 54.
TableColumns ColumnsFor(
    const Page& page, const Ledger& ledger, const PrintChoice& choice, const QFont& words, const QFont& digits)
{
    const QFontMetricsF wordMetrics = page.Metrics(words);
    const QFontMetricsF digitMetrics = page.Metrics(digits);
    // The widths start from the total's row, which is printed even when there are no other rows.
    double item = wordMetrics.horizontalAdvance(QStringLiteral("合計"));
    double amount = digitMetrics.horizontalAdvance(WithCurrency(choice.total, ledger));
    for (const PrintRow& row : choice.rows) {
        item = std::max(item, wordMetrics.horizontalAdvance(row.item));
        amount = std::max(amount, digitMetrics.horizontalAdvance(WithCurrency(row.amount, ledger)));
    }
    const double padding = page.Mm(2);
    return { std::max(item + 2 * padding, page.Mm(40)), std::max(amount + 2 * padding, page.Mm(40)),
        std::max(wordMetrics.height(), digitMetrics.height()) * 1.6, padding };
}

// Draws both cells at y and leaves it to the caller to step down by rowHeight. The colour is for
// the item's name; the amount is written in black.
void TableRow(Page& page, const TableColumns& columns, double y, const QString& item, const QString& amount,
    const QFont& words, const QFont& digits, const QColor& itemColour)
{
    QPainter& p = page.Painter();
    const QRectF itemCell(0, y, columns.itemWidth, columns.rowHeight);
    const QRectF amountCell(columns.itemWidth, y, columns.amountWidth, columns.rowHeight);
    p.setPen(TableRule);
    p.drawRect(itemCell);
    p.drawRect(amountCell);
    p.setFont(words);
    p.setPen(itemColour);
    p.drawText(itemCell.adjusted(columns.padding, 0, -columns.padding, 0), Qt::AlignLeft | Qt::AlignVCenter, item);
    p.setFont(digits);
    p.setPen(Qt::black);
    p.drawText(amountCell.adjusted(columns.padding, 0, -columns.padding, 0), Qt::AlignRight | Qt::AlignVCenter, amount);
    page.Took(itemCell.united(amountCell));
}

// The rows as the window shows them: row k of a totals view is item k, a
// day's rows are its entries. The goal's red marks are the window's own.
QRectF DrawTable(Page& page, const Ledger& ledger, const PrintChoice& choice)
{
    const QFont words = PageFont(11);
    const QFont digits = PageFont(11, false, true);
    const TableColumns columns = ColumnsFor(page, ledger, choice, words, digits);
    double y = page.Top();
    page.Painter().fillRect(QRectF(0, y, columns.itemWidth + columns.amountWidth, columns.rowHeight), HeaderBack);
    TableRow(page, columns, y, QStringLiteral("項目"), QStringLiteral("金額"), PageFont(11, true), PageFont(11, true),
        Qt::black);
    y += columns.rowHeight;
    for (const PrintRow& row : choice.rows) {
        QFont itemFont = words;
        itemFont.setBold(row.overGoal);
        TableRow(page, columns, y, row.item, WithCurrency(row.amount, ledger), itemFont, digits,
            row.overGoal ? GoalRed : Qt::black);
        y += columns.rowHeight;
    }
    QFont totalDigits = PageFont(11, true, true);
    TableRow(page, columns, y, QStringLiteral("合計"), WithCurrency(choice.total, ledger), PageFont(11, true),
        totalDigits, Qt::black);
    if (choice.totalOverGoal) {
        // The total itself is what went over an all-money goal.
        QPainter& p = page.Painter();
        p.setFont(totalDigits);
        p.setPen(GoalRed);
        p.drawText(QRectF(columns.itemWidth + columns.padding, y, columns.amountWidth - 2 * columns.padding,
                       columns.rowHeight),
            Qt::AlignRight | Qt::AlignVCenter, WithCurrency(choice.total, ledger));
    }
    return { 0, page.Top(), columns.itemWidth + columns.amountWidth, y + columns.rowHeight - page.Top() };
}

// The memo as it was typed, in a frame across the page. A long memo gets a
// smaller font until it fits the room left; nothing of it is dropped.
void DrawMemo(Page& page, const QString& memo, double bottom)
{
    QPainter& p = page.Painter();
    p.setFont(PageFont(11, true));
    p.setPen(Qt::black);
    const QRectF heading(0, page.Top(), page.Width(), page.Metrics(PageFont(11, true)).height());
    p.drawText(heading, Qt::AlignLeft | Qt::AlignTop, QStringLiteral("メモ"));
    page.Took(heading);
    const double top = heading.bottom() + page.Mm(1);
    // A table reaching down to the limit would make the height negative; zero keeps the frame
    // valid, and the border below still grows with the text.
    const QRectF frame(0, top, page.Width(), std::max(bottom - top, 0.0));
    const QRectF text = frame.adjusted(page.Mm(2), page.Mm(2), -page.Mm(2), -page.Mm(2));
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    QFont font = PageFont(10.5);
    // Tries 10.5, 10 and so on down to 4.5 points and stops at the first size that fits. If even
    // 4.5 is too tall, the memo is drawn at that size.
    for (double points = 10.5; points > 4; points -= 0.5) {
        font.setPointSizeF(points);
        p.setFont(font);
        if (p.boundingRect(text, flags, memo).height() <= text.height()) {
            break;
        }
    }
    QRectF drawn;
    p.drawText(text, flags, memo, &drawn);
    p.setPen(TableRule);
    // Text that still runs past the frame pulls the border down to 2 mm below its last line.
    const QRectF border(frame.topLeft(), QPointF(frame.right(), std::max(frame.bottom(), drawn.bottom() + page.Mm(2))));
    p.drawRect(border);
    page.Took(border);
}

} // namespace

QRectF DrawPrintPage(QPainter& painter, const Ledger& ledger, const PrintChoice& choice)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    Page page(painter);
    page.Line(Q(ledger.LedgerName), PageFont(18, true), 2);
    page.Line(Q(PeriodTitle(choice.period, ledger.ClosingDay)), PageFont(14, true), 2);
    page.Line(choice.goalLine, PageFont(10.5), 4);
    const QRectF table = DrawTable(page, ledger, choice);
    double bandBottom = table.bottom();
    const bool rowsDonut = choice.period.view == ShownView::Year || choice.period.view == ShownView::ChosenPeriod;
    if (HasPeriodDonut(choice.period) || rowsDonut) {
        const double left = table.right() + page.Mm(6);
        const QRectF donut(left, table.top(), page.Width() - left, std::max(table.height(), page.Mm(75)));
        if (rowsDonut) {
            DrawRowsDonut(painter, donut, ledger, choice.rows);
        } else {
            DrawPeriodDonut(painter, donut, ledger, choice.view, choice.period);
        }
        page.Took(donut);
        bandBottom = donut.bottom();
    }
    page.MoveTo(bandBottom + page.Mm(5));
    // The year's bars take the foot of the page; a day's memo the room
    // between the table and the bars.
    const double barsHeight = std::min(page.Mm(95), page.Bottom() - page.Top());
    const double barsTop = page.Bottom() - barsHeight;
    if (choice.period.view == ShownView::Day) {
        DrawMemo(page, choice.memo, barsTop - page.Mm(4));
    }
    if (choice.period.view == ShownView::Month || choice.period.view == ShownView::ClosingDay) {
        const QRectF room(0, page.Top(), page.Width(), std::max(barsTop - page.Mm(4) - page.Top(), 0.0));
        if (const QRectF budgets = DrawBudgetPart(painter, room, ledger, choice.view, choice.period.month);
            !budgets.isEmpty()) {
            page.Took(budgets);
        }
    }
    const QRectF bars(0, barsTop, page.Width(), barsHeight);
    DrawYearChart(painter, bars, ledger, choice.view, choice.period);
    page.Took(bars);
    painter.restore();
    return page.Used();
}
