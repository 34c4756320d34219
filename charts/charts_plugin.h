// The chart window's way in. The window and everything that draws charts live
// in a library of their own, loaded the first time the user asks for a chart,
// so that starting the day book never loads the chart libraries.
#pragma once

#include "ledger.h"
#include "message_boxes.h"
#include "print_preview.h"
#include "shown_day.h"

#include <QDir>
#include <QtPlugin>

class QWidget;

class ChartsPlugin {
public:
    virtual ~ChartsPlugin() = default;

    // Shows the one chart window over the ledger, counting the rows `shown`
    // shows, on period `month` (1..12)
    // when it opens; an open window is raised as it stands. The window is a
    // window of its own, closed with `main`. Returns it.
    virtual QWidget* ShowChartWindow(QWidget* main, const Ledger& ledger, const ShownDayModel& shown,
        MessageBoxes& boxes, const QDir& workFolder, int month)
        = 0;

    // The ledger changed; an open chart window draws it again.
    virtual void LedgerChanged() = 0;

    // Shows the print preview of the page of what the main window shows.
    // A page printed into a file is refused where the ledgers of workFolder
    // keep their files.
    virtual void ShowPrintPreview(
        QWidget* main, const Ledger& ledger, MessageBoxes& boxes, const QDir& workFolder, const PrintChoice& choice)
        = 0;
};

#define ChartsPlugin_iid "mokuren.ChartsPlugin/4"
Q_DECLARE_INTERFACE(ChartsPlugin, ChartsPlugin_iid)
