#include "caption_label.h"

#include <QMouseEvent>

CaptionLabel::CaptionLabel(QWidget* parent)
    : QLabel(parent)
{
    setAutoFillBackground(true);
    back_ = palette().color(QPalette::Window);
    applyColors();
}

void CaptionLabel::setCaption(const QString& caption)
{
    // Every assignment runs the change handler, also one that keeps the text:
    // the day total relies on one run per assignment.
    setText(caption);
    emit captionChanged();
}

QString CaptionLabel::caption() const
{
    return text();
}

void CaptionLabel::setBackColor(const QColor& color)
{
    back_ = color;
    applyColors();
}

QColor CaptionLabel::backColor() const
{
    return back_;
}

void CaptionLabel::setForeColor(const QColor& color)
{
    fore_ = color;
    applyColors();
}

QColor CaptionLabel::foreColor() const
{
    return fore_;
}

void CaptionLabel::applyColors()
{
    QPalette colors = palette();
    colors.setColor(QPalette::Window, back_);
    colors.setColor(QPalette::WindowText, fore_);
    setPalette(colors);
}

void CaptionLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        emit clicked();
    }
    QLabel::mousePressEvent(event);
}

void CaptionLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        emit doubleClicked();
    }
    QLabel::mouseDoubleClickEvent(event);
}
