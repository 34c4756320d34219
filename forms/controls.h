// The makers of the windows' controls: each control at its designed place,
// given in twips, with the look every window gives that kind of control. No
// Qt layouts: the designed positions are behaviour.
#pragma once

#include "caption_label.h"
#include "design.h"
#include "text_box.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QPushButton>
#include <QStringList>

template <typename T> T* Place(T* widget, int left, int top, int width, int height)
{
    widget->setGeometry(TwipsRect(left, top, width, height));
    return widget;
}

// A caption at the top left of its box; an invalid back follows the palette.
CaptionLabel* MakeLabel(
    QWidget* parent, const QString& caption, int left, int top, int width, int height, const QColor& back = QColor());
// The same, its caption wrapped onto as many lines as the box holds.
CaptionLabel* MakeWrappedLabel(
    QWidget* parent, const QString& caption, int left, int top, int width, int height, const QColor& back = QColor());
// Enter on a focused button does not press it.
QPushButton* MakeButton(QWidget* parent, const QString& caption, int left, int top, int width, int height);
QCheckBox* MakeCheckBox(QWidget* parent, const QString& caption, int left, int top, int width, int height);
// A panel drawn over the window's controls; made hidden.
QGroupBox* MakeFrame(QWidget* parent, const QString& caption, int left, int top, int width, int height);
// A one-pixel horizontal rule.
QFrame* MakeLine(QWidget* parent, int left, int top, int right);
TextBox* MakeTextBox(QWidget* parent, int left, int top, int width, int height, const QFont& font);
// An editable box over the entries that acts only on a chosen one; it starts
// with none chosen and an empty text.
QComboBox* MakeComboBox(QWidget* parent, int left, int top, int width, int height, const QStringList& entries);
