// A label as the windows expect it: setting its caption runs its change
// handler at once, it reports clicks and double clicks, and it carries a
// background and a text colour of its own. A label given a background also
// keeps its own text colour, so that it reads the same under any desktop
// palette; one without follows the palette, as the window around it does.
#pragma once

#include <QColor>
#include <QLabel>

class CaptionLabel : public QLabel {
    Q_OBJECT
public:
    explicit CaptionLabel(QWidget* parent = nullptr);

    void setCaption(const QString& caption);
    QString caption() const;
    void setBackColor(const QColor& color);
    QColor backColor() const;
    void setForeColor(const QColor& color);
    QColor foreColor() const;
    // A grey text shown while the caption is empty; it is no caption.
    void setPlaceholder(const QString& text);
    QString placeholder() const
    {
        return placeholder_;
    }
    // A caption wider than the label is shown cut with "…" at its end; the
    // caption itself (and what a screen reader reads) stays whole.
    void setCutWithEllipsis(bool on);
    // The caption as drawn: cut where it does not fit and cutting is on.
    QString shownText() const;

signals:
    void captionChanged();
    void clicked();
    void doubleClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void applyColors();
    void speakPlaceholder();

    QColor back_; // invalid: the palette's
    QColor fore_; // invalid: black on a background of its own, else the palette's
    QString placeholder_;
    QString spokenPlaceholder_; // the placeholder as it was given as the accessible name
    bool cut_ = false;
};
