/*
 * Decides when OfferWindow looks for due costs, from three triggers: the side file having been
 * read, the ledger being replaced and a timer. offeredOn_ is the date last dealt with; the timer
 * compares it with the clock's date and does nothing while they agree.
 */
#include "offer_watch.h"

#include "window_place.h"

namespace {

// Often enough that midnight is noticed within a minute, seldom enough to
// cost nothing.
constexpr int DateCheckMilliseconds = 30 * 1000;

bool SameDate(const LocalTime& a, const LocalTime& b)
{
    return a.year == b.year && a.month == b.month && a.day == b.day;
}

} // namespace

OfferWatch::OfferWatch(Form1& form)
    : QObject(&form)
    , form_(form)
    , offeredOn_(form.clock.Now())
{
    dateTimer = new QTimer(this);
    dateTimer->setInterval(DateCheckMilliseconds);
    connect(dateTimer, &QTimer::timeout, this, &OfferWatch::DateTimer_Timer);
    dateTimer->start();
    connect(&form, &Form1::sideFileRead, this, &OfferWatch::Offer);
    connect(&form, &Form1::ledgerReplacing, this, &OfferWatch::Withdraw);
}

void OfferWatch::DateTimer_Timer()
{
    if (SameDate(form_.clock.Now(), offeredOn_)) {
        return;
    }
    // A load whose side file is still unread offers once it is read.
    if (form_.openLedger.LedgerOpen && !form_.ledger.Side.Pending()) {
        Offer();
    } else {
        // The new date is taken over without offering: with no ledger there is nothing to offer,
        // and a pending side file leads to Offer through sideFileRead.
        offeredOn_ = form_.clock.Now();
    }
}

void OfferWatch::Offer()
{
    offeredOn_ = form_.clock.Now();
    if (!form_.openLedger.LedgerOpen) {
        return;
    }
    const bool placed = window != nullptr;
    if (!placed) {
        window = new OfferWindow(form_);
    }
    if (!window->Reload()) {
        window->close();
        return;
    }
    if (!placed) {
        PlaceBeside(*window, form_);
    }
    window->show();
    window->raise();
}

void OfferWatch::Withdraw()
{
    if (window) {
        window->close();
    }
}
