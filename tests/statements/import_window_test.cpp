// The import preview driven as a user drives it: the menu item, the rows of
// a card statement with their states, checking, picking an item, and the
// import into the open ledger with its record in the side file.
#include "budget_json.h"
#include "control_named.h"
#include "import_record.h"
#include "program_fixture.h"
#include "side_file.h"
#include "side_members.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>

namespace {

const std::vector<std::string> Items { "食費", "日用品", "医療費" };

QString Fixture(const char* name)
{
    return QStringLiteral(STATEMENT_FIXTURES "/") + QString::fromLatin1(name);
}

class ImportWindowTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        form->SetItemList(Items);
        form->shown.LastItemIndex = 2;
        ledger.LedgerName = "家計";
        form->openLedger.LedgerOpen = true;
        MenuAction(*form, "menu3")->setEnabled(true);
        ASSERT_TRUE(RecordLedgerYear(ledger, 2026));
        ledger.SideChanged = false;
    }
    ImportWindow* Open(const char* fixture)
    {
        program->statementImport.chooseFile = [fixture] { return Fixture(fixture); };
        program->statementImport.menuImport->trigger();
        QCoreApplication::processEvents();
        return program->statementImport.window;
    }
    QString Cell(ImportWindow* window, int row, int column) const
    {
        return window->table->model()->index(row, column).data().toString();
    }
    QString ItemShown(ImportWindow* window, int row) const
    {
        return Cell(window, row, ImportWindow::ItemColumn);
    }
    int Code(const std::string& item) const
    {
        return static_cast<int>(std::find(Items.begin(), Items.end(), item) - Items.begin()) + 1;
    }
};

TEST_F(ImportWindowTest, FollowsTheExportAndIsDisabledWithTheSideFilesReason)
{
    const QList<QAction*> actions = MenuNamed(*form, "menu00")->actions();
    const auto at = std::find(actions.begin(), actions.end(), program->statementImport.menuImport);
    ASSERT_NE(at, actions.end());
    EXPECT_EQ((*at)->text(), QStringLiteral("明細を取り込む…"));
    EXPECT_EQ(*(at - 1), program->exporting.exportAction);

    EXPECT_TRUE(program->statementImport.menuImport->isEnabled());
    MenuAction(*form, "menu3")->setEnabled(false);
    EXPECT_FALSE(program->statementImport.menuImport->isEnabled());
    MenuAction(*form, "menu3")->setEnabled(true);
    ledger.Side = SideState::Unreadable("JSON ではありません");
    emit MenuNamed(*form, "menu00")->aboutToShow();
    EXPECT_FALSE(program->statementImport.menuImport->isEnabled());
    EXPECT_EQ(program->statementImport.menuImport->toolTip().toStdString(), SideFileWritable(ledger).error());
}

// Without rules every card row waits for an item; picking one makes it a row
// to add, and the refund stays a negative amount.
TEST_F(ImportWindowTest, ListsEveryRowWithItsStateAndPickingAnItemChecksIt)
{
    ImportWindow* window = Open("rakuten.csv");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->yearBox->value(), 2026);
    ASSERT_EQ(window->table->model()->rowCount(), 4);
    EXPECT_EQ(Cell(window, 0, ImportWindow::DateColumn), QStringLiteral("2026/05/03"));
    EXPECT_EQ(Cell(window, 0, ImportWindow::StoreColumn), QStringLiteral("ＶＩＳＡ国内利用　VS もくれんスーパー"));
    EXPECT_EQ(Cell(window, 2, ImportWindow::AmountColumn), QStringLiteral("1200"));
    EXPECT_EQ(Cell(window, 3, ImportWindow::AmountColumn), QStringLiteral("-480"));
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(Cell(window, row, ImportWindow::StateColumn), QStringLiteral("項目なし")) << row;
        EXPECT_FALSE(window->IsChecked(row)) << row;
    }
    window->ChooseItem(2, "医療費");
    EXPECT_EQ(Cell(window, 2, ImportWindow::StateColumn), QStringLiteral("追加"));
    EXPECT_EQ(ItemShown(window, 2), QStringLiteral("医療費"));
    EXPECT_TRUE(window->IsChecked(2));

    window->yearBox->setValue(2025);
    EXPECT_EQ(Cell(window, 2, ImportWindow::StateColumn), QStringLiteral("別の年"));
    EXPECT_FALSE(window->IsChecked(2));
}

