// Start-up and closing of the day book, and the help menu.
#include "form1.h"

#include "design.h"
#include "ledger_name.h"
#include "startup_file.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QScreen>
#include <QUrl>

namespace {

// The ledger the next start loads: the last one loaded, or one set up in
// this run once both its files are on disk; a set-up never saved has nothing
// to load.
std::string NameToLoadAtStart(const Ledger& ledger, const QDir& folder, const std::string& loadName)
{
    const std::string& name = ledger.LedgerName;
    if (ledger.LedgerOpen != 1 || name == loadName || !CheckLedgerName(name)) {
        return loadName;
    }
    const bool saved = folder.exists(Q(name) + QStringLiteral(".ekb")) && folder.exists(Q(name) + QStringLiteral("_L"));
    return saved ? name : loadName;
}

} // namespace

void Form1::Form_Load()
{
    Frame1->move(Px(120), Px(960));
    Frame2->move(Px(120), Px(960));
    Text1->setText(QString::number(clock.Month()));
    Text2->setText(QString::number(clock.Day()));
    SetStartValues(ledger, calculator);
    RowPitch = static_cast<Integer>(Twips(Label[1]->height()) + 105);

    // Without a readable "M_sys" the start goes on as if it held flag 0 and
    // no name, with the window at its designed place; closing writes it anew.
    const auto startup = ReadStartupFile(FolderPath());
    if (!startup) {
        return;
    }
    ledger.AutoLoad = startup->AutoLoad;
    LoadName = startup->LoadName;
    SavedLeft = startup->SavedLeft;
    SavedTop = startup->SavedTop;
    if (ledger.AutoLoad == 1) {
        AutoLoadLedger();
    }
    if (startup->HasPosition && OnSomeScreen(Px(SavedLeft), Px(SavedTop))) {
        move(Px(SavedLeft), Px(SavedTop));
    }
}

// A ledger set up in the first run keeps the empty name read at that start
// beside its load-at-start flag; nothing can be read under it, so the user is
// told how the ledger comes to open at start instead of a file error.
void Form1::AutoLoadLedger()
{
    if (LoadName.empty()) {
        ShowError(QStringLiteral("起動時に読み込む帳簿の名前がありません。\r\n"
                                 "「ファイルから読み出し」で帳簿を一度開くと、次からは起動時に読み込まれます。"));
        return;
    }
    LoadLedger();
}

// A window remembered on a screen that is no longer there would open where
// nobody can reach it; it then stays at its designed place.
bool Form1::OnSomeScreen(int left, int top) const
{
    return QGuiApplication::screenAt(QPoint(left + 20, top + 10)) != nullptr;
}

void Form1::Form_QueryUnload(Integer& cancel, int)
{
    if (ledger.DataChanged == True) {
        const Answer answer = boxes.Show(this, QStringLiteral("内容が変更されています\r\n保存しますか？"),
            QStringLiteral("保存確認"), Buttons::YesNoCancel, Icon::Question);
        if (answer == Answer::Cancel) {
            cancel = True;
        } else if (answer == Answer::Yes) {
            CommitShownAmounts();
            // A save that fails keeps the window open, so that the day's
            // entries are not lost with it.
            if (!SaveLedgerData()) {
                cancel = True;
            }
        }
    }
    // Settings that could not be saved keep the window open as well.
    if (ledger.SettingsChanged == True && !SaveLedgerSettings()) {
        cancel = True;
    }
    const auto written = WriteStartupFile(
        FolderPath(), ledger.AutoLoad, NameToLoadAtStart(ledger, workFolder, LoadName), Twips(x()), Twips(y()));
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
}

void Form1::menu11_Click()
{
    boxes.Show(this, QStringLiteral("「もくれん帳」 Ver 4.04\r制作：もくれん帳 開発チーム"),
        QStringLiteral("バージョン情報"), Buttons::Ok, Icon::None, true);
}
