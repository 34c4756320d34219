// The program put together: the day book and the command objects built with
// it, connected before the day book starts. The real program and the tests
// of the commands build the same wiring from here.
#pragma once

#include "budget_commands.h"
#include "chart_commands.h"
#include "export_commands.h"
#include "fixed_cost_commands.h"
#include "form1.h"
#include "import_commands.h"
#include "keeping_commands.h"
#include "settings_commands.h"
#include "store_rule_commands.h"
#include "totals_commands.h"

#include <QFont>

class Program {
    // Qt's line edits lay out their empty text in the application's font as
    // they are made, before the window's own font reaches them. While the
    // window is built the application's font is the window's, so no other
    // face is opened and sorted for that; the font is given back once the
    // window stands, and every other window sees the application's font as
    // before.
    struct WindowFontWhileBuilt {
        WindowFontWhileBuilt();
        QFont application;
    } buildFont_;

public:
    Program(Ledger& ledger, MessageBoxes& boxes, const Clock& clock, const QDir& workFolder);

    Form1 window;
    TotalsCommands totals;
    SettingsCommands settings;
    KeepingCommands keeping;
    ExportCommands exporting; // its menu items follow the kept-version commands
    ChartCommands charts;
    BudgetCommands budgets; // after "印刷…"
    FixedCostCommands fixedCosts; // after "いつも使う項目"
    StoreRuleCommands storeRules; // after "固定費…"
    ImportCommands statementImport; // directly after "CSVに書き出す…"
};
