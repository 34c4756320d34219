/*
 * Paints a framed bar whose coloured part is as wide as the fraction, held to 0..1, so a budget
 * used at 1.3 shows as just full.
 */
#include "usage_bar.h"

#include <QPainter>
#include <algorithm>
#include <array>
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
    // Picked by the numeric value of colour_, so the order here has to follow BarColour's.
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
    // drawRect's outline runs one pixel past the rectangle at right and bottom, so trimming left
    // and top leaves the inside.
    QRect filled = frame.adjusted(1, 1, 0, 0);
    filled.setWidth(static_cast<int>(std::lround(filled.width() * fraction_)));
    painter.fillRect(filled, fills[static_cast<std::size_t>(colour_)]);
}
