/*
 * Turns a month's budgets and income into finished text, then lays that text out as a four-column
 * table with a balance line below. DrawBudgetPart collects the strings first and hands them to
 * DrawRows several times: measuring only, at smaller and smaller fonts, then once more to paint.
 * Both kinds of pass run the same layout code, so what was measured is what gets painted.
 */
#include "print_budgets.h"

#include "budget_json.h"
#include "chart_amounts.h"
#include "goal_sentence.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

namespace {

struct BudgetRow {
    QString item, budget, used, left;
};

std::vector<BudgetRow> BudgetRows(const Ledger& ledger, const ShownDayModel& view, const Budgets& budgets, int month)
{
    // LeftThisPeriod answers in the order of budgets.items, so the loop below pairs name and line
    // by index; the line for all money stands apart and goes last.
    const LeftTable table = LeftThisPeriod(ledger, view, budgets, month, { month, 1 });
    std::vector<BudgetRow> rows;
    const auto add = [&](const QString& name, const LeftLine& line) {
        // A line without a budget gets no row. Where there is one, left is read unchecked, so the
        // two must be set together.
        if (line.budget) {
            rows.push_back({ name, AmountWithCurrency(ledger, *line.budget), AmountWithCurrency(ledger, line.used),
                AmountWithCurrency(ledger, *line.left) });
        }
    };
    for (std::size_t i = 0; i < budgets.items.size(); ++i) {
        add(QString::fromStdString(budgets.items[i].item), table.items[i]);
    }
    add(QString::fromUtf8(AllMoneyWord), table.allMoney);
    return rows;
}

QString BalanceLineOf(const Ledger& ledger, const ShownDayModel& view, const YearIncomes& incomes, int month)
{
    // month must be 1 to 12: March reads months[2], and 0 would wrap to a huge index.
    const BalanceLine line = BalanceOf(ledger, view, incomes).months[static_cast<std::size_t>(month - 1)];
    const QString spending = QStringLiteral("支出 ") + AmountWithCurrency(ledger, line.spending);
    if (!line.income) {
        return QStringLiteral("%1月　").arg(month) + spending;
    }
    // The month fills %1 first; the three amounts then go in by one call, so a % inside a currency
    // word is not taken for a placeholder.
    return QStringLiteral("%1月　収入 %2　%3　収支 %4")
        .arg(month)
        .arg(AmountWithCurrency(ledger, *line.income), spending, AmountWithCurrency(ledger, *line.balance));
}

// The budgets' own period, which need not be the page's: the closing-day
// totals count the closing day in both months, a budget period once.
QString BudgetHeading(const Ledger& ledger, const Budgets& budgets, int month)
{
    return QStringLiteral("予算（%1）").arg(QString::fromStdString(BudgetPeriodName(ledger, month, budgets.period)));
}

// Returns the rectangle taken from room's top left corner. With draw false nothing is painted, but
// every step of y still has to happen, or the measured height would differ from the painted one.
QRectF DrawRows(QPainter& p, const QRectF& room, const QString& heading, const std::vector<BudgetRow>& rows,
    const QString& balance, const QFont& font, bool draw)
{
    // Measured for the painter's device, since a printer's resolution differs from the screen's.
    const QFontMetricsF metrics(font, p.device());
    const double rowHeight = metrics.height() * 1.4;
    const double pad = metrics.averageCharWidth();
    std::array<double, 4> widths {};
    const auto widen = [&](const BudgetRow& row) {
        const std::array<QString, 4> cells { row.item, row.budget, row.used, row.left };
        for (std::size_t c = 0; c < 4; ++c) {
            widths[c] = std::max(widths[c], metrics.horizontalAdvance(cells[c]) + 2 * pad);
        }
    };
    const BudgetRow header { QStringLiteral("項目"), QStringLiteral("予算"), QStringLiteral("使った"),
        QStringLiteral("残り") };
    widen(header);
    for (const BudgetRow& row : rows) {
        widen(row);
    }
    double y = room.top();
    p.setFont(font);
    if (!rows.empty()) {
        if (draw) {
            p.setPen(Qt::black);
            p.drawText(QRectF(room.left(), y, room.width(), rowHeight), Qt::AlignLeft | Qt::AlignVCenter, heading);
        }
        y += rowHeight;
    }
    // Row 0 is the header and row r is rows[r - 1], so two budgets make three passes. Without
    // budgets the header is left out too.
    for (std::size_t r = 0; r <= rows.size() && !rows.empty(); ++r) {
        const BudgetRow& row = r == 0 ? header : rows[r - 1];
        const std::array<QString, 4> cells { row.item, row.budget, row.used, row.left };
        double x = room.left();
        for (std::size_t c = 0; c < 4; ++c) {
            const QRectF cell(x, y, widths[c], rowHeight);
            if (draw) {
                p.setPen(QColor(0x99, 0x99, 0x99));
                p.drawRect(cell);
                p.setPen(Qt::black);
                p.drawText(cell.adjusted(pad, 0, -pad, 0), (c == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter,
                    cells[c]);
            }
            x += widths[c];
        }
        y += rowHeight;
    }
    if (!balance.isEmpty()) {
        // The gap only parts the line from a table above. Two budgets and a balance take 1 + 3 +
        // 0.4 + 1 = 5.4 row heights.
        y += rows.empty() ? 0 : rowHeight * 0.4;
        if (draw) {
            p.drawText(QRectF(room.left(), y, room.width(), rowHeight), Qt::AlignLeft | Qt::AlignVCenter, balance);
        }
        y += rowHeight;
    }
    // The heading and the balance are not held to the columns, so either may be the widest part.
    const double width = std::max({ widths[0] + widths[1] + widths[2] + widths[3], metrics.horizontalAdvance(balance),
        rows.empty() ? 0.0 : metrics.horizontalAdvance(heading) });
    return { room.left(), room.top(), width, y - room.top() };
}

} // namespace

QRectF DrawBudgetPart(QPainter& painter, const QRectF& room, const Ledger& ledger, const ShownDayModel& view, int month)
{
    const auto budgets = BudgetsOf(ledger);
    const auto incomes = IncomesOf(ledger);
    const std::vector<BudgetRow> rows = budgets ? BudgetRows(ledger, view, *budgets, month) : std::vector<BudgetRow> {};
    const QString heading = budgets ? BudgetHeading(ledger, *budgets, month) : QString();
    // Income lists that are all empty count as no income, and the balance line is left out.
    const bool anyIncome = incomes && std::ranges::any_of(*incomes, [](const auto& list) { return !list.empty(); });
    const QString balance = anyIncome ? BalanceLineOf(ledger, view, *incomes, month) : QString();
    if (rows.empty() && balance.isEmpty()) {
        return {};
    }
    QFont font;
    font.setFamilies({ QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic") });
    // Tries 10, 9.5 and so on down to 4.5 points and stops at the first that fits. If none does,
    // the font stays at 4.5 and the part may reach past room.
    for (double points = 10; points > 4; points -= 0.5) {
        font.setPointSizeF(points);
        const QRectF needs = DrawRows(painter, room, heading, rows, balance, font, false);
        if (needs.height() <= room.height() && needs.width() <= room.width()) {
            break;
        }
    }
    painter.save();
    const QRectF took = DrawRows(painter, room, heading, rows, balance, font, true);
    painter.restore();
    return took;
}
