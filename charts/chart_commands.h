// The chart commands of the "集計" menu: "グラフ" and "印刷…", added after a
// separator below "指定日集計" and enabled with it, that is whenever a ledger
// is loaded or set up. The chart library is loaded on the first "グラフ".
#pragma once

#include "form1.h"

#include <QObject>
#include <QStringList>

class ChartsPlugin;

class ChartCommands : public QObject {
    Q_OBJECT
public:
    explicit ChartCommands(Form1& form);

    // Beside the program (the build folder), then where it is installed.
    static QStringList DefaultPluginFiles();

    void menuGraph_Click();
    void menuPrint_Click();

    QAction* haihunGraph = nullptr;
    QAction* menuGraph = nullptr; // "グラフ"
    QAction* menuPrint = nullptr; // "印刷…"
    // Where the chart library is looked for, in order; tests name the build's.
    QStringList pluginFiles = DefaultPluginFiles();

private:
    ChartsPlugin* plugin();

    Form1& form_;
    ChartsPlugin* plugin_ = nullptr;
};
