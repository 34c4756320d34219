// Starts the day book in the current folder: ledgers, "M_sys" and help.txt
// are named relative to the folder the program is started in. The command
// line may ask for something else instead (--help, --version, a ledger's
// CSV); the program then opens no window.
#include "command_line.h"
#include "message_boxes.h"
#include "program.h"
#include "qt_texts.h"
#include "start_style.h"
#include "window_icon.h"

#include <QApplication>
#include <QDir>
#include <iostream>

int main(int argc, char* argv[])
{
    SystemClock clock;
    std::error_code noFolder;
    if (const std::optional<int> status = AnswerCommandLine(
            { argv + 1, argv + argc }, std::filesystem::current_path(noFolder), clock, std::cout, std::cerr)) {
        return *status;
    }
    QApplication app(argc, argv);
    QApplication::setStyle(new StartStyle);
    InstallJapaneseQtTextsForSystem();
    QApplication::setApplicationName(QStringLiteral("mokuren"));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.mokuren.Mokuren"));
    QApplication::setWindowIcon(WindowIcon());

    Ledger ledger;
    QtMessageBoxes boxes;
    Program program(ledger, boxes, clock, QDir::current());
    program.window.show();
    return QApplication::exec();
}
