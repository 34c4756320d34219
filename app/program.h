// The program put together: the day book and the command objects built with
// it, connected before the day book starts. The real program and the tests
// of the commands build the same wiring from here.
#pragma once

#include "chart_commands.h"
#include "export_commands.h"
#include "form1.h"
#include "keeping_commands.h"
#include "settings_commands.h"
#include "totals_commands.h"

class Program {
public:
    Program(Ledger& ledger, MessageBoxes& boxes, const Clock& clock, const QDir& workFolder);

    Form1 window;
    TotalsCommands totals;
    SettingsCommands settings;
    KeepingCommands keeping;
    ExportCommands exporting; // its menu items follow the kept-version commands
    ChartCommands charts;
};