// The item cell becomes a drop-down box only while it is edited; a pick in
// it is taken at once, as ChooseItem takes it.
TEST_F(ImportWindowTest, PickingInTheItemCellsBoxChoosesTheItem)
{
    ImportWindow* window = Open("rakuten.csv");
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->table->findChildren<QComboBox*>().isEmpty()) << "no box for a row not edited";
    window->table->setCurrentIndex(window->table->model()->index(1, ImportWindow::ItemColumn));
    const QList<QComboBox*> boxes = window->table->findChildren<QComboBox*>();
    ASSERT_EQ(boxes.size(), 1);
    QComboBox* box = boxes.front();
    EXPECT_EQ(box->currentText(), QString());
    const int food = box->findText(QStringLiteral("食費"));
    ASSERT_GT(food, 0);
    box->setCurrentIndex(food);
    emit box->activated(food);
    EXPECT_EQ(ItemShown(window, 1), QStringLiteral("食費"));
    EXPECT_EQ(Cell(window, 1, ImportWindow::StateColumn), QStringLiteral("追加"));
    EXPECT_TRUE(window->IsChecked(1));
    EXPECT_EQ(window->learnButton->text(), QStringLiteral("この店はいつも「食費」にする"));
}

// The checked rows reach their days and the record; the same file again
// shows them imported, and an unchecked row stays out.
TEST_F(ImportWindowTest, ImportsTheCheckedRowsOnceAndRecordsThem)
{
    ImportWindow* window = Open("rakuten.csv");
    ASSERT_NE(window, nullptr);
    window->ChooseItem(0, "食費");
    window->ChooseItem(2, "医療費");
    window->ChooseItem(3, "食費");
    window->SetChecked(3, false);
    window->importButton->click();
    QCoreApplication::processEvents();

    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_TRUE(form->openLedger.DataChanged());
    EXPECT_EQ(ledger.EntryItem[5][3][1], Code("食費"));
    EXPECT_EQ(ledger.EntryAmount[5][3][1], 3480);
    EXPECT_EQ(ledger.EntryItem[5][9][1], Code("医療費"));
    EXPECT_EQ(ledger.EntryAmount[5][9][1], 1200);
    EXPECT_EQ(ledger.EntryAmount[5][12][1], 0) << "an unchecked row is not imported";
    EXPECT_EQ(ImportRecordOf(ledger).size(), 2u);

    ImportWindow* again = Open("rakuten.csv");
    ASSERT_NE(again, nullptr);
    again->ChooseItem(0, "食費");
    EXPECT_EQ(Cell(again, 0, ImportWindow::StateColumn), QStringLiteral("取り込み済み"));
    EXPECT_FALSE(again->IsChecked(0));
    again->ChooseItem(3, "食費");
    EXPECT_EQ(Cell(again, 3, ImportWindow::StateColumn), QStringLiteral("追加"));
}

