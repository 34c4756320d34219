// The list of kept versions, newest first, with the date, the time and the
// number of days with entries of each; choosing one asks the commands to
// restore it. The window holds the list it shows and nothing else.
#pragma once

#include "backup_rule.h"

#include <QListWidget>
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <vector>

struct BackupRow {
    BackupVersion version;
    int daysWithEntries = 0;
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
