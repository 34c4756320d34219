// Designed geometry and fonts. Positions and sizes are given in twips, as the
// windows were designed; Qt gets logical pixels at 15 twips a pixel.
#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <string>

inline constexpr int TwipsPerPixel = 15;

int Px(int twips);
int Twips(int pixels);
QRect TwipsRect(int left, int top, int width, int height);

// A window's place on the screen as the startup file keeps it: twips of the
// screen's own pixels, 15 a pixel. Qt places windows in logical pixels, the
// screen's pixels divided by its device pixel ratio, so a place kept in
// logical pixels would land elsewhere at another scale factor.
QPoint ScreenTwips(const QPoint& logical, double pixelRatio);
QPoint FromScreenTwips(const QPoint& twips, double pixelRatio);

// The designed faces. The Windows fonts are not on Linux, so each asks for
// the designed family first where it is installed and then its metric twin
// from the IPA fonts; fontconfig would otherwise fall back to a face with
// wider digits.
enum class Face { Gothic, PGothic };
QFont DesignFont(Face face, double points, bool bold = false, bool italic = false);
// The families asked for, given the installed ones.
QStringList DesignFamilies(Face face, const QStringList& installed);

// The model keeps UTF-8; Qt keeps UTF-16.
QString Q(const std::string& text);
std::string S(const QString& text);
