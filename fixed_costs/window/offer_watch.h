// When the fixed costs are offered: once the side file of a loaded ledger
// has been read (after the window's first paint, so that the start is not
// slowed), and when the date turns while the program runs. The window
// "未確定の固定費" then opens beside the main window if anything is due; a
// ledger being replaced takes its offers with it.
#pragma once

#include "form1.h"
#include "offer_window.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

class OfferWatch : public QObject {
    Q_OBJECT
public:
    explicit OfferWatch(Form1& form);

    // Looks whether the clock's date has turned since the last offer.
    void DateTimer_Timer();

    QTimer* dateTimer = nullptr;
    QPointer<OfferWindow> window;

private:
    void Offer();
    void Withdraw();

    Form1& form_;
    LocalTime offeredOn_;
};
