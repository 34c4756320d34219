// The boxes that take numbers only understand half-width digits and signs.
// A Japanese input method (or a paste) can still hand them the full-width
// forms; these are turned into the half-width ones before any rule of the
// box sees them.
#pragma once

#include <QString>
#include <QValidator>

// "０".."９", "＋", "－", "．" become "0".."9", "+", "-", "."; every other
// character stays as it is, so the text keeps its length.
QString HalfWidthNumberText(const QString& text);

// Rewrites whatever reaches a box (typed, committed, pasted, dropped) with
// HalfWidthNumberText and refuses nothing.
class HalfWidthValidator : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};
