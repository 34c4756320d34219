// Going back to a kept version: it is read from the backup folder and shown
// as the window's ledger under the name of the ledger it was kept of, with
// both changed flags set. The ledger's own files stay as they are until the
// user saves; the stamps stay those of the ledger's own files, so that the
// save still sees whether something else changed them.
#include "backup_window.h"
#include "backups.h"
#include "design.h"
#include "disk_name.h"
#include "form1.h"
#include "keeping_commands.h"
#include "ledger_files.h"
#include "window_place.h"

#include <memory>

void KeepingCommands::RestoreClicked()
{
    // With no ledger loaded every ledger's versions are listed.
    const bool loaded = form_.openLedger.LedgerOpen;
    const std::string name = loaded ? form_.ledger.LedgerName : std::string();
    std::vector<BackupRow> rows;
    for (BackupVersion& version : KeptVersions(form_.FolderPath(), name)) {
        auto read = std::make_unique<Ledger>();
        std::optional<VersionSummary> summary;
        if (ReadVersion(*read, form_.FolderPath(), version)) {
            summary = SummaryOf(*read);
        }
        rows.push_back({ std::move(version), std::move(summary) });
    }
    if (rows.empty()) {
        form_.boxes.Show(&form_, QStringLiteral("戻せるバックアップはありません。"), QStringLiteral("もくれん帳"),
            Buttons::Ok, Icon::None);
        return;
    }
    if (backupWindow == nullptr) {
        backupWindow = new BackupWindow(&form_);
        backupWindow->chosen = [this](const BackupVersion& version) { Restore(version); };
        PlaceBeside(*backupWindow, form_);
    }
    backupWindow->SetRows(std::move(rows), !loaded);
    backupWindow->show();
    backupWindow->raise();
    backupWindow->activateWindow();
}

void KeepingCommands::Restore(const BackupVersion& version)
{
    const Answer sure
        = form_.boxes.Show(&form_, QStringLiteral("この版に戻しますか？（保存するまでファイルは変わりません）"),
            QStringLiteral("確認"), Buttons::YesNo, Icon::Question);
    if (sure != Answer::Yes || !form_.openLedger.OfferToSave(OpenLedger::Asking::Replacing)) {
        return;
    }
    const bool same = form_.openLedger.LedgerOpen && form_.ledger.LedgerName == version.ledgerName;
    std::optional<LedgerLock> lock;
    if (!form_.openLedger.lock.Holds(version.ledgerName)) {
        auto taken = LedgerLock::Take(form_.workFolder, version.ledgerName);
        if (!taken) {
            form_.ShowError(taken.error().Text(QStringLiteral("帳簿「") + Q(version.ledgerName)
                + QStringLiteral("」は別のウィンドウで開かれているため、戻しませんでした。")));
            return;
        }
        lock = std::move(*taken);
    }
    auto read = std::make_unique<Ledger>(form_.ledger);
    const auto count = ReadVersion(*read, form_.FolderPath(), version);
    if (!count) {
        form_.ShowError(Q(count.error().message));
        return;
    }
    const std::filesystem::path folder = form_.FolderPath();
    for (const LedgerFileRow& row : LedgerFileTable()) {
        // The files of a ledger not loaded are taken as they are now, with
        // bytes unknown: the save writes each of them.
        (*read).*row.stamp = same ? form_.ledger.*row.stamp
                                  : StampOfFile(folder / DiskFileName(folder, row.fileName(version.ledgerName)));
        (*read).*row.held = same ? form_.ledger.*row.held : std::string();
    }
    if (lock) {
        form_.openLedger.lock = std::move(*lock);
    }
    emit form_.ledgerReplacing();
    form_.openLedger.LoadName = version.ledgerName;
    form_.ShowReadLedger(std::move(*read), *count);
    for (const LedgerFileRow& row : LedgerFileTable()) {
        form_.ledger.*row.changed = true;
    }
    // The version's own side data follows, with its record of settled costs.
    form_.ReadSideFileOncePainted();
}
