/*
 * Put and SetGoal write only to the ledger and refresh nothing in the window, so tests call them
 * before showing a day or running totals.
 */
#include "charts_fixture.h"

const char* const ItemNames[10]
    = { "食費", "日用品", "交際費", "交通費", "光熱費", "通信費", "医療費", "教養", "衣服", "雑費" };

void ChartsTest::SetUp()
{
    ProgramTest::SetUp();
    program->charts.pluginFiles = { QStringLiteral(CHARTS_LIBRARY) };
    form->SetItemList(std::vector<std::string>(std::begin(ItemNames), std::end(ItemNames)));
    // Counted from 0, so ten names end at 9.
    form->shown.LastItemIndex = 9;
    ledger.ClosingDay = 20;
    ledger.CurrencyText = "円";
    ledger.LedgerName = "家計";
    form->openLedger.LedgerOpen = true;
    for (const char* name : { "menu2", "menu5", "menu8", "menu9" }) {
        MenuAction(*form, name)->setEnabled(true);
    }
}

void ChartsTest::Put(int m, int d, int r, int code, Single amount)
{
    ledger.EntryItem[m][d][r] = static_cast<Byte>(code);
    ledger.EntryAmount[m][d][r] = amount;
}

// Never hides rows: a count already reached clicks nothing.
void ChartsTest::ShowRows(int rows)
{
    while (form->shown.RowCount < rows) {
        ButtonNamed(*form, "Command1")->click();
    }
}

// Items count from 0 here, unlike Put's codes: 0 is 食費, 10 all money.
void ChartsTest::SetGoal(Byte period, Byte item, Single amount)
{
    ledger.TargetPeriod = period;
    ledger.TargetItem = item;
    ledger.TargetAmount = amount;
}
