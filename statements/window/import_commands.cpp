#include "import_commands.h"

#include "side_file.h"
#include "statement_layouts.h"
#include "whole_file.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>

namespace {

QString StatementFileFault(const WholeFileError& error)
{
    switch (error.kind) {
    case WholeFileError::Kind::TooLarge:
        return QStringLiteral("明細のファイルが大きすぎて読めません。");
    case WholeFileError::Kind::Folder:
    case WholeFileError::Kind::Pipe:
    case WholeFileError::Kind::Device:
    case WholeFileError::Kind::Socket:
        return QStringLiteral("明細のファイルではありません。");
    case WholeFileError::Kind::System:
        break;
    }
    return QStringLiteral("明細のファイルを読めません。");
}

QString StatementFault(const StatementError& error)
{
    if (error.kind == StatementError::Kind::UnknownLayout) {
        return QStringLiteral("明細の形式が分かりません。");
    }
    const QString reason = QString::fromStdString(error.reason);
    return error.line > 0 ? QStringLiteral("明細の %1 行目を読めません。%2").arg(error.line).arg(reason) : reason;
}

} // namespace

ImportCommands::ImportCommands(Form1& form)
    : QObject(&form)
    , form_(form)
{
    haihunImport = form.AttachSeparator(Form1::AttachPoint::AfterSave);
    menuImport = new QAction(QStringLiteral("明細を取り込む…"), this);
    form.Attach(Form1::AttachPoint::AfterSave, menuImport);
    chooseFile = [this] {
        return QFileDialog::getOpenFileName(&form_, QStringLiteral("明細を取り込む"), form_.workFolder.path(),
            QStringLiteral("CSV (*.csv *.CSV);;すべてのファイル (*)"));
    };
    connect(menuImport, &QAction::triggered, this, &ImportCommands::menuImport_Click);
    connect(form.menu3, &QAction::changed, this, &ImportCommands::FollowLedger);
    connect(&form, &Form1::ledgerChanged, this, &ImportCommands::FollowLedger);
    // The side file can turn unreadable after the ledger was loaded.
    connect(form.menu00, &QMenu::aboutToShow, this, &ImportCommands::FollowLedger);
    FollowLedger();
}

void ImportCommands::FollowLedger()
{
    const auto writable = SideFileWritable(form_.ledger);
    const QString why = writable ? QString() : QString::fromStdString(writable.error());
    menuImport->setEnabled(form_.menu3->isEnabled() && writable.has_value());
    menuImport->setToolTip(why);
    menuImport->setStatusTip(why);
}

void ImportCommands::menuImport_Click()
{
    const QString path = chooseFile();
    if (path.isEmpty()) {
        return;
    }
    const auto file = ReadWholeFile(path.toStdString());
    if (!file) {
        form_.ShowError(StatementFileFault(file.error()));
        return;
    }
    auto statement = ReadStatement(file->bytes);
    if (!statement) {
        form_.ShowError(StatementFault(statement.error()));
        return;
    }
    if (window) {
        window->close();
    }
    window = new ImportWindow(form_, std::move(*statement), QFileInfo(path).fileName());
    window->show();
    window->raise();
    window->activateWindow();
}
