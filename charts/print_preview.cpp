/*
 * Shows a modal preview whose page is drawn afresh from the ledger at each request of the dialog.
 * OpenPrintPreview sets the page layout first, then connects the drawing, and exec blocks until
 * the dialog closes.
 */
#include "print_preview.h"

#include "ledger.h"
#include "print_page.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace {

constexpr double MarginMm = 15;

} // namespace

void SetUpPrinter(QPrinter& printer, const Ledger& ledger)
{
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
        QMarginsF(MarginMm, MarginMm, MarginMm, MarginMm), QPageLayout::Millimeter));
    printer.setDocName(QString::fromStdString(ledger.LedgerName));
}

void PrintPage(QPrinter& printer, const Ledger& ledger, const PrintChoice& choice)
{
    // The painter's destructor ends the print job when this function returns.
    QPainter painter(&printer);
    DrawPrintPage(painter, ledger, choice);
}

void ShowPageIn(QPrintPreviewDialog& dialog, const Ledger& ledger, const PrintChoice& choice)
{
    // The ledger is held by reference and must outlive the dialog, while the choice is copied.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
        [&ledger, choice](QPrinter* printer) { PrintPage(*printer, ledger, choice); });
}

void OpenPrintPreview(QWidget* parent, const Ledger& ledger, const PrintChoice& choice)
{
    QPrinter printer(QPrinter::HighResolution);
    SetUpPrinter(printer, ledger);
    // Declared after the printer it points to, so it is destroyed first.
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("印刷プレビュー"));
    ShowPageIn(dialog, ledger, choice);
    dialog.exec();
}
