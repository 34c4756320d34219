// The multi-line memo box. The model keeps memos with CR LF line breaks; the
// box shows "\n". memoText() and setMemoText() convert at this boundary only.
// Typed, committed, pasted and dropped text shows the input methods'
// look-alike signs as the code page's own characters (look_alike_input.h).
#pragma once

#include <QPlainTextEdit>
#include <functional>
#include <string>

class MemoBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit MemoBox(QWidget* parent = nullptr);

    std::function<void(int& keyAscii)> onKeyPress;

    std::string memoText() const;
    void setMemoText(const std::string& memo);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Japanese text arrives from the input method, not as keys: each
    // committed character goes to the key-press handler too.
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
};

// "\r\n" (and a lone "\r") to "\n", and back to "\r\n".
QString MemoToBox(const std::string& memo);
std::string BoxToMemo(const QString& text);
