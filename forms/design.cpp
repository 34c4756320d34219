#include "design.h"

#include <QFontDatabase>
#include <QStringList>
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

QStringList DesignFamilies(Face face, const QStringList& installed)
{
    const bool gothic = face == Face::Gothic;
    QStringList families { gothic ? QStringLiteral("ＭＳ ゴシック") : QStringLiteral("ＭＳ Ｐゴシック") };
    // Asked for in vain, the designed face costs every family and style a
    // failed lookup and a fallback sort; the exact name only, not an alias.
    if (!installed.contains(families.front())) {
        families.clear();
    }
    if (gothic) {
        families << QStringLiteral("IPAGothic") << QStringLiteral("IPAゴシック");
    } else {
        families << QStringLiteral("IPAPGothic") << QStringLiteral("IPAPゴシック");
    }
    return families;
}

QFont DesignFont(Face face, double points, bool bold, bool italic)
{
    static const QStringList installed = QFontDatabase::families();
    QFont font;
    font.setFamilies(DesignFamilies(face, installed));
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
