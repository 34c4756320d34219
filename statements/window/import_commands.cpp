/*
 * Takes a statement file from the menu command to a preview window. The file is read whole, and
 * the result of ReadStatementOf chooses the way: a statement goes to the preview, an unknown
 * layout to the mapping window, whose onRead leads back to the preview, and any other fault to an
 * error message.
 */
#include "import_commands.h"

#include "column_mappings.h"
#include "statement_messages.h"
#include "whole_file.h"
#include "window_place.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>

ImportCommands::ImportCommands(Form1& form)
    : QObject(&form)
    , form_(form)
{
    menuImport = form.AttachSideFileCommand(Form1::AttachPoint::Exchange, QStringLiteral("明細を取り込む…"));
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
    auto file = ReadWholeFile(path.toStdString());
    if (!file) {
        form_.ShowError(
            QString::fromStdString(StatementFileFault(file.error(), QFileInfo(path).fileName().toStdString())));
        return;
    }
    const QString name = QFileInfo(path).fileName();
    auto statement = ReadStatementOf(form_.ledger, file->bytes);
    if (statement) {
        ShowPreview(std::move(*statement), name);
    } else if (statement.error().kind == StatementError::Kind::UnknownLayout) {
        AskForColumns(std::move(file->bytes), name);
    } else {
        form_.ShowError(QString::fromStdString(StatementFault(statement.error())));
    }
}

void ImportCommands::AskForColumns(std::string bytes, const QString& fileName)
{
    if (mapping) {
        mapping->close();
    }
    mapping = new MappingWindow(form_, std::move(bytes), fileName);
    // fileName is captured as a copy, since the caller's string is gone by the time the user has
    // chosen the columns.
    mapping->onRead = [this, fileName](Statement statement) { ShowPreview(std::move(statement), fileName); };
    mapping->show();
    mapping->raise();
    mapping->activateWindow();
}

void ImportCommands::ShowPreview(Statement statement, const QString& fileName)
{
    // The QPointer turns null when its window is deleted, so a preview closed earlier is not
    // touched again. One still open is closed before its successor takes the pointer.
    if (window) {
        window->close();
    }
    window = new ImportWindow(form_, std::move(statement), fileName);
    PlaceBeside(*window, form_);
    window->show();
    window->raise();
    window->activateWindow();
}
