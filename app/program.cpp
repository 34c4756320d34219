#include "program.h"

Program::Program(Ledger& ledger, MessageBoxes& boxes, const Clock& clock, const QDir& workFolder)
    : window(ledger, boxes, clock, workFolder)
    , totals(window)
    , settings(window)
    , keeping(window)
    , exporting(window)
    , charts(window)
{
    // A ledger loaded at start shows its goal line: the commands listen first.
    window.Form_Load();
}
