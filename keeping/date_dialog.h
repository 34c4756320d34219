// The small window of "日付へ移動…": a month (1 to 12) and a day (1 to the
// month's length as the day view counts it, February with 29 days only in a
// leap-year ledger), with OK and キャンセル. Asking is the command's; the
// window only offers the boxes and keeps the day within the month.
#pragma once

#include "ledger.h"

#include <QDialog>
#include <optional>
#include <utility>

class QSpinBox;

class DateDialog : public QDialog {
    Q_OBJECT
public:
    DateDialog(const Ledger& ledger, int month, int day, QWidget* parent = nullptr);

    // The month and day chosen, or nothing on キャンセル.
    static std::optional<std::pair<int, int>> Ask(QWidget* parent, const Ledger& ledger, int month, int day);

    QSpinBox* monthBox = nullptr;
    QSpinBox* dayBox = nullptr;

private:
    const Ledger& ledger_;
};
