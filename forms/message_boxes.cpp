#include "message_boxes.h"

#include "design.h"

#include <QMessageBox>
#include <QPushButton>

void ComposeMessageBox(QMessageBox& box, const QString& text, const QString& title, Buttons buttons, Icon icon)
{
    box.setWindowTitle(title);
    // A box is a window of its own and takes the application's font, a Latin
    // face that leaves the Japanese to a fallback; text and buttons alike
    // speak in the program's face.
    box.setFont(DesignFont(Face::PGothic, 9));
    // The program's texts break lines with CR LF or a lone CR.
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    box.setText(shown);
    box.setIcon(icon == Icon::Question  ? QMessageBox::Question
            : icon == Icon::Exclamation ? QMessageBox::Warning
                                        : QMessageBox::NoIcon);
    switch (buttons) {
    case Buttons::Ok:
        box.setEscapeButton(box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole));
        break;
    case Buttons::YesNo:
        box.addButton(QStringLiteral("はい"), QMessageBox::YesRole);
        box.setEscapeButton(box.addButton(QStringLiteral("いいえ"), QMessageBox::NoRole));
        break;
    case Buttons::YesNoCancel:
        box.addButton(QStringLiteral("はい"), QMessageBox::YesRole);
        box.addButton(QStringLiteral("いいえ"), QMessageBox::NoRole);
        box.setEscapeButton(box.addButton(QStringLiteral("キャンセル"), QMessageBox::RejectRole));
        break;
    }
}

Answer QtMessageBoxes::Show(
    QWidget* owner, const QString& text, const QString& title, Buttons buttons, Icon icon, bool systemModal)
{
    QMessageBox box(owner);
    ComposeMessageBox(box, text, title, buttons, icon);
    if (systemModal) {
        box.setWindowModality(Qt::ApplicationModal);
    }
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    // Without a clicked button the role matches neither test below, and the button set decides the
    // answer.
    const QMessageBox::ButtonRole role = clicked != nullptr ? box.buttonRole(clicked) : QMessageBox::InvalidRole;
    if (role == QMessageBox::YesRole) {
        return Answer::Yes;
    }
    if (role == QMessageBox::NoRole) {
        return Answer::No;
    }
    if (buttons == Buttons::YesNoCancel) {
        return Answer::Cancel;
    }
    // The OK button has AcceptRole, so its answer comes from here; a YesNo box without a reply
    // counts as No.
    return buttons == Buttons::YesNo ? Answer::No : Answer::Ok;
}