// A row the import would leave out, here one the user typed by hand before
// the statement came, is imported once the user checks it in the table.
TEST_F(ImportWindowTest, ARowCheckedInTheTableIsImported)
{
    ledger.EntryItem[5][9][1] = Code("医療費");
    ledger.EntryAmount[5][9][1] = 1200;
    ImportWindow* window = Open("rakuten.csv");
    ASSERT_NE(window, nullptr);
    window->ChooseItem(2, "医療費");
    EXPECT_EQ(Cell(window, 2, ImportWindow::StateColumn), QStringLiteral("重複の疑い（1行目）"));
    EXPECT_FALSE(window->IsChecked(2));
    QAbstractItemModel* model = window->table->model();
    const QModelIndex date = model->index(2, ImportWindow::DateColumn);
    EXPECT_EQ(date.data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    ASSERT_TRUE(model->setData(date, Qt::Checked, Qt::CheckStateRole));
    EXPECT_TRUE(window->IsChecked(2));
    EXPECT_EQ(date.data(Qt::CheckStateRole).toInt(), Qt::Checked);
    window->importButton->click();

    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(ledger.EntryAmount[5][9][1], 1200) << "the hand-typed entry stays";
    EXPECT_EQ(ledger.EntryItem[5][9][2], Code("医療費"));
    EXPECT_EQ(ledger.EntryAmount[5][9][2], 1200);
    EXPECT_EQ(ImportRecordOf(ledger).size(), 1u);
}

// Only the date's check box and the item can be changed; a picked item
// reaches the row's plan through the table as through the item box.
TEST_F(ImportWindowTest, TheTableTakesTheCheckAndTheItemOnly)
{
    ImportWindow* window = Open("rakuten.csv");
    ASSERT_NE(window, nullptr);
    QAbstractItemModel* model = window->table->model();
    EXPECT_TRUE(model->flags(model->index(0, ImportWindow::DateColumn)) & Qt::ItemIsUserCheckable);
    EXPECT_TRUE(model->flags(model->index(0, ImportWindow::ItemColumn)) & Qt::ItemIsEditable);
    for (int column : { ImportWindow::StoreColumn, ImportWindow::AmountColumn, ImportWindow::StateColumn }) {
        const QModelIndex cell = model->index(0, column);
        EXPECT_FALSE(model->flags(cell) & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable)) << column;
        EXPECT_FALSE(model->setData(cell, QStringLiteral("食費"))) << column;
        EXPECT_FALSE(cell.data(Qt::CheckStateRole).isValid()) << column;
    }
    EXPECT_EQ(Cell(window, 0, ImportWindow::StoreColumn), QStringLiteral("ＶＩＳＡ国内利用　VS もくれんスーパー"));
    EXPECT_EQ(model->index(3, ImportWindow::AmountColumn).data(Qt::TextAlignmentRole).toInt(),
        static_cast<int>(Qt::AlignRight | Qt::AlignVCenter));

    ASSERT_TRUE(model->setData(model->index(1, ImportWindow::ItemColumn), QStringLiteral("日用品")));
    EXPECT_EQ(ItemShown(window, 1), QStringLiteral("日用品"));
    EXPECT_EQ(Cell(window, 1, ImportWindow::StateColumn), QStringLiteral("追加"));
    EXPECT_TRUE(window->IsChecked(1));
    EXPECT_EQ(window->learnButton->text(), QStringLiteral("この店はいつも「日用品」にする"));
}

// The titles stand over their columns, the header tall enough for them,
// and the rows carry no numbers of their own.
TEST_F(ImportWindowTest, TheColumnsAreTitled)
{
    ImportWindow* window = Open("rakuten.csv");
    ASSERT_NE(window, nullptr);
    const QStringList titles { QStringLiteral("日付"), QStringLiteral("店名"), QStringLiteral("金額"),
        QStringLiteral("項目"), QStringLiteral("状態") };
    QHeaderView* header = window->table->horizontalHeader();
    ASSERT_EQ(header->count(), titles.size());
    for (int column = 0; column < titles.size(); ++column) {
        EXPECT_EQ(window->table->model()->headerData(column, Qt::Horizontal).toString(), titles[column]) << column;
    }
    EXPECT_GE(header->sizeHint().height(), header->fontMetrics().height());
    EXPECT_TRUE(window->table->verticalHeader()->isHidden());
}

// A screen reader hears each cell as it is shown and whether the row is
// checked; the space bar checks the current row.
TEST_F(ImportWindowTest, CellsAreSpokenAndTheSpaceBarChecksTheRow)
{
    ImportWindow* window = Open("sbi.csv");
    ASSERT_NE(window, nullptr);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(window->table);
    ASSERT_NE(face, nullptr);
    ASSERT_NE(face->tableInterface(), nullptr);
    for (int column = ImportWindow::DateColumn; column <= ImportWindow::StateColumn; ++column) {
        QAccessibleInterface* cell = face->tableInterface()->cellAt(1, column);
        ASSERT_NE(cell, nullptr) << column;
        EXPECT_EQ(cell->text(QAccessible::Name), Cell(window, 1, column)) << column;
    }
    EXPECT_EQ(
        face->tableInterface()->cellAt(1, ImportWindow::StateColumn)->text(QAccessible::Name), QStringLiteral("入金"));
    QAccessibleInterface* date = face->tableInterface()->cellAt(1, ImportWindow::DateColumn);
    EXPECT_TRUE(date->state().checkable);
    EXPECT_TRUE(date->state().checked);

    window->table->setCurrentIndex(window->table->model()->index(1, ImportWindow::DateColumn));
    QTest::keyClick(window->table, Qt::Key_Space);
    EXPECT_FALSE(window->IsChecked(1));
    EXPECT_FALSE(date->state().checked);
    QTest::keyClick(window->table, Qt::Key_Space);
    EXPECT_TRUE(window->IsChecked(1));
}

