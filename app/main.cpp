// Starts the day book in the current folder: ledgers, "M_sys" and help.txt
// are named relative to the folder the program is started in.
#include "chart_commands.h"
#include "form1.h"
#include "message_boxes.h"
#include "window_icon.h"

#include <QApplication>
#include <QDir>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("mokuren"));
    QGuiApplication::setDesktopFileName(QStringLiteral("mokuren"));
    QApplication::setWindowIcon(WindowIcon());

    Ledger ledger;
    QtMessageBoxes boxes;
    SystemClock clock;
    Form1 window(ledger, boxes, clock, QDir::current());
    ChartCommands charts(window);
    window.show();
    return QApplication::exec();
}
