// Every message box of the program goes through this one interface, so that
// tests can answer them and no test ever opens a modal dialog.
#pragma once

#include <QString>

class QMessageBox;
class QWidget;

enum class Buttons { Ok, YesNo, YesNoCancel };
enum class Icon { None, Question, Exclamation };
enum class Answer { Ok, Yes, No, Cancel };

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // systemModal: the box blocks every window, as the version box does.
    virtual Answer Show(
        QWidget* owner, const QString& text, const QString& title, Buttons buttons, Icon icon, bool systemModal = false)
        = 0;
};

// The real boxes, with Japanese button texts whatever the system's language.
class QtMessageBoxes : public MessageBoxes {
public:
    Answer Show(QWidget* owner, const QString& text, const QString& title, Buttons buttons, Icon icon,
        bool systemModal) override;
};

// Fills a box with the text, title, icon and Japanese buttons the real boxes
// show, without showing it.
void ComposeMessageBox(QMessageBox& box, const QString& text, const QString& title, Buttons buttons, Icon icon);
