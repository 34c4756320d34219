// Message boxes for tests: records every box shown and answers from a script.
// A box shown with no answer left fails the test.
#pragma once

#include "clock.h"
#include "message_boxes.h"

#include <deque>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

struct ShownBox {
    QString text;
    QString title;
    Buttons buttons;
    Icon icon;
    bool systemModal;
};

// What a test expects of a shown box; the buttons are checked when given.
struct ExpectedBox {
    QString text;
    QString title;
    Icon icon;
    std::optional<Buttons> buttons = std::nullopt;
};

// Passes when the box shows the expected text, title, icon (and buttons);
// a failure names every part that differs, with what was shown.
testing::AssertionResult IsBox(const ShownBox& box, const ExpectedBox& expected);

class ScriptedBoxes : public MessageBoxes {
public:
    Answer Show(QWidget* owner, const QString& text, const QString& title, Buttons buttons, Icon icon,
        bool systemModal) override;

    // Answers for the next boxes, in order. OK boxes need no answer.
    void Reply(Answer answer);

    std::vector<ShownBox> shown;

private:
    std::deque<Answer> answers_;
};
