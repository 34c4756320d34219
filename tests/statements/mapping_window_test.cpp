// A file of no known layout, driven as a user drives it: the window asking
// for its columns with the first rows shown, the preview it leads to, the
// choice kept for the next download, and a choice that cannot read the file.
#include "column_mappings.h"
#include "control_named.h"
#include "program_fixture.h"
#include "side_members.h"

#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QTableView>

namespace {

// A credit union's download in code page 932: account lines, the header,
// spending and income in columns of their own, separated by semicolons.
const std::string Download
    = "\x8C\xFB\x8D\xC0,1234567\r\n" // 口座,1234567
      "\x93\xFA\x95\x74;\x93\x45\x97\x76;\x8F\x6F\x8B\xE0;\x93\xFC\x8B\xE0\r\n" // 日付;摘要;出金;入金
      "20260503;\xD3\xB8\xDA\xDD;1,200;\r\n" // ﾓｸﾚﾝ
      "20260525;\x8B\x8B\x97\x5E;;250,000\r\n"; // 給与

// Puts an open ledger with the year 2026 recorded behind the window, so that an import can start
// at once. The helpers hand over a file as bytes and fill the window in, and leave the click that
// goes on to the tests.
class MappingWindowTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        form->SetItemList({ "食費", "日用品" });
        form->shown.LastItemIndex = 1;
        ledger.LedgerName = "家計";
        form->openLedger.LedgerOpen = true;
        MenuAction(*form, "menu3")->setEnabled(true);
        ASSERT_TRUE(RecordLedgerYear(ledger, 2026));
        // Cleared last, because the tests read this flag to tell whether the window's choice was
        // kept; a true left over from the setup would hide a choice that was not.
        ledger.SideChanged = false;
    }
    // Writes the bytes to a file and runs the import menu on it. The ASSERT below leaves this
    // helper alone, not the calling test, and needs the helper to return void.
    void Choose(const std::string& bytes)
    {
        const QString path = FilePath(QStringLiteral("組合.csv"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        file.close();
        // Answers in place of the file dialog. The path is captured by value because the function
        // stays in the member after this helper has returned.
        program->statementImport.chooseFile = [path] { return path; };
        program->statementImport.menuImport->trigger();
        QCoreApplication::processEvents();
    }
    static void MapTheUnionsColumns(MappingWindow* window)
    {
        window->separator->setCurrentText(QStringLiteral("セミコロン"));
        window->skipLines->setValue(2);
        window->dateColumn->setValue(1);
        window->dateForm->setCurrentText(QStringLiteral("20260503"));
        window->storeColumn->setValue(2);
        window->amountKind->setCurrentText(QStringLiteral("支払いと入金の列"));
        window->spendingColumn->setValue(3);
        window->incomeColumn->setValue(4);
    }
};

TEST_F(MappingWindowTest, AsksForTheColumnsShowingTheFirstRowsAndLeadsToThePreview)
{
    Choose(Download);
    MappingWindow* window = program->statementImport.mapping;
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(program->statementImport.window.isNull());
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(window->preview->rowCount(), 4);
    // The account line splits at its comma, so its first cell is 口座 alone; the header holds no
    // comma and stays whole in one cell.
    EXPECT_EQ(window->preview->item(0, 0)->text(), QStringLiteral("口座"));
    EXPECT_EQ(window->preview->item(1, 0)->text(), QStringLiteral("日付;摘要;出金;入金"))
        << "split at commas until the user chooses";

    MapTheUnionsColumns(window);
    EXPECT_EQ(window->preview->item(1, 3)->text(), QStringLiteral("入金"));
    EXPECT_EQ(window->preview->item(2, 1)->text(), QStringLiteral("ﾓｸﾚﾝ"));
    EXPECT_EQ(window->preview->horizontalHeaderItem(3)->text(), QStringLiteral("4 入金"));
    EXPECT_EQ(window->reading->text(), QStringLiteral("2 件の明細を読めます。"));
    window->nextButton->click();
    QCoreApplication::processEvents();

    // The mapping window is gone by now, so the raw pointer in window must not be used below.
    EXPECT_TRUE(program->statementImport.mapping.isNull());
    ImportWindow* preview = program->statementImport.window;
    ASSERT_NE(preview, nullptr);
    ASSERT_EQ(preview->table->model()->rowCount(), 2);
    EXPECT_EQ(
        preview->table->model()->index(0, ImportWindow::DateColumn).data().toString(), QStringLiteral("2026/05/03"));
    EXPECT_EQ(preview->table->model()->index(0, ImportWindow::StoreColumn).data().toString(), QStringLiteral("ﾓｸﾚﾝ"));
    EXPECT_EQ(preview->table->model()->index(0, ImportWindow::AmountColumn).data().toString(), QStringLiteral("1200"));
    EXPECT_EQ(preview->table->model()->index(1, ImportWindow::StateColumn).data().toString(), QStringLiteral("入金"));
    EXPECT_TRUE(ledger.SideChanged);
    // The choice is kept under the header line itself, in UTF-8 and with its semicolons.
    EXPECT_EQ(ColumnMappingsOf(ledger).count("日付;摘要;出金;入金"), 1u);
}

// The next month's file of the same bank goes straight to the preview.
TEST_F(MappingWindowTest, TheNextDownloadIsReadByTheKeptChoice)
{
    Choose(Download);
    ASSERT_NE(program->statementImport.mapping, nullptr);
    MapTheUnionsColumns(program->statementImport.mapping);
    program->statementImport.mapping->nextButton->click();
    QCoreApplication::processEvents();
    // The preview is closed without importing, so the choice must have been kept when the button
    // was clicked.
    program->statementImport.window->close();
    QCoreApplication::processEvents();

    // Takes the account line and the header from the first download and adds one June row; the
    // same header line finds the kept choice.
    Choose(Download.substr(0, Download.find("20260503")) + "20260603;\xD3\xB8\xDA\xDD;980;\r\n");
    EXPECT_TRUE(program->statementImport.mapping.isNull());
    ImportWindow* preview = program->statementImport.window;
    ASSERT_NE(preview, nullptr);
    ASSERT_EQ(preview->table->model()->rowCount(), 1);
    EXPECT_EQ(
        preview->table->model()->index(0, ImportWindow::DateColumn).data().toString(), QStringLiteral("2026/06/03"));
}

// A choice that cannot read the file says which line and why, keeps the
// window open and keeps nothing.
TEST_F(MappingWindowTest, AChoiceThatCannotReadTheFileIsRefusedNamingTheLine)
{
    Choose(Download);
    MappingWindow* window = program->statementImport.mapping;
    ASSERT_NE(window, nullptr);
    MapTheUnionsColumns(window);
    window->dateForm->setCurrentText(QStringLiteral("2026/5/3"));
    EXPECT_TRUE(window->reading->text().startsWith(QStringLiteral("明細の 3 行目を読めません。")))
        << window->reading->text().toStdString();
    window->nextButton->click();
    QCoreApplication::processEvents();

    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.startsWith(QStringLiteral("明細の 3 行目を読めません。")));
    EXPECT_FALSE(program->statementImport.mapping.isNull());
    EXPECT_TRUE(program->statementImport.window.isNull());
    EXPECT_TRUE(ColumnMappingsOf(ledger).empty());
    EXPECT_FALSE(ledger.SideChanged);
}

} // namespace
