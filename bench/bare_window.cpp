// The floor of the start-up benchmark: a plain Qt window with one label,
// started and shown the way the day book starts.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("もくれん帳"));
    window.setCentralWidget(new QLabel(QStringLiteral("もくれん帳"), &window));
    window.show();
    return QApplication::exec();
}
