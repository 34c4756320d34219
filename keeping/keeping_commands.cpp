/*
 * Connects the keeping of older versions and the making of next year's ledger to the main form.
 * The constructor adds the two menu actions and installs SaveKeeping as the form's aroundSave
 * hook. SaveKeeping passes the form's save on to SaveKeepingVersion and reports a backup failure
 * apart from the result of the save.
 */
#include "keeping_commands.h"

#include "backup_rule.h"
#include "backups.h"
#include "form1.h"

#include <QAction>
#include <QInputDialog>

KeepingCommands::KeepingCommands(Form1& form)
    : QObject(&form)
    , fileOps(&SystemFileOps())
    , form_(form)
{
    askName = [this](const QString& offered) -> std::optional<QString> {
        bool ok = false;
        const QString name = QInputDialog::getText(&form_, QStringLiteral("来年の帳簿を作る"),
            QStringLiteral("新しい帳簿の名前"), QLineEdit::Normal, offered, &ok);
        // The flag separates cancelling from accepting an empty box: the first gives nothing, the
        // second an empty name.
        return ok ? std::optional(name) : std::nullopt;
    };
    // After "ファイルに保存", before the separator above "終了".
    form_.AttachSeparator(Form1::AttachPoint::AfterSave);
    restoreAction = new QAction(QStringLiteral("バックアップから戻す…"), this);
    nextYearAction = new QAction(QStringLiteral("来年の帳簿を作る…"), this);
    form_.Attach(Form1::AttachPoint::AfterSave, restoreAction);
    form_.Attach(Form1::AttachPoint::AfterSave, nextYearAction);
    connect(restoreAction, &QAction::triggered, this, &KeepingCommands::RestoreClicked);
    connect(nextYearAction, &QAction::triggered, this, &KeepingCommands::NextYearClicked);
    // Next year's ledger is made from a loaded one.
    nextYearAction->setEnabled(false);
    // The action's state is read from the form each time the menu opens, so loading a ledger does
    // not have to notify this object.
    connect(&form_, &Form1::mainMenuOpening, this, [this] { nextYearAction->setEnabled(form_.openLedger.LedgerOpen); });
    form_.aroundSave = [this](const SaveKeepingIn& save) { return SaveKeeping(save); };
}

std::expected<void, FileError> KeepingCommands::SaveKeeping(const SaveKeepingIn& save)
{
    const LocalTime at = form_.clock.Now();
    // Filled when the backup fails, independently of the returned result. The caller gets saved in
    // either case, so a missing backup does not turn a good save into a failed one.
    std::optional<FileError> keepFailure;
    auto saved = SaveKeepingVersion(form_.FolderPath(), form_.ledger.LedgerName, at, *fileOps, save, keepFailure);
    if (!keepFailure) {
        // A save whose backup worked arms the message again. With backups failing, failing,
        // working and failing, it is shown at the first and the fourth save.
        keepFailureShown_ = false;
        return saved;
    }
    // Told once, not at every save while the disk stays full.
    if (!keepFailureShown_) {
        keepFailureShown_ = true;
        form_.ShowError(QString::fromStdString(keepFailure->message)
            + QStringLiteral("\r\nバックアップは作れませんでしたが、帳簿は保存します。"));
    }
    return saved;
}
