// Designed geometry and fonts. Positions and sizes are given in twips, as the
// windows were designed; Qt gets logical pixels at 15 twips a pixel.
#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>
#include <string>

inline constexpr int TwipsPerPixel = 15;

int Px(int twips);
int Twips(int pixels);
QRect TwipsRect(int left, int top, int width, int height);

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
