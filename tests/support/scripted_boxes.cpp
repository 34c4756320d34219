#include "scripted_boxes.h"

#include <gtest/gtest.h>

Answer ScriptedBoxes::Show(
    QWidget*, const QString& text, const QString& title, Buttons buttons, Icon icon, bool systemModal)
{
    shown.push_back({ text, title, buttons, icon, systemModal });
    if (buttons == Buttons::Ok) {
        return Answer::Ok;
    }
    if (answers_.empty()) {
        ADD_FAILURE() << "unexpected question: " << text.toStdString();
        return Answer::Cancel;
    }
    Answer answer = answers_.front();
    answers_.pop_front();
    return answer;
}

void ScriptedBoxes::Reply(Answer answer)
{
    answers_.push_back(answer);
}
