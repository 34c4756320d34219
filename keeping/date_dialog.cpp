/*
 * Offers a month and a day in two linked spin boxes, where the month sets the upper limit of the
 * day. Ask runs the window modally and turns its outcome into a pair or nothing.
 */
#include "date_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QSpinBox>
#include <algorithm>

DateDialog::DateDialog(const Ledger& ledger, int month, int day, QWidget* parent)
    : QDialog(parent)
    , ledger_(ledger)
{
    setWindowTitle(QStringLiteral("日付へ移動"));
    monthBox = new QSpinBox(this);
    monthBox->setRange(1, 12);
    monthBox->setSuffix(QStringLiteral("月"));
    monthBox->setAccessibleName(QStringLiteral("月"));
    dayBox = new QSpinBox(this);
    dayBox->setSuffix(QStringLiteral("日"));
    dayBox->setAccessibleName(QStringLiteral("日"));
    // A day beyond the new month's end is pulled back by the range: 31 with March chosen becomes
    // 30 when the month turns to April.
    const auto fitDay = [this](int m) { dayBox->setRange(1, MonthLength(ledger_, m)); };
    connect(monthBox, &QSpinBox::valueChanged, this, fitDay);
    monthBox->setValue(std::clamp(month, 1, 12));
    // Called directly as well, because setValue sends no signal when the value does not change.
    // January is already the box's value, so the day range would otherwise stay unset. The day is
    // filled in afterwards, within the proper range.
    fitDay(monthBox->value());
    dayBox->setValue(std::max(day, 1));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("キャンセル"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QFormLayout(this);
    layout->addRow(QStringLiteral("月"), monthBox);
    layout->addRow(QStringLiteral("日"), dayBox);
    layout->addRow(buttons);
}

std::optional<std::pair<int, int>> DateDialog::Ask(QWidget* parent, const Ledger& ledger, int month, int day)
{
    // The dialog keeps a reference to the ledger, which has to outlive it; here it lives only for
    // this call.
    DateDialog dialog(ledger, month, day, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return std::pair { dialog.monthBox->value(), dialog.dayBox->value() };
}
