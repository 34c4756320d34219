// Printing what the main window shows: one A4 portrait page in a print
// preview dialog, from which the page goes to a printer or into a PDF file.
// PrintChoice is what the main window shows as the page needs it; the page
// draws it and the charts of its period.
#pragma once

#include "message_boxes.h"
#include "period_title.h"
#include "shown_day.h"

#include <QDir>
#include <QString>
#include <vector>

class QPrinter;
class QPrintPreviewDialog;
class QWidget;
struct Ledger;

// One entry row as shown: the item label, the amount box's text and whether
// the label is red over the goal.
struct PrintRow {
    QString item;
    QString amount;
    bool overGoal = false;
};

struct PrintChoice {
    ShownPeriod period;
    std::vector<PrintRow> rows; // the day's entries, or the per-item totals
    QString total; // the total line under the rows
    bool totalOverGoal = false;
    QString goalLine;
    QString memo; // the shown day's memo, day view only; lines end with \n
    // The rows shown and the goal list as they stood, which the page's charts
    // and budgets count from.
    ShownDayModel view;
};

// Where a page printed into a file may go: the writer guard's working
// folder, and the boxes that tell a refused file.
struct PrintFolder {
    MessageBoxes& boxes;
    QDir workFolder;
};

// Shows the preview of the page; closes when the user prints or cancels.
void OpenPrintPreview(QWidget* parent, const Ledger& ledger, const PrintChoice& choice, const PrintFolder& folder);

// A4 portrait with margins of 15 mm, named after the ledger.
void SetUpPrinter(QPrinter& printer, const Ledger& ledger);

// Makes the print dialog that the preview opens check a file to print into
// with the writer guard as soon as OK is pressed, before the dialog's own
// check opens that file: a FIFO named there would hold the whole program
// until something read it, and a ledger's file would be asked about before
// it was refused.
void GuardPrintDialogsOf(QPrintPreviewDialog& dialog, const PrintFolder& folder);

// Makes the dialog draw the page whenever it asks for it.
void ShowPageIn(
    QPrintPreviewDialog& dialog, const Ledger& ledger, const PrintChoice& choice, const PrintFolder& folder);

// Draws the page for the preview or a printer as it stands; a page printed
// into a file goes there only as the writer guard allows, written whole.
void PrintPageFor(
    QWidget* parent, QPrinter& printer, const Ledger& ledger, const PrintChoice& choice, const PrintFolder& folder);

// Draws the page onto the printer as one page.
void PrintPage(QPrinter& printer, const Ledger& ledger, const PrintChoice& choice);