// The month view's rows show the month's totals; an import leaves them until
// the user goes back to a day.
TEST_F(ImportWindowTest, ImportingLeavesATotalsViewAsItIs)
{
    ledger.EntryItem[5][20][1] = Code("日用品");
    ledger.EntryAmount[5][20][1] = 640;
    emit form->totalsMenuOpening();
    MenuAction(*form, "menu2")->setEnabled(true); // what loading a ledger enables
    MenuAction(*form, "menu2")->trigger();
    ASSERT_NE(form->shown.ViewMode, DayView);
    const int row = Code("日用品");
    const QString totalsItem = RowLabel(*form, row)->caption();
    const QString totalsAmount = RowAmount(*form, row)->text();
    ASSERT_EQ(totalsItem, QStringLiteral("日用品"));

    ImportWindow* window = Open("rakuten.csv");
    ASSERT_NE(window, nullptr);
    window->ChooseItem(0, "食費");
    window->importButton->click();
    QCoreApplication::processEvents();

    EXPECT_EQ(ledger.EntryAmount[5][3][1], 3480);
    EXPECT_NE(form->shown.ViewMode, DayView);
    EXPECT_EQ(RowLabel(*form, row)->caption(), totalsItem);
    EXPECT_EQ(RowAmount(*form, row)->text(), totalsAmount);
}

// The learned rule is kept in the side file and gives every row of that
// store its item, the refund among them; other stores still wait.
TEST_F(ImportWindowTest, ChoosingAnItemOffersARuleForTheStore)
{
    ImportWindow* window = Open("rakuten.csv");
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->learnButton->isVisibleTo(window));
    window->ChooseItem(0, "食費");
    EXPECT_TRUE(window->learnButton->isVisibleTo(window));
    EXPECT_EQ(window->learnButton->text(), QStringLiteral("この店はいつも「食費」にする"));
    window->learnButton->click();

    ASSERT_EQ(StoreRulesOf(ledger).size(), 1u);
    EXPECT_EQ(StoreRulesOf(ledger)[0].item, "食費");
    EXPECT_TRUE(ledger.SideChanged);
    EXPECT_EQ(ItemShown(window, 3), QStringLiteral("食費"));
    EXPECT_EQ(Cell(window, 3, ImportWindow::StateColumn), QStringLiteral("追加"));
    EXPECT_EQ(Cell(window, 2, ImportWindow::StateColumn), QStringLiteral("項目なし"));

    ImportWindow* next = Open("rakuten.csv");
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(ItemShown(next, 0), QStringLiteral("食費"));
}

// A bank's income goes to the income list of its month, is recorded with the
// entries and shows as imported the next time.
TEST_F(ImportWindowTest, ABanksIncomeGoesToTheIncomeListOnce)
{
    ImportWindow* window = Open("sbi.csv");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Cell(window, 1, ImportWindow::StateColumn), QStringLiteral("入金"));
    EXPECT_TRUE(window->IsChecked(1));
    window->ChooseItem(0, "日用品");
    window->importButton->click();

    EXPECT_TRUE(boxes.shown.empty());
    const auto incomes = IncomesOf(ledger);
    ASSERT_TRUE(incomes.has_value());
    ASSERT_EQ((*incomes)[4].size(), 1u);
    EXPECT_EQ((*incomes)[4][0].day, 25);
    EXPECT_EQ((*incomes)[4][0].name, "振込＊モクレンシヨウジ");
    EXPECT_EQ((*incomes)[4][0].amount, 250000);
    EXPECT_EQ(ledger.EntryAmount[5][7][1], 2980);
    EXPECT_EQ(ImportRecordOf(ledger).size(), 2u);
    EXPECT_TRUE(form->openLedger.DataChanged());

    ImportWindow* again = Open("sbi.csv");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(Cell(again, 1, ImportWindow::StateColumn), QStringLiteral("取り込み済み"));
    EXPECT_FALSE(again->IsChecked(1));
    again->SetChecked(1, true);
    again->importButton->click();
    EXPECT_EQ(IncomesOf(ledger).value()[4].size(), 2u) << "a row the user checks again is the user's choice";
}

