#include "design.h"

#include <QFontDatabase>
#include <QStringList>
#include <algorithm>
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

QPoint ScreenTwips(const QPoint& logical, double pixelRatio)
{
    const auto twips = [pixelRatio](int px) { return static_cast<int>(std::lround(px * pixelRatio * TwipsPerPixel)); };
    return { twips(logical.x()), twips(logical.y()) };
}

QPoint FromScreenTwips(const QPoint& twips, double pixelRatio)
{
    const auto px = [pixelRatio](int t) {
        return static_cast<int>(std::lround(static_cast<double>(t) / TwipsPerPixel / pixelRatio));
    };
    return { px(twips.x()), px(twips.y()) };
}

QStringList DesignFamilies(Face face, const QStringList& installed)
{
    const bool gothic = face == Face::Gothic;
    const QString designed = gothic ? QStringLiteral("ＭＳ ゴシック") : QStringLiteral("ＭＳ Ｐゴシック");
    // The IPA face under its two names, as fontconfig may list either.
    const QStringList ipa = gothic ? QStringList { QStringLiteral("IPAGothic"), QStringLiteral("IPAゴシック") }
                                   : QStringList { QStringLiteral("IPAPGothic"), QStringLiteral("IPAPゴシック") };
    // Asked for in vain, the designed face costs every family and style a
    // failed lookup and a fallback sort; the exact name only, not an alias.
    QStringList families;
    if (installed.contains(designed)) {
        families << designed;
    }
    // A second family in the list makes every font sort the fallback faces
    // when it is first loaded, glyphs missing or not; the IPA face has every
    // character the window shows, so it is asked for under one name, and a
    // glyph it lacks still comes from the fallbacks, sorted only then.
    const auto listed = std::ranges::find_if(ipa, [&](const QString& name) { return installed.contains(name); });
    if (listed != ipa.end()) {
        families << *listed;
    } else {
        families << ipa;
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
