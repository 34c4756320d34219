/*
 * Finds texts that do not fit by drawing them into an image and comparing the inked pixels with
 * the room the control gives. ClippedTexts walks the window's child widgets and picks a check by
 * widget type. Each check works out its control's text area and passes it to CheckInk, except that
 * line edits are also tested for scrolling and do their own sum. Findings gather in one vector, so
 * a misfit does not hide the ones after it.
 */
#include "text_fit.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyleOption>

namespace {

// QLineEdit keeps this much room on each side of its text.
constexpr int LineEditMargin = 2;

// The pixels a text inks when drawn into an area as a control draws it,
// relative to the area: an italic glyph reaches past its advance and a line
// may or may not use its leading, which no font metric reports reliably.
QRect InkOf(const QFont& font, const QSize& area, int flags, const QString& text)
{
    const QFontMetrics metrics(font);
    // Leaves room round the area for text that spills out, since TextDontClip lets it be drawn
    // there. With a font height of 20 and an advance of 80 the pad is 120, so an area of 50 by 20
    // is drawn in an image of 290 by 260.
    const int pad = 2 * metrics.height() + metrics.horizontalAdvance(text);
    QImage image(area.width() + 2 * pad, area.height() + 2 * pad, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        // The inner scope ends the painter before the pixels are read.
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QRect(QPoint(pad, pad), area), flags | Qt::TextDontClip, text);
    }
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The threshold leaves out the faint edge pixels of smoothed glyphs, which would
            // otherwise count as overhang.
            if (qGray(image.pixel(x, y)) < 160) {
                // Taking off the pad puts 0,0 at the area's corner, so ink to the left of it or
                // above it has negative coordinates. Uniting with a null rectangle gives the other
                // one, so the first dark pixel starts the bounds, and a text without ink returns a
                // null rectangle.
                ink |= QRect(x - pad, y - pad, 1, 1);
            }
        }
    }
    return ink;
}

std::string Describe(const QWidget& widget, const QString& text, int over, const char* what)
{
    // The position within the whole window tells apart controls of the same class, however deeply
    // they are nested.
    const QPoint at = widget.mapTo(widget.window(), QPoint(0, 0));
    return std::string(widget.metaObject()->className()) + " at " + std::to_string(at.x()) + ","
        + std::to_string(at.y()) + " \"" + text.toStdString() + "\" " + std::to_string(over) + " px too " + what;
}

// The ink may reach into the slack round the area: a widget draws its text
// in its contents and clips it only at its own edges.
void CheckInk(const QWidget& widget, const QSize& area, int flags, const QString& text, std::vector<std::string>& out,
    const QMargins& slack = {})
{
    if (text.isEmpty()) {
        return;
    }
    const QRect ink = InkOf(widget.font(), area, flags, text);
    // A text of spaces is not empty but inks nothing, and a null rectangle has no edges to
    // compare.
    if (ink.isNull()) {
        return;
    }
    // right() is the last inked column, hence the + 1. Ink from -3 to 101 in an area 100 wide with
    // a slack of 2 on each side gives max(-2 + 3, 102 - 100 - 2) = 1 px too wide. The worse side
    // is reported, not the sum of both.
    if (const int wide = std::max(-slack.left() - ink.left(), ink.right() + 1 - area.width() - slack.right());
        wide > 0) {
        out.push_back(Describe(widget, text, wide, "wide"));
    }
    // Judged apart from the width, so one text can add two lines.
    if (const int tall = std::max(-slack.top() - ink.top(), ink.bottom() + 1 - area.height() - slack.bottom());
        tall > 0) {
        out.push_back(Describe(widget, text, tall, "tall"));
    }
}

void CheckLabel(const QLabel& label, const QString& text, std::vector<std::string>& out)
{
    const int flags = static_cast<int>(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0);
    const QRect contents = label.contentsRect();
    const QRect whole = label.rect();
    // The slack is the band between the contents and the label's own edges. Contents from 2 to 97
    // in a label from 0 to 99 give 2 on each side.
    CheckInk(label, contents.size(), flags, text, out,
        QMargins(contents.left() - whole.left(), contents.top() - whole.top(), whole.right() - contents.right(),
            whole.bottom() - contents.bottom()));
}

// The line a box shows its text on: the box's contents less its margins.
QSize LineEditTextArea(const QLineEdit& box)
{
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.rect = box.rect();
    // A box without a frame must report a line width of 0, or the style could take a frame off its
    // contents.
    option.lineWidth = box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box) : 0;
    const QRect contents = box.style()->subElementRect(QStyle::SE_LineEditContents, &option, &box);
    const QMargins margins = box.textMargins();
    // The fixed margin comes off both sides, on top of the margins set on the box itself.
    return QSize(contents.width() - margins.left() - margins.right() - 2 * LineEditMargin, contents.height());
}

