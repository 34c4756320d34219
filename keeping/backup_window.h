// The list of kept versions, newest first, with the date and the time of
// each, its number of days with entries, its last day with an entry and its
// year's total; choosing one asks the commands to restore it. The window
// holds the list it shows and nothing else.
#pragma once

#include "backup_rule.h"
#include "backups.h"

#include <QListWidget>
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

struct BackupRow {
    BackupVersion version;
    // Nothing when the version could not be read.
    std::optional<VersionSummary> summary;
};

class BackupWindow : public QWidget {
    Q_OBJECT
public:
    explicit BackupWindow(QWidget* parent = nullptr);

    // Lists rows; showLedgerName adds each version's ledger to its line.
    void SetRows(std::vector<BackupRow> rows, bool showLedgerName);
    QListWidget* list = nullptr;
    QPushButton* restoreButton = nullptr; // "戻す"
    QPushButton* closeButton = nullptr; // "閉じる"

    // Called with the chosen version.
    std::function<void(const BackupVersion&)> chosen;

private:
    void Choose();

    std::vector<BackupRow> rows_;
};
