/*
 * Puts the two chart actions into the main form and passes their clicks to a plugin library. Both
 * go through plugin(), which loads the library on first use and keeps the pointer for later calls.
 * A change of the ledger is passed on only when the library is already loaded; it never causes a
 * load.
 */
#include "chart_commands.h"

#include "charts_plugin.h"
#include "print_choice.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPluginLoader>

ChartCommands::ChartCommands(Form1& form)
    : form_(form)
{
    haihunGraph = form.AttachSeparator(Form1::AttachPoint::TotalsEnd);
    menuGraph = new QAction(QStringLiteral("グラフ"), this);
    menuPrint = new QAction(QStringLiteral("印刷…"), this);
    for (QAction* action : { menuGraph, menuPrint }) {
        form.Attach(Form1::AttachPoint::TotalsEnd, action);
    }
    connect(menuGraph, &QAction::triggered, this, &ChartCommands::menuGraph_Click);
    connect(menuPrint, &QAction::triggered, this, &ChartCommands::menuPrint_Click);
    menuPrint->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    for (QAction* action : { menuGraph, menuPrint }) {
        form.EnableWith(Form1::EnabledWith::ChosenPeriod, action);
    }
    connect(&form, &Form1::ledgerChanged, this, [this] {
        if (plugin_ != nullptr) {
            plugin_->LedgerChanged();
        }
    });
}

QStringList ChartCommands::DefaultPluginFiles()
{
    const QString here = QCoreApplication::applicationDirPath();
    return { here + QStringLiteral("/" MOKUREN_CHARTS_FILE),
        here + QStringLiteral("/../" MOKUREN_CHARTS_INSTALL_DIR "/" MOKUREN_CHARTS_FILE) };
}

// Takes the first file whose root object is a ChartsPlugin. A failure is not remembered: plugin_
// stays null, so the next click searches again.
ChartsPlugin* ChartCommands::plugin()
{
    if (plugin_ != nullptr) {
        return plugin_;
    }
    QString failure;
    for (const QString& file : pluginFiles) {
        if (!QFileInfo::exists(file)) {
            continue;
        }
        // The loader ends with this pass of the loop, but its destructor does not unload the
        // library, so the root object kept in plugin_ stays valid.
        QPluginLoader loader(file);
        plugin_ = qobject_cast<ChartsPlugin*>(loader.instance());
        if (plugin_ != nullptr) {
            return plugin_;
        }
        // A later file that fails overwrites this, so the message carries the last reason; when no
        // file exists it carries none.
        failure = loader.errorString();
    }
    form_.ShowError(QStringLiteral("グラフの部品を読み込めませんでした。")
        + (failure.isEmpty() ? QString() : QStringLiteral("\r\n") + failure));
    return nullptr;
}

void ChartCommands::menuGraph_Click()
{
    ChartsPlugin* charts = plugin();
    if (charts == nullptr) {
        return;
    }
    // The year view shows no month: the chart opens on today's.
    const int shown = form_.ShownMonth();
    const int month = shown >= 1 && shown <= 12 ? shown : form_.clock.Month();
    charts->ShowChartWindow(&form_, form_.ledger, form_.shown, form_.boxes, form_.workFolder, month);
}

void ChartCommands::menuPrint_Click()
{
    // Ctrl+P prints without opening the menu: the amounts just typed are
    // stored as opening the "集計" menu stores them, so the charts count them.
    form_.openLedger.AsItStands();
    ChartsPlugin* charts = plugin();
    if (charts == nullptr) {
        return;
    }
    charts->ShowPrintPreview(&form_, form_.ledger, form_.boxes, form_.workFolder, ShownPrintChoice(form_));
}
