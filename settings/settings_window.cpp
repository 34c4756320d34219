// Opening the settings window: from "一般の設定", and by New for a first
// set-up. A first set-up starts from the designed fields and two sample
// items; an open ledger's window shows what the ledger holds.
#include "form2.h"
#include "settings_commands.h"

#include "design.h"
#include "numbers.h"
#include "startup_file.h"

SettingsCommands::SettingsCommands(Form1& form)
    : form(form)
{
    connect(&form, &Form1::settingsWindowChosen, this, &SettingsCommands::menu6_Click);
    connect(&form, &Form1::settingsWindowAsked, this, &SettingsCommands::OpenSettingsWindow);
    connect(&form, &Form1::ledgerReplacing, this, &SettingsCommands::CloseSettingsWindow);
}

// A window already open for this ledger holds what the user typed and has
// not applied yet: it comes to the front instead of being rebuilt.
void SettingsCommands::menu6_Click()
{
    for (Form2* open : form.findChildren<Form2*>(Qt::FindDirectChildrenOnly)) {
        if (open->isVisible()) {
            open->raise();
            open->activateWindow();
            return;
        }
    }
    OpenSettingsWindow();
}

// One settings window at a time: a window still open from before belongs to
// the ledger as it was then and gives way to the new one.
void SettingsCommands::OpenSettingsWindow()
{
    CloseSettingsWindow();
    auto* window = new Form2(form.ledger, form.boxes, form);
    window->Form_Load();
    window->show();
}

// A settings window belongs to the ledger it was opened for. Closed before
// anything replaces that ledger, so that neither its apply nor the goal
// amount its box stores on losing the focus can reach the next one.
void SettingsCommands::CloseSettingsWindow()
{
    for (Form2* open : form.findChildren<Form2*>(Qt::FindDirectChildrenOnly)) {
        if (open->isVisible()) {
            open->Command2_Click();
        }
    }
}

void Form2::Form_Load()
{
    if (!main.openLedger.LedgerOpen) {
        OpenForFirstSetUp();
    } else {
        OpenForOpenLedger();
    }
}

void Form2::OpenForFirstSetUp()
{
    List1->addItems({ QStringLiteral("食費"), QStringLiteral("光熱費") });
    Combo2->addItems({ List1->item(0)->text(), List1->item(1)->text(), AllMoney });
    Combo2->setCurrentIndex(-1);
    Combo2->setEditText(QString());
}

void Form2::OpenForOpenLedger()
{
    Text3->setText(Q(ledger.LedgerName));
    Text3->setEnabled(false);
    Combo2->clear();
    for (int i = 0; i <= main.shown.LastItemIndex && i < static_cast<int>(ledger.ItemList.size()); ++i) {
        List1->addItem(Q(ledger.ItemList[static_cast<std::size_t>(i)]));
        Combo2->addItem(Q(ledger.ItemList[static_cast<std::size_t>(i)]));
    }
    Combo2->addItem(AllMoney);
    Combo1->setEditText(Combo1->itemText(ledger.TargetPeriod));
    Combo2->setEditText(Combo2->itemText(ledger.TargetItem));
    Combo3->setEditText(Q(ledger.CurrencyText));
    Text1->setText(QString::number(ledger.StartRows));
    Text2->setText(Q(AmountText(ledger.TargetAmount)));
    Text5->setText(QString::number(ledger.ClosingDay));
    if (ledger.LeapYear == 1) {
        Check1->setChecked(true);
    }
    TickLoadAtStart();
}

// The startup file knows which ledger is loaded at start. Without a readable
// file the box stays clear and AutoLoad stays as it is.
void Form2::TickLoadAtStart()
{
    const auto record = ReadStartupFile(main.FolderPath());
    if (!record) {
        return;
    }
    ledger.AutoLoad = record->AutoLoad;
    if (ledger.LedgerName == record->LoadName && ledger.AutoLoad == 1) {
        Check2->setChecked(true);
    }
}
