// A single-line text box as the windows expect it. Every key goes first to
// the key-down handler with its virtual-key code, then to the key-press
// handler with its character (setting it to 0 swallows the character), and
// only then to the box. The typing limit stops the user, not the program:
// a text the program sets may be longer.
#pragma once

#include <QLineEdit>
#include <functional>

class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);

    std::function<void(int keyCode, int shift)> onKeyDown;
    std::function<void(int& keyAscii)> onKeyPress;
    std::function<void()> onGotFocus;
    std::function<void()> onLostFocus;

    void setTypingLimit(int characters);
    void setInputMethodOn(bool on);
    // Selects the whole text and takes the focus.
    void selectAllAndFocus();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool exceedsLimit(const QString& typed) const;

    int typingLimit_ = 0;
};
