#include "design.h"

#include <QStringList>
#include <QWidget>
#include <cmath>

int Px(int twips)
{
    return static_cast<int>(std::lround(static_cast<double>(twips) / TwipsPerPixel));
}

int Twips(int pixels)
{
    return pixels * TwipsPerPixel;
}

QRect TwipsRect(int left, int top, int width, int height)
{
    return QRect(Px(left), Px(top), Px(width), Px(height));
}

QFont DesignFont(Face face, double points, bool bold, bool italic)
{
    QFont font;
    if (face == Face::Gothic) {
        font.setFamilies(
            { QStringLiteral("ＭＳ ゴシック"), QStringLiteral("IPAGothic"), QStringLiteral("IPAゴシック") });
    } else {
        font.setFamilies(
            { QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"), QStringLiteral("IPAPゴシック") });
    }
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

std::string S(const QString& text)
{
    return text.toStdString();
}

void PaintDesigned(QWidget& widget, const QColor& back, const QColor& text)
{
    widget.setAutoFillBackground(true);
    QPalette colors = widget.palette();
    colors.setColor(QPalette::Window, back);
    colors.setColor(QPalette::Active, QPalette::WindowText, text);
    colors.setColor(QPalette::Inactive, QPalette::WindowText, text);
    // A disabled control greys its text, as the system's grey text does.
    colors.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
    widget.setPalette(colors);
}
