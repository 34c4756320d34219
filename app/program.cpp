#include "program.h"

#include "design.h"

#include <QApplication>

Program::WindowFontWhileBuilt::WindowFontWhileBuilt()
    : application(QApplication::font())
{
    QApplication::setFont(Form1::WindowFont());
}

Program::Program(Ledger& ledger, MessageBoxes& boxes, const Clock& clock, const QDir& workFolder)
    : window(ledger, boxes, clock, workFolder)
    , totals(window)
    , settings(window)
    , keeping(window)
    , exporting(window)
    , charts(window)
    , budgets(window)
    , fixedCosts(window)
    , storeRules(window)
    , statementImport(window)
{
    QApplication::setFont(buildFont_.application);
    // A ledger loaded at start shows its goal line: the commands listen first.
    window.Form_Load();
}
