// Shows the memo search window beside the day book of a small sample ledger,
// with half-width katakana typed that finds full-width memos, as the picture
// in docs/ shows it. Closes by itself after the given seconds (default 10).
#include "full_ledger.h"
#include "memo_search_window.h"
#include "named_control.h"
#include "sample_program.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>

namespace {

void WriteMemos(Ledger& ledger)
{
    ledger.DayMemo[1][4] = "初詣のあとスーパーで買い物";
    ledger.DayMemo[2][11] = "友人と映画";
    ledger.DayMemo[3][20] = "ｽｰﾊﾟｰの特売日\r\n卵と牛乳";
    ledger.DayMemo[5][3] = "実家へ　お土産はスーパーで";
    ledger.DayMemo[7][28] = "夏祭り";
    ledger.DayMemo[10][9] = "ＳＵＰＥＲ　ＭＡＲＴで日用品";
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    SampleProgram sample(5, 12);
    Ledger& ledger = sample.ledger;
    Form1& form = sample.program.window;
    ExportCommands& commands = sample.program.exporting;
    LoadSampleSettings(form);
    WriteMemos(ledger);
    // As loading the ledger leaves the ledger commands.
    Named<QAction>(form, "menu3")->setEnabled(true);
    form.move(40, 40);
    form.show();

    // As a user does once the day book stands where the desktop put it.
    QTimer::singleShot(1000, &form, [&commands] {
        commands.findAction->trigger();
        commands.searchWindow->findBox->setText(QStringLiteral("ｽｰﾊﾟｰ"));
    });

    return RunForSeconds(argc, argv);
}
