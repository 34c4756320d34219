/*
 * Adds three actions to the main form and carries them out: CSV export, memo search and going to a
 * date. The export asks for the choices first, then builds the bytes, then settles the target and
 * writes, and each step can end it. The questions go through the function members askExport and
 * askDate, so the handlers do not depend on the dialogs themselves.
 */
#include "export_commands.h"

#include "csv_command_line.h"
#include "date_dialog.h"
#include "design.h"
#include "file_target.h"
#include "form1.h"
#include "memo_search_window.h"
#include "window_place.h"

#include <QAction>
#include <algorithm>

// Created as a child of the form, and the actions as children of this object, so Qt deletes them
// along with the form and form_ stays valid for the handlers.
ExportCommands::ExportCommands(Form1& form)
    : QObject(&form)
    , form_(form)
{
    askExport = [this](const CsvRequest& proposed) { return AskCsvExport(&form_, proposed); };
    exportAction = new QAction(QStringLiteral("CSVに書き出す…"), this);
    findAction = new QAction(QStringLiteral("メモを探す…"), this);
    findAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    dateAction = new QAction(QStringLiteral("日付へ移動…"), this);
    dateAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    // The ledger is looked up in the form at each call, so the question follows what is loaded
    // then and not what was loaded at construction.
    askDate = [this](int month, int day) { return DateDialog::Ask(&form_, form_.ledger, month, day); };
    form_.Attach(Form1::AttachPoint::Exchange, exportAction);
    for (QAction* action : { findAction, dateAction }) {
        form_.Attach(Form1::AttachPoint::AfterSave, action);
    }
    connect(exportAction, &QAction::triggered, this, &ExportCommands::ExportCsv_Click);
    connect(findAction, &QAction::triggered, this, &ExportCommands::FindMemo_Click);
    connect(dateAction, &QAction::triggered, this, &ExportCommands::GoToDate_Click);

    // They need a ledger: they are enabled when the save command is.
    for (QAction* action : { exportAction, findAction, dateAction }) {
        form_.EnableWith(Form1::EnabledWith::Save, action);
    }
}

void ExportCommands::ExportCsv_Click()
{
    // What the rows and the memo window show is part of the ledger written.
    form_.openLedger.AsItStands();
    form_.StoreOpenMemo();
    // Starts from the defaults of CsvChoice on each call, so the encoding and table chosen last
    // time are not carried over. The year comes from the form's clock and the file from the
    // ledger's name in the working folder.
    CsvRequest proposed;
    proposed.choice.year = form_.clock.Year();
    proposed.file = form_.workFolder.filePath(Q(form_.ledger.LedgerName + ".csv"));
    const std::optional<CsvRequest> request = askExport(proposed);
    if (!request) {
        return;
    }
    const std::filesystem::path file(S(request->file));
    const std::string fileName = file.filename().string();
    // The bytes are made before a target is chosen, so a ledger that cannot be encoded ends here
    // with its message and no file is touched.
    const auto bytes = ExportCsv(form_.ledger, request->choice, fileName);
    if (!bytes) {
        form_.ShowError(Q(bytes.error().message));
        return;
    }
    const auto target = ChooseWriteTarget(form_.boxes, &form_, form_.workFolder, request->file);
    // No target or a failed write ends the command here, so the completion message below appears
    // only after a successful write.
    if (!target || !WriteChosenTarget(form_.boxes, &form_, *target, *bytes)) {
        return;
    }
    form_.boxes.Show(&form_, QStringLiteral("ファイル「") + Q(fileName) + QStringLiteral("」に書き出しました"),
        QStringLiteral("書き出し完了"), Buttons::Ok, Icon::Exclamation);
}

void ExportCommands::FindMemo_Click()
{
    // Made and placed once, then reused: later calls bring the same window forward where the user
    // left it.
    if (searchWindow == nullptr) {
        searchWindow = new MemoSearchWindow(form_);
        PlaceBeside(*searchWindow, form_);
    }
    searchWindow->show();
    searchWindow->raise();
    searchWindow->activateWindow();
    // Puts the cursor in the search box even when the window was already open, so typing can start
    // at once.
    searchWindow->findBox->setFocus();
}

// The day shown is offered; from a totals view, whose day box is empty, the
// first of the month shown.
void ExportCommands::GoToDate_Click()
{
    const auto chosen = askDate(form_.ShownMonth(), std::max(form_.ShownDay(), 1));
    if (!chosen) {
        return;
    }
    form_.ShowChosenDay(chosen->first, chosen->second);
}
