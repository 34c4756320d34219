// A single-line text box as the windows expect it. Every key goes first to
// the key-down handler with its virtual-key code, then to the key-press
// handler with its character (setting it to 0 swallows the character), and
// only then to the box. The typing limit stops the user, not the program:
// a text the program sets may be longer.
//
// A box with its input method off takes half-width text only: it tells the
// input method it takes none (Qt's line edit would say it does), text an
// input method commits all the same goes through the key handlers as typed
// keys, and full-width digits and signs become half-width ones however
// they arrive.
#pragma once

#include <QLineEdit>
#include <functional>

class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);

    std::function<void(int keyCode, int shift)> onKeyDown;
    std::function<void(int& keyAscii)> onKeyPress;
    // A key held with Ctrl or Alt that changed the text (paste, cut, undo).
    std::function<void()> onChordEdit;
    std::function<void()> onGotFocus;
    std::function<void()> onLostFocus;

    void setTypingLimit(int characters);
    // The main keyboard's minus key types "-" here whatever Shift makes it
    // type elsewhere ("_" or "="), as a box that takes signed numbers wants.
    void setMinusKeyTypesMinus(bool on);
    void setInputMethodOn(bool on);
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    // Selects the whole text and takes the focus.
    void selectAllAndFocus();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    bool exceedsLimit(const QString& typed) const;
    void typeKey(QKeyEvent* event);

    int typingLimit_ = 0;
    bool minusKeyTypesMinus_ = false;
    bool inputMethodOn_ = true;
};
