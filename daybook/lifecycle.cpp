// Start-up and closing of the day book, and the help menu.
#include "form1.h"

#include "accessible_role.h"
#include "cp932.h"
#include "day_file.h"
#include "design.h"
#include "file_text.h"
#include "ledger_name.h"
#include "settings_file.h"
#include "startup_file.h"
#include "window_place.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScreen>
#include <QShowEvent>
#include <QUrl>
#include <QWindow>

namespace {

// The ledger the next start loads: the last one loaded, or one set up in
// this run once both its files are on disk; a set-up never saved has nothing
// to load.
std::string NameToLoadAtStart(const Ledger& ledger, const QDir& folder, const OpenLedger& open)
{
    const std::string& name = ledger.LedgerName;
    const std::string& loadName = open.LoadName;
    if (!open.LedgerOpen || name == loadName || !CheckLedgerName(name)) {
        return loadName;
    }
    const bool saved = folder.exists(Q(DataFileName(name))) && folder.exists(Q(SettingsFileName(name)));
    return saved ? name : loadName;
}

// A help.txt written on a Japanese Windows system is in code page 932; one
// that is not UTF-8 is read so, and one that is neither is shown as UTF-8
// with its stray bytes marked.
QString HelpText(const QByteArray& bytes)
{
    const std::string_view text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    std::string decoded;
    if (!IsUtf8(text) && Cp932Decoder().Append(text, decoded)) {
        return QString::fromStdString(decoded);
    }
    return QString::fromUtf8(bytes);
}

} // namespace

void Form1::Form_Load()
{
    Frame1->move(Px(120), Px(960));
    Frame2->move(Px(120), Px(960));
    Text1->setText(QString::number(clock.Month()));
    Text2->setText(QString::number(clock.Day()));
    SetStartValues(ledger, shown);
    RowPitch = static_cast<Integer>(Twips(Label[1]->height()) + RowGap);

    // Without a readable "M_sys" the start goes on as if it held flag 0 and
    // no name, with the window at its designed place; closing writes it anew.
    const auto startup = ReadStartupFile(FolderPath());
    if (!startup) {
        return;
    }
    ledger.AutoLoad = startup->AutoLoad;
    openLedger.LoadName = startup->LoadName;
    SavedLeft = startup->SavedLeft;
    SavedTop = startup->SavedTop;
    if (ledger.AutoLoad == 1) {
        AutoLoadLedger();
    }
    if (!startup->HasPosition) {
        return;
    }
    if (const auto corner = OnSomeScreen(QPoint(SavedLeft, SavedTop))) {
        PlaceFrameAt(*corner);
    }
}

// The remembered corner is the frame's, the corner the user sees and the one
// closing stores. Before the window is first shown its frame is not known,
// and the window system puts the client area at the corner asked for; once
// the window manager has framed the window, it moves so that the frame
// stands there, or each start would shift it by the title bar.
void Form1::PlaceFrameAt(const QPoint& corner)
{
    move(corner);
    pendingFrameCorner_ = corner;
}

void Form1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if ((pendingFrameCorner_ || sideFileAfterPaint_) && windowHandle() != nullptr) {
        windowHandle()->installEventFilter(this);
    }
}

// Watches the native window's events for its frame, until it is known (the
// window manager frames a window before it maps it, and the mapping brings
// events), and for the expose that paints a ledger loaded before it.
bool Form1::eventFilter(QObject* watched, QEvent* event)
{
    QWindow* window = windowHandle();
    if (watched == window && event->type() == QEvent::Expose) {
        ReadSideFileAfterExpose(*window);
    }
    if (watched != window || !pendingFrameCorner_ || window->frameMargins().isNull()) {
        return QMainWindow::eventFilter(watched, event);
    }
    const QPoint corner = *pendingFrameCorner_;
    pendingFrameCorner_.reset();
    if (!sideFileAfterPaint_) {
        window->removeEventFilter(this);
    }
    const QMargins frame = window->frameMargins();
    window->setPosition(corner + QPoint(frame.left(), frame.top()));
    return QMainWindow::eventFilter(watched, event);
}

QPoint Form1::FrameCorner() const
{
    // The native window knows its frame as it is now; the widget's own
    // record of it may still be the unframed one.
    return windowHandle() != nullptr ? windowHandle()->framePosition() : pos();
}

