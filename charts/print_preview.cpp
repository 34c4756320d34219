#include "print_preview.h"

#include "file_target.h"
#include "ledger.h"
#include "print_page.h"
#include "window_place.h"

#include <QChildEvent>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPageLayout>
#include <QPaintEngine>
#include <QPainter>
#include <QPrintDialog>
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

// The print dialog prints into its file name taken from the home folder when
// it is relative; it is made whole first, so that the dialog's own check and
// the printing look at the file the guard has judged.
bool GuardAllows(QPrintDialog& dialog, QLineEdit& fileName, const PrintFolder& folder)
{
    QString file = fileName.text();
    if (QDir::isRelativePath(file)) {
        file = QDir::home().filePath(file);
        fileName.setText(file);
    }
    // The dialog asks about replacing a file itself, after this.
    return ChooseWriteTarget(folder.boxes, &dialog, folder.workFolder, file, Overwrite::AskedAlready).has_value();
}

// OK runs the guard, then the dialog's own check and acceptance. A dialog
// whose parts are not where this expects them is left as it is.
void GuardPrintDialog(QPrintDialog& dialog, const PrintFolder& folder)
{
    auto* buttons = dialog.findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
    auto* fileName = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
    if (buttons == nullptr || fileName == nullptr
        || !QObject::disconnect(buttons, SIGNAL(accepted()), &dialog, SLOT(_q_checkFields()))) {
        return;
    }
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&dialog, fileName, folder] {
        if (!fileName->isEnabled() || GuardAllows(dialog, *fileName, folder)) {
            QMetaObject::invokeMethod(&dialog, "_q_checkFields");
        }
    });
}

// The preview makes its print dialog when the user first prints, as its
// child; the dialog is guarded once, when it is first shown.
class PrintDialogGuard : public QObject {
public:
    PrintDialogGuard(QPrintPreviewDialog& preview, const PrintFolder& folder)
        : QObject(&preview)
        , folder(folder)
    {
        preview.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ChildPolished) {
            auto* dialog = qobject_cast<QPrintDialog*>(static_cast<QChildEvent*>(event)->child());
            if (dialog != nullptr && !guarded.contains(dialog)) {
                guarded.push_back(dialog);
                GuardPrintDialog(*dialog, folder);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    PrintFolder folder;
    QList<QPrintDialog*> guarded;
};

} // namespace

void GuardPrintDialogsOf(QPrintPreviewDialog& dialog, const PrintFolder& folder)
{
    new PrintDialogGuard(dialog, folder);
}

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
    GuardPrintDialogsOf(dialog, folder);
    if (parent != nullptr) {
        // The size the dialog would take when shown, kept within the screen.
        dialog.adjustSize();
        PlaceBeside(dialog, *parent);
    }
    dialog.exec();
}
