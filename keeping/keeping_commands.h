// The commands that keep the records of the day book's ledger: a kept
// version with every save, going back to one, and next year's ledger.
// It owns its menu actions and connects them to the window; the window
// knows it only as the hook each save runs in.
#pragma once

#include "ledger_save.h"

#include <QObject>
#include <QString>
#include <expected>
#include <functional>
#include <optional>
#include <vector>

class BackupWindow;
class Form1;
class QAction;
struct BackupVersion;
struct LocalTime;

class KeepingCommands : public QObject {
    Q_OBJECT
public:
    explicit KeepingCommands(Form1& form);

    QAction* restoreAction = nullptr; // "バックアップから戻す…"
    QAction* nextYearAction = nullptr; // "来年の帳簿を作る…"
    BackupWindow* backupWindow = nullptr; // created on first use

    // Asks the name of next year's ledger, offering one; nullopt when the
    // user cancels. Tests answer it.
    std::function<std::optional<QString>(const QString& offered)> askName;
    // The system calls the kept versions are written with; tests make them fail.
    FileOps* fileOps = nullptr;

    // Runs a save of the window, keeping the ledger's files as they were on
    // disk as a version; the save's result.
    std::expected<void, FileError> SaveKeeping(const SaveKeepingIn& save);
    // Lists the kept versions (restore.cpp).
    void RestoreClicked();
    // Loads a kept version into the window under the name it is shown by.
    void Restore(const BackupVersion& version);
    // Makes next year's ledger (next_year_command.cpp).
    void NextYearClicked();

private:
    Form1& form_;
    bool keepFailureShown_ = false;
};
