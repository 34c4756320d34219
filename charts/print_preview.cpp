#include "print_preview.h"

#include "file_target.h"
#include "ledger.h"
#include "print_page.h"
#include "window_place.h"

#include <QPageLayout>
#include <QPaintEngine>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTemporaryFile>
#include <cerrno>

namespace {

constexpr double MarginMm = 15;

// The print dialog's "print to file": the preview draws through a picture
// engine of its own and never reaches a file.
bool PrintsToFile(QPrinter& printer)
{
    return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()
        && printer.paintEngine()->type() != QPaintEngine::Picture;
}

// The PDF is drawn into a scratch file and then written as the guard allows;
// the print dialog has asked about replacing a file already.
void PrintIntoFile(
    QWidget* parent, QPrinter& printer, const Ledger& ledger, const PrintChoice& choice, const PrintFolder& folder)
{
    const QString file = printer.outputFileName();
    const auto target = ChooseWriteTarget(folder.boxes, parent, folder.workFolder, file, Overwrite::AskedAlready);
    if (!target) {
        return;
    }
    QTemporaryFile scratch;
    QByteArray pdf;
    if (scratch.open()) {
        printer.setOutputFileName(scratch.fileName());
        PrintPage(printer, ledger, choice);
        printer.setOutputFileName(file);
        pdf = scratch.readAll();
    }
    if (pdf.isEmpty()) {
        folder.boxes.Show(parent, QString::fromStdString(UnsavedFile(target->fileName, SystemReason(EIO)).message),
            QStringLiteral("エラー"), Buttons::Ok, Icon::Exclamation);
        return;
    }
    WriteChosenTarget(
        folder.boxes, parent, *target, std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
}

} // namespace

void SetUpPrinter(QPrinter& printer, const Ledger& ledger)
{
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
        QMarginsF(MarginMm, MarginMm, MarginMm, MarginMm), QPageLayout::Millimeter));
    printer.setDocName(QString::fromStdString(ledger.LedgerName));
}

void PrintPage(QPrinter& printer, const Ledger& ledger, const PrintChoice& choice)
{
    QPainter painter(&printer);
    DrawPrintPage(painter, ledger, choice);
}

void PrintPageFor(
    QWidget* parent, QPrinter& printer, const Ledger& ledger, const PrintChoice& choice, const PrintFolder& folder)
{
    if (PrintsToFile(printer)) {
        PrintIntoFile(parent, printer, ledger, choice, folder);
    } else {
        PrintPage(printer, ledger, choice);
    }
}

void ShowPageIn(QPrintPreviewDialog& dialog, const Ledger& ledger, const PrintChoice& choice, const PrintFolder& folder)
{
    QObject::connect(
        &dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&dialog, &ledger, choice, folder](QPrinter* printer) {
            PrintPageFor(&dialog, *printer, ledger, choice, folder);
        });
}

void OpenPrintPreview(QWidget* parent, const Ledger& ledger, const PrintChoice& choice, const PrintFolder& folder)
{
    QPrinter printer(QPrinter::HighResolution);
    SetUpPrinter(printer, ledger);
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("印刷プレビュー"));
    ShowPageIn(dialog, ledger, choice, folder);
    if (parent != nullptr) {
        // The size the dialog would take when shown, kept within the screen.
        dialog.adjustSize();
        PlaceBeside(dialog, *parent);
    }
    dialog.exec();
}
