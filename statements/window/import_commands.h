// The command "明細を取り込む…" of the menu "メニュー", directly after the
// CSV export, as the two carry entries between the ledger and CSV files: it
// is enabled while a ledger is loaded, as the export is, and disabled, saying
// why, while the side file cannot be written, since the record of imported
// rows lives there. A file of no known layout is read by the column mapping
// kept for its header line, or the user is asked for its columns.
#pragma once

#include "form1.h"
#include "import_window.h"
#include "mapping_window.h"

#include <QObject>
#include <QPointer>

#include <functional>

class ImportCommands : public QObject {
    Q_OBJECT
public:
    explicit ImportCommands(Form1& form);

    void menuImport_Click();

    QAction* menuImport = nullptr; // "明細を取り込む…"
    // Asks for the statement file; empty when the user cancels. Tests replace it.
    std::function<QString()> chooseFile;
    QPointer<ImportWindow> window;
    // Asks how a file of no known layout is read, when no kept mapping fits.
    QPointer<MappingWindow> mapping;

private:
    void AskForColumns(std::string bytes, const QString& fileName);
    void ShowPreview(Statement statement, const QString& fileName);

    Form1& form_;
};
