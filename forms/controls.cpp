/*
 * Builds the windows' controls from positions in twips. Each maker creates its widget under the
 * given parent, which then owns it, and sets the look for that kind; all but MakeLine get their
 * pixel rectangle through Place. Connecting handlers is left to the caller.
 */
#include "controls.h"

#include "choice_box.h"
#include "palette.h"

CaptionLabel* MakeLabel(
    QWidget* parent, const QString& caption, int left, int top, int width, int height, const QColor& back)
{
    auto* label = Place(new CaptionLabel(parent), left, top, width, height);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // setText does not emit captionChanged, as setCaption would.
    label->setText(caption);
    if (back.isValid()) {
        label->setBackColor(back);
    }
    return label;
}

CaptionLabel* MakeWrappedLabel(
    QWidget* parent, const QString& caption, int left, int top, int width, int height, const QColor& back)
{
    CaptionLabel* label = MakeLabel(parent, caption, left, top, width, height, back);
    label->setWordWrap(true);
    return label;
}

QPushButton* MakeButton(QWidget* parent, const QString& caption, int left, int top, int width, int height)
{
    auto* button = Place(new QPushButton(caption, parent), left, top, width, height);
    button->setAutoDefault(false);
    return button;
}

QCheckBox* MakeCheckBox(QWidget* parent, const QString& caption, int left, int top, int width, int height)
{
    auto* box = Place(new QCheckBox(caption, parent), left, top, width, height);
    PaintDesigned(*box, LightGrey);
    return box;
}

QGroupBox* MakeFrame(QWidget* parent, const QString& caption, int left, int top, int width, int height)
{
    auto* frame = Place(new QGroupBox(caption, parent), left, top, width, height);
    frame->setAutoFillBackground(true);
    frame->hide();
    return frame;
}

QFrame* MakeLine(QWidget* parent, int left, int top, int right)
{
    auto* line = new QFrame(parent);
    // The height is already in pixels: given to Place as 1 twip it would round to 0.
    line->setGeometry(Px(left), Px(top), Px(right - left), 1);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    return line;
}

TextBox* MakeTextBox(QWidget* parent, int left, int top, int width, int height, const QFont& font)
{
    auto* box = Place(new TextBox(parent), left, top, width, height);
    box->setFont(font);
    return box;
}

QComboBox* MakeComboBox(QWidget* parent, int left, int top, int width, int height, const QStringList& entries)
{
    auto* box = Place(new QComboBox(parent), left, top, width, height);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    // Works on the line edit that setEditable creates; called before it, this would find none and
    // return without effect.
    ActOnChosenEntriesOnly(*box);
    box->addItems(entries);
    // Adding entries to an empty box makes the first one current, so the choice is cleared only
    // after filling.
    box->setCurrentIndex(-1);
    box->setEditText(QString());
    return box;
}
