// The command "固定費…" at the end of the "設定" menu, behind a separator of
// its own below "いつも使う項目": enabled while a ledger is loaded or set up,
// and disabled, saying why, while the side file cannot be written. It shows
// the one template window, which follows the ledger. The due costs are
// offered on their own, without the menu.
#pragma once

#include "fixed_cost_window.h"
#include "form1.h"
#include "offer_watch.h"

#include <QObject>
#include <QPointer>

class FixedCostCommands : public QObject {
    Q_OBJECT
public:
    explicit FixedCostCommands(Form1& form);

    void menuFixedCosts_Click();

    QAction* menuFixedCosts = nullptr; // "固定費…"
    QPointer<FixedCostWindow> window;
    OfferWatch* offers = nullptr; // "未確定の固定費" after each load and at midnight

private:
    Form1& form_;
};
