/*
 * Edits a memo as plain text and converts its line breaks on the way in and out. Text enters by
 * key, by input method or by paste and drop, and each path maps look-alike signs before the base
 * class inserts it. Keys and committed characters also go through onKeyPress first; pasted and
 * dropped text does not.
 */
#include "memo_box.h"

#include "design.h"
#include "look_alike_input.h"
#include "virtual_keys.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>

QString MemoToBox(const std::string& memo)
{
    QString text = Q(memo);
    // The pair is replaced first; otherwise its CR and LF would turn into two breaks.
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
    // Accepting a refused key keeps it from travelling on to the parent widget.
    if (!PassKeyPress(event->text(), onKeyPress)) {
        event->accept();
        return;
    }
    const QString mapped = MapLookAlikes(event->text());
    if (mapped == event->text()) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    QKeyEvent passed(event->type(), event->key(), event->modifiers(), mapped, event->isAutoRepeat(),
        static_cast<quint16>(event->count()));
    QPlainTextEdit::keyPressEvent(&passed);
    // Qt looks at the original event to decide whether the key goes on to the parent, so the
    // copy's answer is carried back.
    event->setAccepted(passed.isAccepted());
}

void MemoBox::inputMethodEvent(QInputMethodEvent* event)
{
    QString kept;
    for (const QChar character : event->commitString()) {
        int keyAscii = character.unicode();
        if (onKeyPress) {
            onKeyPress(keyAscii);
        }
        // Only 0 counts here: any other value set by the handler leaves the character as it was.
        if (keyAscii != 0) {
            kept += character;
        }
    }
    kept = MapLookAlikes(kept);
    if (kept == event->commitString()) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent passed(event->preeditString(), event->attributes());
    passed.setCommitString(kept, event->replacementStart(), event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&passed);
}

void MemoBox::insertFromMimeData(const QMimeData* source)
{
    if (!source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    QMimeData mapped;
    mapped.setText(MapLookAlikes(source->text()));
    QPlainTextEdit::insertFromMimeData(&mapped);
}
