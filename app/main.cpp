// Starts the day book in the current folder: ledgers, "M_sys" and help.txt
// are named relative to the folder the program is started in. With
// --export-csv it writes a ledger's CSV instead and opens no window.
#include "csv_command_line.h"
#include "message_boxes.h"
#include "program.h"
#include "qt_texts.h"
#include "start_style.h"
#include "window_icon.h"

#include <QApplication>
#include <QDir>

int main(int argc, char* argv[])
{
    if (AsksForCsvExport(argc, argv)) {
        return ExportCsvFromCommandLine(argc, argv);
    }
    QApplication app(argc, argv);
    QApplication::setStyle(new StartStyle);
    InstallJapaneseQtTextsForSystem();
    QApplication::setApplicationName(QStringLiteral("mokuren"));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.mokuren.Mokuren"));
    QApplication::setWindowIcon(WindowIcon());

    Ledger ledger;
    QtMessageBoxes boxes;
    SystemClock clock;
    Program program(ledger, boxes, clock, QDir::current());
    program.window.show();
    return QApplication::exec();
}
