#include "memo_box.h"

#include "design.h"

#include <QKeyEvent>

QString MemoToBox(const std::string& memo)
{
    QString text = Q(memo);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

std::string BoxToMemo(const QString& text)
{
    QString memo = text;
    memo.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return S(memo);
}

MemoBox::MemoBox(QWidget* parent)
    : QPlainTextEdit(parent)
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setAttribute(Qt::WA_InputMethodEnabled, true);
}

std::string MemoBox::memoText() const
{
    return BoxToMemo(toPlainText());
}

void MemoBox::setMemoText(const std::string& memo)
{
    const QString text = MemoToBox(memo);
    // Setting the text it already shows is no change, as for any text box.
    if (text != toPlainText()) {
        setPlainText(text);
    }
}

void MemoBox::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    if (!typed.isEmpty() && onKeyPress) {
        int keyAscii = typed.at(0).unicode();
        onKeyPress(keyAscii);
        if (keyAscii == 0) {
            event->accept();
            return;
        }
    }
    QPlainTextEdit::keyPressEvent(event);
}
