#include "message_boxes.h"

#include <QMessageBox>
#include <QPushButton>

Answer QtMessageBoxes::Show(
    QWidget* owner, const QString& text, const QString& title, Buttons buttons, Icon icon, bool systemModal)
{
    QMessageBox box(owner);
    box.setWindowTitle(title);
    // The program's texts break lines with CR LF or a lone CR.
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    box.setText(shown);
    box.setIcon(icon == Icon::Question  ? QMessageBox::Question
            : icon == Icon::Exclamation ? QMessageBox::Warning
                                        : QMessageBox::NoIcon);
    if (systemModal) {
        box.setWindowModality(Qt::ApplicationModal);
    }
    QPushButton* yes = nullptr;
    QPushButton* no = nullptr;
    QPushButton* cancel = nullptr;
    QPushButton* ok = nullptr;
    switch (buttons) {
    case Buttons::Ok:
        ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        box.setEscapeButton(ok);
        break;
    case Buttons::YesNo:
        yes = box.addButton(QStringLiteral("はい"), QMessageBox::YesRole);
        no = box.addButton(QStringLiteral("いいえ"), QMessageBox::NoRole);
        box.setEscapeButton(no);
        break;
    case Buttons::YesNoCancel:
        yes = box.addButton(QStringLiteral("はい"), QMessageBox::YesRole);
        no = box.addButton(QStringLiteral("いいえ"), QMessageBox::NoRole);
        cancel = box.addButton(QStringLiteral("キャンセル"), QMessageBox::RejectRole);
        box.setEscapeButton(cancel);
        break;
    }
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    if (clicked != nullptr && clicked == yes) {
        return Answer::Yes;
    }
    if (clicked != nullptr && clicked == no) {
        return Answer::No;
    }
    if (buttons == Buttons::YesNoCancel) {
        return Answer::Cancel;
    }
    return buttons == Buttons::YesNo ? Answer::No : Answer::Ok;
}
