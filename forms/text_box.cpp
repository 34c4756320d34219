#include "text_box.h"

#include "virtual_keys.h"

#include <QKeyEvent>

TextBox::TextBox(QWidget* parent)
    : QLineEdit(parent)
{
    setFrame(true);
}

void TextBox::setTypingLimit(int characters)
{
    typingLimit_ = characters;
}

void TextBox::setInputMethodOn(bool on)
{
    setAttribute(Qt::WA_InputMethodEnabled, on);
}

void TextBox::selectAllAndFocus()
{
    setSelection(0, static_cast<int>(text().size()));
    setFocus(Qt::OtherFocusReason);
}

bool TextBox::exceedsLimit(const QString& typed) const
{
    if (typingLimit_ <= 0 || typed.isEmpty()) {
        return false;
    }
    const qsizetype kept = text().size() - selectedText().size();
    return kept + typed.size() > typingLimit_;
}

void TextBox::keyPressEvent(QKeyEvent* event)
{
    if (onKeyDown) {
        onKeyDown(VirtualKeyOf(*event), static_cast<int>(event->modifiers() & Qt::ShiftModifier ? 1 : 0));
    }
    QString typed = event->text();
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        typed = QStringLiteral("\r");
    }
    if (!typed.isEmpty() && onKeyPress) {
        int keyAscii = typed.at(0).unicode();
        onKeyPress(keyAscii);
        if (keyAscii == 0) {
            event->accept();
            return;
        }
    }
    if (exceedsLimit(typed) && typed.at(0).isPrint()) {
        event->accept();
        return;
    }
    if (typed == QStringLiteral("\r")) {
        // A single-line box has nothing to do with Enter; keep it from
        // reaching the window's default button.
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TextBox::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (onGotFocus) {
        onGotFocus();
    }
}

void TextBox::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (onLostFocus) {
        onLostFocus();
    }
}
