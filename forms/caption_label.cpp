#include "caption_label.h"

#include "palette.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

CaptionLabel::CaptionLabel(QWidget* parent)
    : QLabel(parent)
{
    setAutoFillBackground(true);
}

void CaptionLabel::setCaption(const QString& caption)
{
    // Every assignment runs the change handler, also one that keeps the text:
    // the day total relies on one run per assignment.
    setText(caption);
    speakPlaceholder();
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
    return palette().color(QPalette::Window);
}

void CaptionLabel::setForeColor(const QColor& color)
{
    fore_ = color;
    applyColors();
}

QColor CaptionLabel::foreColor() const
{
    return palette().color(QPalette::WindowText);
}

void CaptionLabel::applyColors()
{
    QPalette colors = palette();
    if (back_.isValid()) {
        colors.setColor(QPalette::Window, back_);
        colors.setColor(QPalette::WindowText, fore_.isValid() ? fore_ : QColor(0, 0, 0));
    } else if (fore_.isValid()) {
        colors.setColor(QPalette::WindowText, fore_);
    }
    // The goal colouring sets every row's colour at each change of the day
    // total, mostly to what it already is; an unchanged palette is left alone
    // rather than resolved against the window's again.
    const QPalette& current = palette();
    if (colors == current && colors.resolveMask() == current.resolveMask()) {
        return;
    }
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

void CaptionLabel::setPlaceholder(const QString& text)
{
    if (text == placeholder_) {
        return;
    }
    placeholder_ = text;
    speakPlaceholder();
    update();
}

// A screen reader reads a label's text as its name; while the grey
// placeholder stands in for an empty caption, it is read instead.
void CaptionLabel::speakPlaceholder()
{
    const QString name = text().isEmpty() ? placeholder_ : QString();
    if (name != spokenPlaceholder_) {
        spokenPlaceholder_ = name;
        setAccessibleName(name);
    }
}

void CaptionLabel::setCutWithEllipsis(bool on)
{
    cut_ = on;
    update();
}

QString CaptionLabel::shownText() const
{
    if (!cut_ || fontMetrics().horizontalAdvance(text()) <= contentsRect().width()) {
        return text();
    }
    return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
}

void CaptionLabel::paintEvent(QPaintEvent* event)
{
    const QString shown = shownText();
    if (shown == text()) {
        QLabel::paintEvent(event);
    } else {
        QPainter painter(this);
        style()->drawItemText(
            &painter, contentsRect(), static_cast<int>(alignment()), palette(), isEnabled(), shown, foregroundRole());
    }
    if (!placeholder_.isEmpty() && text().isEmpty()) {
        QPainter painter(this);
        painter.setPen(PlaceholderGrey);
        painter.drawText(contentsRect().adjusted(margin(), margin(), -margin(), -margin()), alignment(), placeholder_);
    }
}
