#include "import_commands.h"

#include "statement_layouts.h"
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
    const auto file = ReadWholeFile(path.toStdString());
    if (!file) {
        form_.ShowError(
            QString::fromStdString(StatementFileFault(file.error(), QFileInfo(path).fileName().toStdString())));
        return;
    }
    auto statement = ReadStatement(file->bytes);
    if (!statement) {
        form_.ShowError(QString::fromStdString(StatementFault(statement.error())));
        return;
    }
    if (window) {
        window->close();
    }
    window = new ImportWindow(form_, std::move(*statement), QFileInfo(path).fileName());
    PlaceBeside(*window, form_);
    window->show();
    window->raise();
    window->activateWindow();
}