// A box scrolls a text that does not fit its line (room for the cursor
// included), hiding its start; a text that fits may ink into the margins.
void CheckLineEdit(const QLineEdit& box, const QStringList& texts, std::vector<std::string>& out)
{
    const QSize area = LineEditTextArea(box);
    // Only the horizontal alignment is taken over: the line is drawn at the top of an area one
    // font height high, and its height is not judged.
    const int flags = static_cast<int>(box.alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignTop;
    const QFontMetrics metrics(box.font());
    for (const QString& text : texts) {
        if (text.isEmpty()) {
            continue;
        }
        // The extra pixel is the cursor's: an advance of 98 in a width of 98 gives 1, so that text
        // already scrolls.
        const int scrolled = metrics.horizontalAdvance(text) + 1 - area.width();
        const QRect ink = InkOf(box.font(), QSize(area.width(), metrics.height()), flags, text);
        // Ink may reach LineEditMargin pixels past either end of the area before it counts.
        const int inked = ink.isNull()
            ? 0
            : std::max(-LineEditMargin - ink.left(), ink.right() + 1 - area.width() - LineEditMargin);
        if (const int wide = std::max(scrolled, inked); wide > 0) {
            out.push_back(Describe(box, text, wide, "wide"));
        }
    }
}

void CheckComboBox(const QComboBox& box, QStringList texts, std::vector<std::string>& out)
{
    texts << box.currentText();
    // Any entry can become the text shown in the line edit, so all of them are measured there, not
    // just the current one.
    for (int i = 0; i < box.count(); ++i) {
        texts << box.itemText(i);
    }
    if (box.lineEdit() != nullptr) {
        CheckLineEdit(*box.lineEdit(), texts, out);
    }
}

void CheckButtonText(const QWidget& widget, const QString& text, const QRect& contents, std::vector<std::string>& out)
{
    // The height of 1000 is far more than a caption needs, so running out at the bottom is not
    // reported and the check is in effect one of width.
    CheckInk(widget, QSize(contents.width(), 1000), Qt::AlignHCenter | Qt::AlignTop, text, out);
}

void CheckPushButton(const QPushButton& button, std::vector<std::string>& out)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    CheckButtonText(
        button, button.text(), button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button), out);
}

void CheckCheckBox(const QCheckBox& box, std::vector<std::string>& out)
{
    QStyleOptionButton option;
    option.initFrom(&box);
    option.text = box.text();
    // The contents rectangle leaves out the indicator, so the text has only the width beside it.
    const QRect contents = box.style()->subElementRect(QStyle::SE_CheckBoxContents, &option, &box);
    CheckInk(box, QSize(contents.width(), 1000), Qt::AlignLeft | Qt::AlignTop, box.text(), out);
}

void CheckList(const QListWidget& list, std::vector<std::string>& out)
{
    for (int i = 0; i < list.count(); ++i) {
        // The viewport is what remains inside the frame and beside a scroll bar, so entries are
        // held to the width really visible.
        CheckInk(list, QSize(list.viewport()->width(), 1000), Qt::AlignLeft | Qt::AlignTop, list.item(i)->text(), out);
    }
}

void CheckGroupBox(const QGroupBox& frame, std::vector<std::string>& out)
{
    CheckInk(frame, QSize(frame.width(), 1000), Qt::AlignLeft | Qt::AlignTop, frame.title(), out);
}

} // namespace

std::vector<std::string> ClippedTexts(const QWidget& window, const QHash<const QWidget*, QStringList>& samples)
{
    std::vector<std::string> out;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (qobject_cast<const QAbstractItemView*>(widget->parentWidget()) != nullptr) {
            continue; // a view's own parts
        }
        // A widget without samples gets an empty list. Samples are used for labels, line edits and
        // combo boxes; for other controls they have no effect.
        const QStringList texts = samples.value(widget);
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            CheckLabel(*label, label->text(), out);
            for (const QString& text : texts) {
                CheckLabel(*label, text, out);
            }
        } else if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
            CheckComboBox(*combo, texts, out);
        } else if (const auto* box = qobject_cast<const QLineEdit*>(widget)) {
            // findChildren also returns the line edit inside a combo box. CheckComboBox measures
            // that one, so taking it here as well would report a misfit twice.
            if (qobject_cast<const QComboBox*>(box->parentWidget()) == nullptr) {
                CheckLineEdit(*box, QStringList(texts) << box->text(), out);
            }
        } else if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
            CheckPushButton(*button, out);
        } else if (const auto* check = qobject_cast<const QCheckBox*>(widget)) {
            CheckCheckBox(*check, out);
        } else if (const auto* list = qobject_cast<const QListWidget*>(widget)) {
            CheckList(*list, out);
        } else if (const auto* frame = qobject_cast<const QGroupBox*>(widget)) {
            CheckGroupBox(*frame, out);
        }
    }
    return out;
}
