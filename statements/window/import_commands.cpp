#include "import_commands.h"

#include "statement_layouts.h"
#include "whole_file.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>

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
    menuImport = form.AttachSideFileCommand(Form1::AttachPoint::AfterSave, QStringLiteral("明細を取り込む…"));
    chooseFile = [this] {
        return QFileDialog::getOpenFileName(&form_, QStringLiteral("明細を取り込む"), form_.workFolder.path(),
            QStringLiteral("CSV (*.csv *.CSV);;すべてのファイル (*)"));
    };
    connect(menuImport, &QAction::triggered, this, &ImportCommands::menuImport_Click);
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
