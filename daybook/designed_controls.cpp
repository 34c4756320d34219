/*
 * Builds labels, buttons and hidden panels as children of the given parent, which then owns them;
 * Place sets the geometry and returns the same widget for further set-up.
 */
#include "designed_controls.h"

CaptionLabel* MakeLabel(QWidget* parent, const QString& caption, int left, int top, int width, int height)
{
    auto* label = Place(new CaptionLabel(parent), left, top, width, height);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setText(caption);
    return label;
}

QPushButton* MakeButton(QWidget* parent, const QString& caption, int left, int top, int width, int height)
{
    auto* button = Place(new QPushButton(caption, parent), left, top, width, height);
    button->setAutoDefault(false);
    return button;
}

QGroupBox* MakeFrame(QWidget* parent, const QString& caption, int left, int top, int width, int height)
{
    auto* frame = Place(new QGroupBox(caption, parent), left, top, width, height);
    // A child widget paints no background by default, so controls beneath would show through.
    frame->setAutoFillBackground(true);
    frame->hide();
    return frame;
}
