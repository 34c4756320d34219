// The commands that carry the records out and find them again: "CSVに書き出す…"
// writes the loaded ledger as a CSV file, "メモを探す…" opens the memo
// search window, "日付へ移動…" shows a day asked for. They stand in the menu
// "メニュー" after the kept-version commands and are enabled with the ledger
// commands; the window knows nothing of them.
#pragma once

#include "csv_dialog.h"

#include <QObject>
#include <functional>
#include <optional>
#include <utility>

class Form1;
class MemoSearchWindow;
class QAction;

class ExportCommands : public QObject {
    Q_OBJECT
public:
    explicit ExportCommands(Form1& form);

    QAction* exportAction = nullptr; // "CSVに書き出す…"
    QAction* findAction = nullptr; // "メモを探す…"
    QAction* dateAction = nullptr; // "日付へ移動…"
    MemoSearchWindow* searchWindow = nullptr; // made on first use

    // Asks what to write and where; tests answer for the user.
    std::function<std::optional<CsvRequest>(const CsvRequest& proposed)> askExport;

    void ExportCsv_Click();
    void FindMemo_Click();
    void GoToDate_Click();

    // Asks a month and day, offering the ones shown; nothing when the user
    // cancels. Tests answer it.
    std::function<std::optional<std::pair<int, int>>(int month, int day)> askDate;

private:
    Form1& form_;
};
