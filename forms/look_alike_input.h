// Keeps the input methods' look-alike signs (〜 as U+301C, − as U+2212, ¥,
// ...) out of a single-line box: whatever is typed, committed by the input
// method, pasted or dropped shows at once as the character the ledger's code
// page holds. The amount boxes have rules of their own and do not use this.
#pragma once

#include <QString>
#include <QValidator>

class QLineEdit;

QString MapLookAlikes(const QString& text);

class LookAlikeValidator : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString& input, int& position) const override;
};

// Gives the box a LookAlikeValidator, owned by the box.
void MapLookAlikesIn(QLineEdit* box);
