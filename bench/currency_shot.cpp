// The pictures of a currency word longer than "￥" and of Qt's own texts:
// "settings" shows the settings window with ドル typed into its currency
// box, "main" the day book whose total caption that word widened, "menu" the
// right-click menu of an amount box. Closes by itself after the given
// seconds: currency_shot SECONDS settings|main|menu
#include "form2.h"
#include "full_ledger.h"
#include "named_control.h"
#include "qt_texts.h"
#include "sample_program.h"

#include <QApplication>
#include <QMenu>
#include <QTimer>

namespace {

Form2* OpenSettingsWithWord(SampleProgram& sample, const QString& word)
{
    sample.program.settings.OpenSettingsWindow();
    Form2* settings = sample.program.window.findChild<Form2*>();
    settings->Combo3->setEditText(word);
    return settings;
}

void EnterDay(Ledger& ledger)
{
    ledger.EntryItem[5][12][1] = 1;
    ledger.EntryAmount[5][12][1] = 1280;
    ledger.EntryItem[5][12][2] = 5;
    ledger.EntryAmount[5][12][2] = 4500;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    InstallJapaneseQtTextsForSystem();
    const QString mode = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("main");
    SampleProgram sample(5, 12);
    Form1& form = sample.program.window;
    LoadSampleSettings(form);
    EnterDay(sample.ledger);
    sample.ledger.TargetItem = 0; // a day's 食費 within 3000
    sample.ledger.TargetAmount = 3000;
    sample.ledger.CurrencyText = "ドル";
    sample.program.totals.ShowGoalLine();
    form.ShowDayRows(); // the clock's day, 12 May, is shown from the start
    form.move(0, 0);
    if (mode == QStringLiteral("settings")) {
        OpenSettingsWithWord(sample, QStringLiteral("ドル"))->move(0, 0);
        return RunForSeconds(argc, argv);
    }
    form.show();
    if (mode == QStringLiteral("main")) {
        OpenSettingsWithWord(sample, QStringLiteral("ドル"))->hide();
        return RunForSeconds(argc, argv);
    }
    // As a right click on the first amount box opens it.
    QTimer::singleShot(800, &form, [&form] {
        QLineEdit* box = Named<TextBox>(form, QStringLiteral("money(1)"));
        box->setFocus();
        box->selectAll();
        QMenu* menu = box->createStandardContextMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(box->mapToGlobal(QPoint(box->width() / 3, box->height() / 2)));
    });
    return RunForSeconds(argc, argv);
}
