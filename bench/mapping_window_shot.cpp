// Shows the window "明細の列" over a credit union's download of no known
// layout, its columns chosen: account lines skipped, spending and income in
// columns of their own. Closes by itself after the seconds given first
// (default 10).
#include "full_ledger.h"
#include "named_control.h"
#include "sample_program.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QSpinBox>

namespace {

const std::string Download = "口座番号;1234567\r\n"
                             "期間;2026/05/01-2026/05/31\r\n"
                             "取引日;お取引内容;お支払金額;お預り金額;残高\r\n"
                             "2026年5月1日;ﾓｸﾚﾝﾃﾞﾝｷ;6,480;;194,520\r\n"
                             "2026年5月3日;もくれんスーパー;3,210;;191,310\r\n"
                             "2026年5月9日;さくら薬局;1,200;;190,110\r\n"
                             "2026年5月25日;給与 モクレン商事;;250,000;440,110\r\n";

void ChooseColumns(MappingWindow& window)
{
    window.separator->setCurrentText(QStringLiteral("セミコロン"));
    window.skipLines->setValue(3);
    window.dateColumn->setValue(1);
    window.dateForm->setCurrentIndex(static_cast<int>(DateForm::Japanese));
    window.storeColumn->setValue(2);
    window.amountKind->setCurrentIndex(1);
    window.spendingColumn->setValue(3);
    window.incomeColumn->setValue(4);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    SampleProgram sample(5, 12);
    Form1& form = sample.program.window;
    LoadSampleSettings(form);
    Named<QAction>(form, "menu3")->setEnabled(true);
    sample.ledger.LedgerName = "家計2026";
    const QString path = sample.folder.filePath(QStringLiteral("kumiai.csv"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return 1;
    }
    file.write(Download.data(), static_cast<qint64>(Download.size()));
    file.close();
    sample.program.statementImport.chooseFile = [path] { return path; };
    sample.program.statementImport.menuImport->trigger();
    ChooseColumns(*sample.program.statementImport.mapping);
    sample.program.statementImport.mapping->move(0, 0);
    return RunForSeconds(argc, argv);
}
