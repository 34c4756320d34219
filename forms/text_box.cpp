/*
 * Runs each key press through one chain: keyPressEvent calls the key-down handler, then typeKey
 * offers the character to the key-press handler, applies the typing limit and last lets QLineEdit
 * edit the text. With the input method off, inputMethodEvent feeds committed text into the same
 * chain as key presses. A press stopped in typeKey is accepted, so the parent widget does not get
 * it.
 */
#include "text_box.h"

#include "half_width.h"
#include "virtual_keys.h"

#include <QInputMethodEvent>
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

void TextBox::setMinusKeyTypesMinus(bool on)
{
    minusKeyTypesMinus_ = on;
}

void TextBox::setInputMethodOn(bool on)
{
    inputMethodOn_ = on;
    setAttribute(Qt::WA_InputMethodEnabled, on);
    setValidator(on ? nullptr : new HalfWidthValidator(this));
}

QVariant TextBox::inputMethodQuery(Qt::InputMethodQuery query) const
{
    if (query == Qt::ImEnabled && !inputMethodOn_) {
        return false;
    }
    return QLineEdit::inputMethodQuery(query);
}

// Nothing is composed inside such a box; what the input method commits is
// typed key by key, so the box's own key rules see every character.
void TextBox::inputMethodEvent(QInputMethodEvent* event)
{
    if (inputMethodOn_) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    event->accept();
    // A committed "a" becomes key 65 with text "a"; a character outside ASCII gets virtual-key
    // code 0 but keeps its text.
    for (const QChar c : HalfWidthNumberText(event->commitString())) {
        const int key
            = c.unicode() < 0x80 ? static_cast<int>(c.toUpper().unicode()) : static_cast<int>(Qt::Key_unknown);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        keyPressEvent(&press);
    }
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
    // Typing replaces the selection, so it does not count: with limit 5 and "12345", one more
    // digit makes 6 and is refused; with two selected, 3 + 1 = 4 passes.
    const qsizetype kept = text().size() - selectedText().size();
    return kept + typed.size() > typingLimit_;
}

void TextBox::keyPressEvent(QKeyEvent* event)
{
    const int keyCode = VirtualKeyOf(*event);
    if (onKeyDown) {
        onKeyDown(keyCode, ShiftStateOf(*event));
    }
    if (minusKeyTypesMinus_ && keyCode == VirtualKey::OemMinus && event->text() != QStringLiteral("-")) {
        // Shift is dropped to match the plain "-", while Ctrl and Alt stay for the chord test. The
        // key-down handler has already seen the real Shift state.
        QKeyEvent minus(QEvent::KeyPress, Qt::Key_Minus, event->modifiers() & ~Qt::ShiftModifier, QStringLiteral("-"),
            event->isAutoRepeat());
        typeKey(&minus);
        event->setAccepted(minus.isAccepted());
        return;
    }
    typeKey(event);
}

// The key-press handler, then the box itself, after the key-down handler.
void TextBox::typeKey(QKeyEvent* event)
{
    QString typed = event->text();
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        typed = QStringLiteral("\r");
    }
    if (!PassKeyPress(typed, onKeyPress)) {
        event->accept();
        return;
    }
    // Backspace and other control characters are not printable, so they still work in a full box.
    // Empty text never exceeds the limit, so at(0) has a character to read.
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
    const bool chord = (ShiftStateOf(*event) & (VirtualKey::CtrlMask | VirtualKey::AltMask)) != 0;
    const QString before = text();
    QLineEdit::keyPressEvent(event);
    // Ctrl+C leaves the text as it was and so reports nothing.
    if (chord && onChordEdit && text() != before) {
        onChordEdit();
    }
}

void TextBox::focusInEvent(QFocusEvent* event)
{
    // QLineEdit goes first because it selects the whole text on Tab, which would undo a selection
    // made by the handler.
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
