// A bar of how much of a budget is used, in the colour the rule gives.
#pragma once

#include "budget.h"

#include <QWidget>

class UsageBar : public QWidget {
    Q_OBJECT
public:
    UsageBar(BarColour colour, double fraction, QWidget* parent = nullptr);
    BarColour Colour() const
    {
        return colour_;
    }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    BarColour colour_;
    double fraction_;
};
