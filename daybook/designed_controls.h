// The day book's controls made at their designed place, given in twips.
#pragma once

#include "caption_label.h"
#include "design.h"

#include <QGroupBox>
#include <QPushButton>

template <typename T> T* Place(T* widget, int left, int top, int width, int height)
{
    widget->setGeometry(TwipsRect(left, top, width, height));
    return widget;
}

CaptionLabel* MakeLabel(QWidget* parent, const QString& caption, int left, int top, int width, int height);
QPushButton* MakeButton(QWidget* parent, const QString& caption, int left, int top, int width, int height);
// A panel: hidden until its command shows it.
QGroupBox* MakeFrame(QWidget* parent, const QString& caption, int left, int top, int width, int height);
