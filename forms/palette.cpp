/*
 * Colours plain widgets through their palette, which can hold a separate text colour for the
 * disabled state, and push buttons through a style sheet, whose colours one helper writes out as
 * text.
 */
#include "palette.h"

#include <QPalette>
#include <QPushButton>
#include <QWidget>

namespace {

QString Rgb(const QColor& color)
{
    return QStringLiteral("rgb(%1, %2, %3)").arg(color.red()).arg(color.green()).arg(color.blue());
}

} // namespace

void PaintDesigned(QWidget& widget, const QColor& back, const QColor& text)
{
    // Without this a child widget does not paint its own Window colour, and its parent's
    // background shows instead.
    widget.setAutoFillBackground(true);
    QPalette colors = widget.palette();
    colors.setColor(QPalette::Window, back);
    colors.setColor(QPalette::Active, QPalette::WindowText, text);
    colors.setColor(QPalette::Inactive, QPalette::WindowText, text);
    // A disabled control greys its text, as the system's grey text does.
    colors.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
    widget.setPalette(colors);
}

void PaintButton(QPushButton& button, const QColor& back, const QColor& text)
{
    button.setStyleSheet(QStringLiteral("background-color: %1; color: %2;").arg(Rgb(back), Rgb(text)));
}
