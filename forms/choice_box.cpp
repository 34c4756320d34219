#include "choice_box.h"

#include <QLineEdit>

void ActOnChosenEntriesOnly(QComboBox& box)
{
    QLineEdit* edit = box.lineEdit();
    if (edit == nullptr) {
        return;
    }
    // These two connections are where the box matches, inserts and
    // activates typed text.
    QObject::disconnect(edit, &QLineEdit::returnPressed, &box, nullptr);
    QObject::disconnect(edit, &QLineEdit::editingFinished, &box, nullptr);
}
