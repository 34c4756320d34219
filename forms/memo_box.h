// The multi-line memo box. The model keeps memos with CR LF line breaks; the
// box shows "\n". memoText() and setMemoText() convert at this boundary only.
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
};

// "\r\n" (and a lone "\r") to "\n", and back to "\r\n".
QString MemoToBox(const std::string& memo);
std::string BoxToMemo(const QString& text);
