// The settings commands of the day book: "一般の設定", the first set-up New
// asks for, and closing a settings window before its ledger is replaced.
// Built beside the window they act on; they connect themselves to its menu
// and its requests. Form2 is the window they open.
#pragma once

#include "form1.h"

#include <QObject>

class SettingsCommands : public QObject {
    Q_OBJECT
public:
    explicit SettingsCommands(Form1& form);

    void menu6_Click();
    void OpenSettingsWindow();
    // Closes an open settings window as "キャンセル" does.
    void CloseSettingsWindow();

private:
    Form1& form;
};
