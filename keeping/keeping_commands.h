// The commands that keep the records of the day book's ledger: a kept
// version before every save, going back to one, and next year's ledger.
// It owns its menu actions and connects them to the window; the window
// itself knows nothing of it.
#pragma once

#include <QObject>
#include <functional>

class Form1;
class QAction;
struct LocalTime;

class KeepingCommands : public QObject {
    Q_OBJECT
public:
    explicit KeepingCommands(Form1& form);

    QAction* restoreAction = nullptr; // "バックアップから戻す…"
    QAction* nextYearAction = nullptr; // "来年の帳簿を作る…"

    // The local time of now; tests fix it.
    std::function<LocalTime()> now;

private:
    Form1& form_;
};
