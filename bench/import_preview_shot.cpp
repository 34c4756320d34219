// Shows the preview of a bank statement's import over a sample year: a row
// to add, one imported before, a suspected duplicate, an income, a row of
// another year and one without an item. Closes by itself after the seconds
// given first (default 10).
#include "full_ledger.h"
#include "import_record.h"
#include "named_control.h"
#include "sample_program.h"
#include "statement_layouts.h"

#include <QApplication>
#include <QFile>

namespace {

const std::string BankFile = "日付,摘要,摘要内容,支払い金額,預かり金額,差引残高,メモ,未資金化区分,入払区分\r\n"
                             "2025/12/30,カード,ﾓｸﾚﾝ ｽｰﾊﾟｰ,2480,,201000,,,支払い\r\n"
                             "2026/5/1,口座振替,ﾓｸﾚﾝﾃﾞﾝｷ,6480,,194520,,,支払い\r\n"
                             "2026/5/3,カード,ﾓｸﾚﾝ ｽｰﾊﾟｰ,3210,,191310,,,支払い\r\n"
                             "2026/5/9,カード,ｻｸﾗﾔﾂｷﾖｸ,1200,,190110,,,支払い\r\n"
                             "2026/5/12,カード,ﾎｼﾉｼﾖﾃﾝ,1980,,188130,,,支払い\r\n"
                             "2026/5/25,振込,ｷﾕｳﾖ ﾓｸﾚﾝｼﾖｳｼﾞ,,250000,438130,,,預り\r\n";

void PrepareLedger(Ledger& ledger)
{
    (void)StoreStoreRules(ledger,
        { { RuleMatch::Contains, "スーパー", "食費" }, { RuleMatch::Contains, "デンキ", "光熱費" },
            { RuleMatch::Contains, "ヤツキヨク", "医療費" } });
    // The electricity bill came in with last month's download.
    const auto read = ReadStatement(BankFile);
    const std::vector<std::string> keys = ImportKeys(*read);
    ledger.EntryItem[5][1][1] = 5;
    ledger.EntryAmount[5][1][1] = 6480;
    (void)AddToImportRecord(ledger, { { keys[1], read->rows[1].date, "光熱費", 6480 } });
    // Typed by hand before the statement came.
    ledger.EntryItem[5][9][1] = 7;
    ledger.EntryAmount[5][9][1] = 1200;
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
    PrepareLedger(sample.ledger);
    const QString path = sample.folder.filePath(QStringLiteral("meisai.csv"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return 1;
    }
    file.write(BankFile.data(), static_cast<qint64>(BankFile.size()));
    file.close();
    sample.program.statementImport.chooseFile = [path] { return path; };
    sample.program.statementImport.menuImport->trigger();
    sample.program.statementImport.window->move(0, 0);
    return RunForSeconds(argc, argv);
}
