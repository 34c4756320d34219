#include "keeping_commands.h"

#include "backup_rule.h"
#include "form1.h"

#include <QAction>
#include <ctime>

namespace {

LocalTime SystemLocalTime()
{
    const std::time_t seconds = std::time(nullptr);
    std::tm local {};
    localtime_r(&seconds, &local);
    return { local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec };
}

} // namespace

KeepingCommands::KeepingCommands(Form1& form)
    : QObject(&form)
    , now(SystemLocalTime)
    , form_(form)
{
    // After "ファイルに保存", before the separator above "終了".
    QMenu* menu = form_.menu00;
    menu->insertSeparator(form_.haihun2);
    restoreAction = new QAction(QStringLiteral("バックアップから戻す…"), this);
    nextYearAction = new QAction(QStringLiteral("来年の帳簿を作る…"), this);
    menu->insertAction(form_.haihun2, restoreAction);
    menu->insertAction(form_.haihun2, nextYearAction);
}
