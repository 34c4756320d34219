/*
 * Stands in for the message boxes: Show records a box and answers it from a queue that Reply
 * fills, and IsBox compares one recorded box with what a test expects. Replies are used first in,
 * first out, so they must be queued before the action that asks.
 */
#include "scripted_boxes.h"

#include <gtest/gtest.h>
#include <string>

namespace {

const char* IconName(Icon icon)
{
    switch (icon) {
    case Icon::None:
        return "no icon";
    case Icon::Question:
        return "question";
    case Icon::Exclamation:
        return "exclamation";
    }
    return "?";
}

const char* ButtonsName(Buttons buttons)
{
    switch (buttons) {
    case Buttons::Ok:
        return "OK";
    case Buttons::YesNo:
        return "yes/no";
    case Buttons::YesNoCancel:
        return "yes/no/cancel";
    }
    return "?";
}

} // namespace

testing::AssertionResult IsBox(const ShownBox& box, const ExpectedBox& expected)
{
    std::string differences;
    auto differ = [&](const char* part, const std::string& shown, const std::string& wanted) {
        differences += std::string("\n  ") + part + ": shown \"" + shown + "\", expected \"" + wanted + "\"";
    };
    if (box.text != expected.text) {
        differ("text", box.text.toStdString(), expected.text.toStdString());
    }
    if (box.title != expected.title) {
        differ("title", box.title.toStdString(), expected.title.toStdString());
    }
    if (box.icon != expected.icon) {
        differ("icon", IconName(box.icon), IconName(expected.icon));
    }
    // Buttons count only when the test named them; systemModal is recorded but not compared.
    if (expected.buttons && box.buttons != *expected.buttons) {
        differ("buttons", ButtonsName(box.buttons), ButtonsName(*expected.buttons));
    }
    if (differences.empty()) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "the box differs:" << differences;
}

Answer ScriptedBoxes::Show(
    QWidget*, const QString& text, const QString& title, Buttons buttons, Icon icon, bool systemModal)
{
    // Recorded before an answer is looked for, so an unexpected question is in the list too.
    shown.push_back({ text, title, buttons, icon, systemModal });
    // An OK box takes nothing from the queue, which keeps a reply for the next real question.
    if (buttons == Buttons::Ok) {
        return Answer::Ok;
    }
    if (answers_.empty()) {
        // ADD_FAILURE fails the test but lets it run on, so an answer must still be returned.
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