// A month whose list is full keeps its incomes; the refused row is named and
// stays out of the record, so that it can be imported once there is room.
TEST_F(ImportWindowTest, AFullIncomeMonthRefusesTheIncomeWithAMessage)
{
    YearIncomes full;
    full[4].assign(MaxIncomesPerMonth, Income { 1, "給料", 1000 });
    ASSERT_TRUE(StoreIncomes(ledger, full));
    ImportWindow* window = Open("sbi.csv");
    ASSERT_NE(window, nullptr);
    window->SetChecked(0, false);
    window->importButton->click();

    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(IsBox(boxes.shown[0],
        { QStringLiteral("収入は1か月に50件までです。3 行目は取り込みませんでした。"), QStringLiteral("エラー"),
            Icon::Exclamation, Buttons::Ok }));
    EXPECT_EQ(IncomesOf(ledger).value()[4].size(), MaxIncomesPerMonth);
    EXPECT_TRUE(ImportRecordOf(ledger).empty());
    ImportWindow* again = Open("sbi.csv");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(Cell(again, 1, ImportWindow::StateColumn), QStringLiteral("入金"));
}

// Off at first; on, each imported row leaves its store and amount in the day
// memo, also while the memo window shows that day.
TEST_F(ImportWindowTest, StoresGoToTheDayMemoWhenAsked)
{
    ImportWindow* window = Open("rakuten.csv");
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->memoCheck->isChecked());
    EXPECT_EQ(window->memoCheck->text(), QStringLiteral("店名を一口メモに残す"));
    window->ChooseItem(0, "食費");
    window->importButton->click();
    EXPECT_EQ(ledger.DayMemo[5][3], "");

    ShowDay(5, 12);
    ledger.DayMemo[5][12] = "牛乳";
    Click(ControlNamed<QPushButton>(*form, "Command4"));
    ImportWindow* memoed = Open("rakuten.csv");
    ASSERT_NE(memoed, nullptr);
    memoed->ChooseItem(2, "医療費");
    memoed->ChooseItem(3, "食費");
    memoed->memoCheck->setChecked(true);
    memoed->importButton->click();
    Click(ControlNamed<QPushButton>(*form, "Command4"));

    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(ledger.DayMemo[5][9], "さくら薬局　駅前店 1200");
    EXPECT_EQ(ledger.DayMemo[5][12], "牛乳\r\nもくれんスーパー -480");
    EXPECT_EQ(ledger.DayMemo[5][3], "") << "the import without the memo left none";
}

struct BadFileCase {
    const char* name;
    std::string bytes;
    const char* message;
};

class ImportBadFileTest : public ImportWindowTest, public testing::WithParamInterface<BadFileCase> { };

TEST_P(ImportBadFileTest, RefusesWithAMessageAndOpensNoWindow)
{
    const QString path = FilePath(QStringLiteral("明細.csv"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(GetParam().bytes.data(), static_cast<qint64>(GetParam().bytes.size()));
    file.close();
    program->statementImport.chooseFile = [path] { return path; };
    program->statementImport.menuImport->trigger();
    EXPECT_TRUE(program->statementImport.window.isNull());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(IsBox(boxes.shown[0],
        { QString::fromUtf8(GetParam().message), QStringLiteral("エラー"), Icon::Exclamation, Buttons::Ok }));
    EXPECT_EQ(ledger.EntryAmount[5][3][1], 0);
}

INSTANTIATE_TEST_SUITE_P(Files, ImportBadFileTest,
    testing::Values(BadFileCase { "NeitherEncoding", "a,b,c\r\n1,\x81\xFF,3\r\n",
                        "明細の 2 行目を読めません。UTF-8 でもシフトJIS でもない文字があります。" },
        BadFileCase { "BadAmount",
            "利用日,利用店名・商品名,利用者,支払方法,利用金額,支払手数料,支払総額\r\n"
            "2026/05/03,もくれん,本人,1回払い,abc,0,0\r\n",
            "明細の 2 行目を読めません。金額が読めません。" }),
    [](const testing::TestParamInfo<BadFileCase>& info) { return std::string(info.param.name); });

} // namespace
