// The windows' designed colours, and the palette code that gives a control
// its designed background with the text colour that goes with it, so that it
// reads the same under a dark desktop palette.
#pragma once

#include <QColor>

class QPushButton;
class QWidget;

inline const QColor White { 255, 255, 255 };
inline const QColor Black { 0, 0, 0 };
inline const QColor Red { 255, 0, 0 };
inline const QColor Highlight { 155, 155, 255 };
inline const QColor LightGrey { 224, 224, 224 };
inline const QColor Grey { 192, 192, 192 };
inline const QColor TotalBack { 255, 224, 192 };
// What went over the spending goal, wherever it is shown: the window's labels,
// the chart's bars and goal line, the printed page.
inline const QColor GoalRed = Red;
// What is shown for what has no name of its own: a label's placeholder, the
// charts' part of the amounts entered without an item.
inline const QColor PlaceholderGrey { 128, 128, 128 };

// A check box or other plain control: its background and text, the text
// greyed while the control is disabled.
void PaintDesigned(QWidget& widget, const QColor& back, const QColor& text = Black);
// A push button's face and caption, painted through a style sheet.
void PaintButton(QPushButton& button, const QColor& back, const QColor& text = Black);
