/*
 * Prepares a window with ten items and an open ledger, and gives the totals tests their common
 * steps: fill the ledger, open the menu, choose a command.
 */
#include "totals_fixture.h"

#include <QMenuBar>

const char* const ItemNames[10]
    = { "食費", "日用品", "交際費", "交通費", "光熱費", "通信費", "医療費", "教養", "衣服", "雑費" };

void TotalsTest::SetUp()
{
    ProgramTest::SetUp();
    std::vector<std::string> names(std::begin(ItemNames), std::end(ItemNames));
    form->SetItemList(names);
    // Counts from 0, so 9 is the last of the ten names.
    form->shown.LastItemIndex = 9;
    ledger.ClosingDay = 20;
    ledger.CurrencyText = "円";
    form->openLedger.LedgerOpen = true;
    // What loading a ledger enables.
    for (const char* name : { "menu2", "menu5", "menu8", "menu9" }) {
        MenuAction(*form, name)->setEnabled(true);
    }
}

// Writes to the ledger only and redraws nothing, so entries go in before the view that should show
// them.
void TotalsTest::Put(int m, int d, int r, int code, Single amount)
{
    ledger.EntryItem[m][d][r] = static_cast<Byte>(code);
    ledger.EntryAmount[m][d][r] = amount;
}

void TotalsTest::OpenTotalsMenu()
{
    QMenuBar* bar = form->menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(MenuNamed(*form, "menu02")->menuAction()).center());
    ASSERT_TRUE(MenuNamed(*form, "menu02")->isVisible());
    MenuNamed(*form, "menu02")->hide();
}

void TotalsTest::Choose(QAction* command)
{
    // Opening first matters: it stores typed amounts and updates the commands, and trigger does
    // nothing on a disabled one.
    OpenTotalsMenu();
    command->trigger();
}
