// The command "明細の振り分け…" at the end of the "設定" menu, after "固定費…"
// below the same separator: enabled while a ledger is loaded or set up, and
// disabled, saying why, while the side file cannot be written. It shows the
// one rules window, which follows the ledger.
#pragma once

#include "form1.h"
#include "store_rule_window.h"

#include <QObject>
#include <QPointer>

class StoreRuleCommands : public QObject {
    Q_OBJECT
public:
    explicit StoreRuleCommands(Form1& form);

    void menuStoreRules_Click();

    QAction* menuStoreRules = nullptr; // "明細の振り分け…"
    QPointer<StoreRuleWindow> window;

private:
    Form1& form_;
};