QPoint Form1::StoredFrameCorner() const
{
    return ScreenTwips(FrameCorner(), screen()->devicePixelRatio());
}

// A ledger set up in the first run keeps the empty name read at that start
// beside its load-at-start flag; nothing can be read under it, so the user is
// told how the ledger comes to open at start instead of a file error.
void Form1::AutoLoadLedger()
{
    if (openLedger.LoadName.empty()) {
        ShowError(QStringLiteral("起動時に読み込む帳簿の名前がありません。\r\n"
                                 "「ファイルから読み出し」で帳簿を一度開くと、次からは起動時に読み込まれます。"));
        return;
    }
    LoadLedger();
}

// The remembered corner in logical pixels, on the screen that holds it. A
// window remembered on a screen that is no longer there would open where
// nobody can reach it; it then stays at its designed place.
std::optional<QPoint> Form1::OnSomeScreen(const QPoint& twips) const
{
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QPoint corner = FromScreenTwips(twips, screen->devicePixelRatio());
        if (screen->geometry().contains(corner + QPoint(20, 10))) {
            return corner;
        }
    }
    return std::nullopt;
}

void Form1::Form_QueryUnload(Integer& cancel, int)
{
    // A save that fails keeps the window open, so that neither the day's
    // entries nor the settings are lost.
    if (!openLedger.OfferToSave(OpenLedger::Asking::Closing)) {
        cancel = True;
    }
    const QPoint corner = StoredFrameCorner();
    const auto written = WriteStartupFile(
        FolderPath(), ledger.AutoLoad, NameToLoadAtStart(ledger, workFolder, openLedger), corner.x(), corner.y());
    if (!written) {
        ShowError(Q(written.error().message));
    }
}

void Form1::Form_Unload()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != this && window->isVisible()) {
            window->hide();
        }
    }
}

void Form1::end_Click()
{
    close();
}

void Form1::menu10_Click()
{
    // The working folder's own help comes first; without one, the copy
    // installed with the program.
    const QString appDir = QCoreApplication::applicationDirPath();
    const QStringList candidates { workFolder.filePath(QStringLiteral("help.txt")),
        appDir + QStringLiteral("/../share/mokuren/help.txt"), appDir + QStringLiteral("/help.txt") };
    for (const QString& path : candidates) {
        if (QFileInfo(path).isFile()) {
            openDocument(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
            return;
        }
    }
    ShowError(QStringLiteral("ヘルプファイル「help.txt」が見つかりません"));
}

// The desktop's open action; where it has nothing to open a text file with
// (a bare system), or fails, the help is shown in a window of our own.
void Form1::OpenWithDesktop(const QUrl& url)
{
    auto* opener = new QProcess(this);
    const QString path = url.toLocalFile();
    connect(opener, &QProcess::errorOccurred, this, [this, opener, path](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            opener->deleteLater();
            ShowHelpWindow(path);
        }
    });
    connect(opener, &QProcess::finished, this, [this, opener, path](int exitCode, QProcess::ExitStatus status) {
        opener->deleteLater();
        if (status != QProcess::NormalExit || exitCode != 0) {
            ShowHelpWindow(path);
        }
    });
    opener->start(QStringLiteral("xdg-open"), { path });
}

void Form1::ShowHelpWindow(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ShowError(QStringLiteral("ヘルプファイル「help.txt」を開けません"));
        return;
    }
    auto* view = new QPlainTextEdit(this);
    view->setWindowFlags(Qt::Window);
    SetAccessibleRole(view, QAccessible::Window);
    view->setAttribute(Qt::WA_DeleteOnClose);
    view->setWindowTitle(QStringLiteral("ヘルプファイル"));
    view->setAccessibleName(QStringLiteral("ヘルプ"));
    view->setReadOnly(true);
    view->setFont(DesignFont(Face::Gothic, 10.5));
    view->setPlainText(HelpText(file.readAll()));
    view->resize(Px(9000), Px(9000));
    PlaceBeside(*view, *this);
    view->show();
    view->activateWindow();
}

void Form1::menu11_Click()
{
    boxes.Show(this, QStringLiteral("「もくれん帳」 Ver " MOKUREN_VERSION "\r制作：もくれん帳 開発チーム"),
        QStringLiteral("バージョン情報"), Buttons::Ok, Icon::None, true);
}
