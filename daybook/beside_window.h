// A window of its own beside the day book that follows the ledger: one
// instance, made on the first use of its command and read anew on the next,
// and read anew whenever the ledger under it changes. The window type has a
// constructor taking the day book and a Reload().
#pragma once

#include "form1.h"
#include "window_place.h"

#include <QPointer>

// Reloads the window, while there is one, each time the ledger changes; the
// connection ends with owner, which holds window.
template <typename Window> void ReloadWithLedger(Form1& form, QObject& owner, const QPointer<Window>& window)
{
    QObject::connect(&form, &Form1::ledgerChanged, &owner, [&window] {
        if (window) {
            window->Reload();
        }
    });
}

// Makes the window beside the day book on first use, else reads it anew,
// and brings it forward.
template <typename Window> void ShowBeside(Form1& form, QPointer<Window>& window)
{
    if (!window) {
        window = new Window(form);
        PlaceBeside(*window, form);
    } else {
        window->Reload();
    }
    window->show();
    window->raise();
    window->activateWindow();
}
