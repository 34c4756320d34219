// The printed page of each view of the main window: what the window shows is
// read into the page, and the page rendered to a PDF through QPrinter holds
// the ledger's name, the view named in words and the rows.
#include "budget_json.h"
#include "design.h"
#include "grouped_amount.h"
#include "print_choice.h"
#include "print_page.h"
#include "print_preview.h"
#include "program_fixture.h"
#include "qt_texts_guard.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <functional>
#include <map>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Item code k is at index k - 1, so code 8 is 教養娯楽費.
const char* const Items[]
    = { "食費", "日用品", "交際費", "交通費", "光熱費", "通信費", "医療費", "教養娯楽費", "衣服", "雑費" };

class PrintTest : public ProgramTest {
public:
    // The table's rows drive the window themselves.
    using DayBookTest::Click;
    using DayBookTest::form;
    using ProgramTest::program;

    void SetUp() override
    {
        ProgramTest::SetUp();
        form->SetItemList(std::vector<std::string>(std::begin(Items), std::end(Items)));
        form->shown.LastItemIndex = 9;
        ledger.ClosingDay = 20;
        ledger.CurrencyText = "円";
        ledger.LedgerName = "わが家2026";
        form->openLedger.LedgerOpen = true;
        // What loading a ledger enables.
        for (const char* command : { "menu2", "menu5", "menu8", "menu9" }) {
            MenuAction(*form, command)->setEnabled(true);
        }
        // A monthly goal of 5000 on 食費.
        ledger.TargetPeriod = GoalPerMonth;
        ledger.TargetItem = 0;
        ledger.TargetAmount = 5000;
        program->totals.ShowGoalLine();
        Put(4, 20, 1, 1, 3000); // in April's and May's closing-day periods
        Put(5, 3, 1, 1, 2500);
        Put(5, 3, 2, 8, 1200); // item 8, past the five rows shown
        Put(5, 25, 1, 2, -300); // a refund, after May's closing day
        Put(12, 24, 1, 3, 8000);
        ledger.DayMemo[5][3] = "映画を見た\r\n帰りに夕食";
        ShowDay(5, 3);
    }

    // Writes to the year's arrays only. A day that is already on show does not change until it is
    // shown again.
    void Put(int m, int d, int r, int code, Single amount)
    {
        ledger.EntryItem[m][d][r] = static_cast<Byte>(code);
        ledger.EntryAmount[m][d][r] = amount;
    }

    void Chosen(const char* fm, const char* fd, const char* tm, const char* td)
    {
        MenuAction(*form, "menu9")->trigger();
        BoxNamed(*form, "Text3")->setText(QString::fromUtf8(fm));
        BoxNamed(*form, "Text4")->setText(QString::fromUtf8(fd));
        BoxNamed(*form, "Text5")->setText(QString::fromUtf8(tm));
        BoxNamed(*form, "Text6")->setText(QString::fromUtf8(td));
        Click(ButtonNamed(*form, "Command9"));
    }

    QString PdfOf(const PrintChoice& choice)
    {
        const QString pdf = FilePath(QStringLiteral("page.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        SetUpPrinter(printer, ledger);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        PrintPage(printer, ledger, choice);
        return pdf;
    }

    // The page through QPrinter's own PDF output, read back as text.
    QString PdfText(const PrintChoice& choice, const QStringList& options = {})
    {
        const QString pdf = PdfOf(choice);
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"),
            options + QStringList { QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-") });
        EXPECT_TRUE(pdftotext.waitForFinished());
        EXPECT_EQ(pdftotext.exitCode(), 0) << pdftotext.readAllStandardError().toStdString();
        // The IPA fonts draw the full-width tilde and the wave dash with one
        // glyph, which the PDF's text layer names as the wave dash.
        return QString::fromUtf8(pdftotext.readAllStandardOutput()).replace(QChar(0x301C), QChar(0xFF5E));
    }
};

struct ViewCase {
    const char* name;
    // Brings the window from May 3, where SetUp leaves it, to the view under test. It takes the
    // fixture by reference, which is why PrintTest makes the members it needs public.
    std::function<void(PrintTest&)> show;
    ShownView view;
    const char* title;
    std::vector<const char*> items; // the rows' names, in order
    const char* total;
    const char* redItem; // the row marked over the goal, "" for none
};

// gtest finds this overload by the argument's type and prints the row's name in messages instead
// of its raw bytes.
void PrintTo(const ViewCase& c, std::ostream* os)
{
    *os << c.name;
}

class PrintViewTest : public PrintTest, public testing::WithParamInterface<ViewCase> { };

TEST_P(PrintViewTest, ReadsWhatTheWindowShows)
{
    const ViewCase& c = GetParam();
    c.show(*this);
    const PrintChoice choice = ShownPrintChoice(*form);
    EXPECT_EQ(choice.period.view, c.view);
    EXPECT_EQ(PeriodTitle(choice.period, ledger.ClosingDay), c.title);
    std::vector<std::string> names;
    std::vector<std::string> red;
    for (const PrintRow& row : choice.rows) {
        names.push_back(S(row.item));
        if (row.overGoal) {
            red.push_back(S(row.item));
        }
    }
    EXPECT_EQ(names, std::vector<std::string>(c.items.begin(), c.items.end()));
    EXPECT_EQ(red, *c.redItem == 0 ? std::vector<std::string> {} : std::vector<std::string> { c.redItem });
    EXPECT_EQ(S(choice.total), c.total);
    EXPECT_EQ(choice.goalLine, LabelNamed(*form, "Label7")->caption());
}

TEST_P(PrintViewTest, PdfHoldsTheLedgerNameTheTitleAndTheRows)
{
    const ViewCase& c = GetParam();
    c.show(*this);
    const QString text = PdfText(ShownPrintChoice(*form));
    EXPECT_TRUE(text.contains(QStringLiteral("わが家2026"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8(c.title))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("目標：月の食費は5000円以内におさえるぞ！"))) << text.toStdString();
    for (const char* item : c.items) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(item))) << item;
    }
    // The page groups the window's total by thousands.
    EXPECT_TRUE(text.contains(QString::fromStdString(AmountWithWord(c.total, "円")))) << text.toStdString();
    // Both charts of the period: the year's bars and the donut by item.
    EXPECT_TRUE(text.contains(QStringLiteral("ごとの支出"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("項目別"))) << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Views, PrintViewTest,
    testing::Values(
        ViewCase { "day_entries", [](PrintTest&) {}, ShownView::Day, "5月3日", { "食費", "教養娯楽費" }, "3700", "" },
        ViewCase { "month_under_the_goal", [](PrintTest& t) { t.program->totals.menu2_Click(); }, ShownView::Month,
            "5月の集計", { "食費", "日用品", "教養娯楽費" }, "3400", "" },
        ViewCase { "closing_day_counts_april_20", [](PrintTest& t) { t.program->totals.menu8_Click(); },
            ShownView::ClosingDay, "〆日で集計（4月20日～5月20日）", { "食費", "教養娯楽費" }, "6700", "食費" },
        ViewCase { "month_arrow_leaves_the_closing_day",
            [](PrintTest& t) {
                t.program->totals.menu8_Click();
                t.Click(Arrow(*t.form, 1));
            },
            ShownView::Month, "4月の集計", { "食費" }, "3000", "" },
        ViewCase { "year", [](PrintTest& t) { t.program->totals.menu5_Click(); }, ShownView::Year, "一年の集計",
            { "食費", "日用品", "交際費", "教養娯楽費" }, "14400", "" },
        ViewCase { "chosen_over_the_years_end", [](PrintTest& t) { t.Chosen("12", "20", "1", "10"); },
            ShownView::ChosenPeriod, "指定日集計（12月20日～1月10日）", { "交際費" }, "8000", "" },
        ViewCase { "chosen_boxes_typed_into_afterwards",
            [](PrintTest& t) {
                t.Chosen("4", "20.4", "5", "3");
                BoxNamed(*t.form, "Text5")->setText(QStringLiteral("9"));
            },
            ShownView::ChosenPeriod, "指定日集計（4月20日～5月3日）", { "食費", "教養娯楽費" }, "6700", "" },
        ViewCase { "chosen_panel_closed_is_the_day_again",
            [](PrintTest& t) {
                t.Chosen("12", "20", "1", "10");
                t.Click(ButtonNamed(*t.form, "Command10"));
            },
            ShownView::Day, "5月12日", {}, "0", "" }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrintTest, DayPagePrintsTheMemoAsTyped)
{
    ButtonNamed(*form, "Command4")->click();
    form->SetMemoBoxText("まだ保存していない\r\n二行目");
    const PrintChoice choice = ShownPrintChoice(*form);
    EXPECT_EQ(choice.memo, QStringLiteral("まだ保存していない\n二行目"));
    const QString text = PdfText(choice);
    EXPECT_TRUE(text.contains(QStringLiteral("まだ保存していない"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("二行目"))) << text.toStdString();
}

// An amount typed on a row without an item prints under "（項目なし）", as
// the row shows it; the month's page prints the total that counts it.
TEST_F(PrintTest, AnAmountWithoutAnItemPrintsAsNoItem)
{
    TypeInto(3, QStringLiteral("450"));
    PrintChoice choice = ShownPrintChoice(*form);
    ASSERT_EQ(choice.rows.size(), 3u);
    EXPECT_EQ(choice.rows[2].item, QStringLiteral("（項目なし）"));
    EXPECT_EQ(choice.rows[2].amount, QStringLiteral("450"));
    EXPECT_TRUE(PdfText(choice).contains(QStringLiteral("（項目なし）")));

    program->totals.menu02_Click();
    program->totals.menu2_Click();
    choice = ShownPrintChoice(*form);
    EXPECT_EQ(S(choice.total), "3850") << "ten items leave no row, the total counts it";
}

// A month's page carries the budgets and what the month's income leaves;
// a ledger without them prints as before.
TEST_F(PrintTest, MonthPagePrintsTheBudgetsAndTheMonthsBalance)
{
    program->totals.menu02_Click();
    program->totals.menu2_Click();
    const PrintChoice choice = ShownPrintChoice(*form);
    const QString plain = PdfText(choice);
    EXPECT_FALSE(plain.contains(QStringLiteral("使った")));
    EXPECT_FALSE(plain.contains(QStringLiteral("収支")));

    Budgets budgets;
    budgets.items.push_back({ "食費", { 5000, false, {} } });
    budgets.allMoney.everyMonth = 10000;
    ASSERT_TRUE(StoreBudgets(ledger, budgets));
    YearIncomes incomes;
    incomes[4] = { { 25, "給料", 300000 } };
    ASSERT_TRUE(StoreIncomes(ledger, incomes));
    const QString page = PdfText(choice);
    EXPECT_TRUE(page.contains(QStringLiteral("使った"))) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("10,000円")));
    EXPECT_TRUE(page.contains(QStringLiteral("6,600円"))) << "all money: 10000 less 2500 + 1200 - 300";
    EXPECT_TRUE(page.contains(QStringLiteral("300,000円")));
    EXPECT_TRUE(page.contains(QStringLiteral("296,600円")));
}

// The budget table names the budgets' own period, which a closing-day page
// need not share: that page counts 4月20日 in April's and May's period, a
// budget period once. The donut leaves the budgets to the table, so that the
// page tells one 残り for each item.
TEST_F(PrintTest, TheBudgetTableNamesItsPeriodAndTheDonutLeavesItTheBudgets)
{
    Budgets budgets;
    budgets.items.push_back({ "食費", { 5000, false, {} } });
    ASSERT_TRUE(StoreBudgets(ledger, budgets));
    program->totals.menu02_Click();
    program->totals.menu8_Click(); // 食費 5,500円 from 4月20日
    const PrintChoice choice = ShownPrintChoice(*form);
    const QString calendar = PdfText(choice);
    EXPECT_TRUE(calendar.contains(QStringLiteral("予算（5月）"))) << calendar.toStdString();
    EXPECT_TRUE(calendar.contains(QStringLiteral("2,500円"))) << "May's 食費 left of 5000";
    EXPECT_FALSE(calendar.contains(QStringLiteral("-500円"))) << "the donut's 5000 less 5500";

    budgets.period = BudgetPeriodKind::ClosingDay;
    ASSERT_TRUE(StoreBudgets(ledger, budgets));
    const QString closing = PdfText(choice);
    EXPECT_TRUE(closing.contains(QStringLiteral("予算（4月21日～5月20日）"))) << closing.toStdString();
    EXPECT_TRUE(closing.contains(QStringLiteral("2,500円"))) << "4月20日 is April's alone";
    EXPECT_FALSE(closing.contains(QStringLiteral("-500円")));
}

// Without a goal there is no goal line, and the table still starts under
// the title: the words' boxes on the page do not overlap.
TEST_F(PrintTest, APageWithoutAGoalLineKeepsTheTableUnderTheTitle)
{
    program->totals.menu02_Click();
    program->totals.menu2_Click();
    PrintChoice choice = ShownPrintChoice(*form);
    choice.goalLine.clear();
    const QString boxes = PdfText(choice, { QStringLiteral("-bbox") });
    const QRegularExpression word(QStringLiteral(R"re(yMin="([0-9.]+)" xMax="[0-9.]+" yMax="([0-9.]+)">([^<]*)<)re"));
    std::map<QString, std::pair<double, double>> tops; // each word's first box
    for (const auto& match : word.globalMatch(boxes)) {
        tops.try_emplace(match.captured(3), match.captured(1).toDouble(), match.captured(2).toDouble());
    }
    ASSERT_TRUE(tops.contains(QStringLiteral("集計")) && tops.contains(QStringLiteral("項目"))) << boxes.toStdString();
    EXPECT_GE(tops[QStringLiteral("項目")].first, tops[QStringLiteral("集計")].second);
    EXPECT_GE(tops[QStringLiteral("集計")].first, tops[QStringLiteral("わが家2026")].second);
}

TEST_F(PrintTest, DayPageWithoutMemoWindowPrintsTheStoredMemo)
{
    // No memo box was opened, so the text comes from the DayMemo entry that SetUp stored for May
    // 3. Its two lines are looked for one by one, because the PDF text may break between them.
    const QString text = PdfText(ShownPrintChoice(*form));
    EXPECT_TRUE(text.contains(QStringLiteral("映画を見た"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("帰りに夕食"))) << text.toStdString();
}

// Ten rows of long names and a memo of many lines still fit the printable
// area of A4 with 15 mm margins, drawn at the resolution of a printer.
TEST_F(PrintTest, FullPageFitsA4)
{
    PrintChoice choice;
    // Filled in by hand instead of being read from the window, so that every part can be made as
    // long as the test needs.
    choice.period = { ShownView::Day, 5, 3 };
    for (int k = 1; k <= 10; ++k) {
        // The third row is marked over the goal, so the page has a marked row among the plain
        // ones.
        choice.rows.push_back(
            { QStringLiteral("とても長い項目の名前%1").arg(k), QStringLiteral("-123456789012345"), k == 3 });
    }
    choice.total = QStringLiteral("-1234567890123450");
    choice.goalLine = QStringLiteral("目標：１年の使ったお金は999999999999999円以内におさえるぞ！");
    QString memo;
    for (int line = 1; line <= 40; ++line) {
        memo += QStringLiteral("%1行目のメモ、買い物の覚え書き\n").arg(line);
    }
    choice.memo = memo;
    ledger.LedgerName = std::string(60, 'W');
    QPrinter printer(QPrinter::HighResolution);
    SetUpPrinter(printer, ledger);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(FilePath(QStringLiteral("full.pdf")));
    QPainter painter(&printer);
    // Draws through a painter of its own because this function returns the rectangle it used,
    // which is what the test measures.
    const QRectF used = DrawPrintPage(painter, ledger, choice);
    // The painter has to finish before the printer it draws on is destroyed.
    painter.end();
    const QRectF page(0, 0, printer.width(), printer.height());
    EXPECT_TRUE(page.contains(used)) << "used " << used.width() << "x" << used.height() << "+" << used.x() << "+"
                                     << used.y() << " of " << page.width() << "x" << page.height();
    // The lower limit catches a page that fits only because it was drawn far too small.
    EXPECT_GT(used.height(), page.height() / 2);
}

TEST_F(PrintTest, PrinterIsA4Portrait)
{
    QPrinter printer(QPrinter::HighResolution);
    SetUpPrinter(printer, ledger);
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A4);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);
    // The print job carries the ledger's name.
    EXPECT_EQ(printer.docName(), QStringLiteral("わが家2026"));
}

TEST_F(PrintTest, PreviewToolbarSpeaksJapanese)
{
    const JapaneseQtTextsGuard texts;
    ASSERT_TRUE(texts.installed) << "qtbase_ja.qm is missing (scripts/install-deps)";
    QPrinter printer(QPrinter::HighResolution);
    SetUpPrinter(printer, ledger);
    QPrintPreviewDialog dialog(&printer, form);
    QStringList tips;
    for (const QAction* action : dialog.findChildren<QAction*>()) {
        if (!action->toolTip().isEmpty()) {
            tips.push_back(action->toolTip());
        }
    }
    // Next and previous page, zoom, orientation, the page views, print and
    // page set-up: none left in English.
    EXPECT_GE(tips.size(), 10);
    for (const QString& tip : tips) {
        EXPECT_FALSE(tip.contains(QRegularExpression(QStringLiteral("[A-Za-z]")))) << tip.toStdString();
    }
    for (const char16_t* wanted : { u"次のページ", u"拡大", u"印刷", u"ページ設定" }) {
        EXPECT_TRUE(tips.contains(QString::fromUtf16(wanted))) << QString::fromUtf16(wanted).toStdString();
    }
}

// "Print to file" into a ledger's own file is refused and the file kept; into
// another file the PDF is written whole, without a second question after
// the print dialog's own.
TEST_F(PrintTest, PrintingToAFileGoesThroughTheWriterGuard)
{
    const QString day = FilePath(QStringLiteral("わが家2026.ekb"));
    {
        QFile file(day);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("day file");
    }
    const PrintChoice choice = ShownPrintChoice(*form);
    const PrintFolder folder { boxes, QDir(FilePath(QString())) };
    QPrinter printer(QPrinter::HighResolution);
    SetUpPrinter(printer, ledger);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(day);
    PrintPageFor(form, printer, ledger, choice, folder);
    ASSERT_EQ(boxes.shown.size(), 1U);
    EXPECT_TRUE(IsBox(boxes.shown[0],
        { QStringLiteral("「わが家2026.ekb」は帳簿が使うファイルなので、書き出しませんでした。"),
            QStringLiteral("エラー"), Icon::Exclamation }));
    QFile kept(day);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("day file"));

    const QString pdf = FilePath(QStringLiteral("印刷.pdf"));
    {
        QFile old(pdf);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    printer.setOutputFileName(pdf);
    PrintPageFor(form, printer, ledger, choice, folder);
    EXPECT_EQ(boxes.shown.size(), 1U);
    QFile written(pdf);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().startsWith("%PDF"));
    EXPECT_EQ(printer.outputFileName(), pdf);
}

struct PrintDialogCase {
    const char* name;
    const char16_t* file;
    std::function<void(const QString&)> make; // what is there before
    const char16_t* refusal; // the box shown on OK, nullptr for none
};

void PrintTo(const PrintDialogCase& c, std::ostream* os)
{
    *os << c.name;
}

class PrintDialogTest : public PrintTest, public testing::WithParamInterface<PrintDialogCase> { };

// OK in the preview's own print dialog with a file to print into: what the
// writer guard refuses is told before the dialog's own check opens the
// file, and the dialog stays open; a new name gets the PDF.
TEST_P(PrintDialogTest, OkRunsTheWriterGuardFirst)
{
    const PrintDialogCase& c = GetParam();
    const JapaneseQtTextsGuard texts;
    ASSERT_TRUE(texts.installed) << "qtbase_ja.qm is missing (scripts/install-deps)";
    const QString file = FilePath(QString::fromUtf16(c.file));
    c.make(file);
    // A reader holds the pipe, so that were the dialog to open it, it would
    // not wait for one and the test would see the failure instead.
    const int reader = open(file.toLocal8Bit().constData(), O_RDONLY | O_NONBLOCK);
    QPrinter printer(QPrinter::HighResolution);
    SetUpPrinter(printer, ledger);
    QPrintPreviewDialog preview(&printer, form);
    const PrintFolder folder { boxes, QDir(FilePath(QString())) };
    ShowPageIn(preview, ledger, ShownPrintChoice(*form), folder);
    GuardPrintDialogsOf(preview, folder);
    QAction* print = nullptr;
    for (QAction* action : preview.findChildren<QAction*>()) {
        if (action->toolTip() == QStringLiteral("印刷")) {
            print = action;
        }
    }
    ASSERT_NE(print, nullptr);
    QStringList dialogsOwnBoxes;
    bool stayedOpen = false;
    QTimer::singleShot(0, &preview, [&] {
        auto* dialog = preview.findChild<QPrintDialog*>();
        ASSERT_NE(dialog, nullptr);
        auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
        ASSERT_NE(printers, nullptr);
        printers->setCurrentIndex(printers->count() - 1); // into a PDF file
        dialog->findChild<QLineEdit*>(QStringLiteral("filename"))->setText(file);
        // Any question of the dialog's own is answered no, and noted.
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                dialogsOwnBoxes.push_back(box->text());
                box->reject();
            }
        });
        closer.start(10);
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        stayedOpen = dialog->isVisible();
        if (stayedOpen) {
            dialog->reject();
        }
    });
    print->trigger();
    if (reader >= 0) {
        close(reader);
    }
    EXPECT_TRUE(dialogsOwnBoxes.isEmpty()) << dialogsOwnBoxes.join(u'|').toStdString();
    if (c.refusal != nullptr) {
        EXPECT_TRUE(stayedOpen);
        ASSERT_EQ(boxes.shown.size(), 1U);
        EXPECT_TRUE(
            IsBox(boxes.shown[0], { QString::fromUtf16(c.refusal), QStringLiteral("エラー"), Icon::Exclamation }));
        return;
    }
    EXPECT_FALSE(stayedOpen);
    EXPECT_TRUE(boxes.shown.empty());
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().startsWith("%PDF"));
}

void WriteDayFile(const QString& file)
{
    QFile day(file);
    ASSERT_TRUE(day.open(QIODevice::WriteOnly));
    day.write("day file");
}

INSTANTIATE_TEST_SUITE_P(Targets, PrintDialogTest,
    testing::Values(PrintDialogCase { "Pipe", u"パイプ",
                        [](const QString& file) { ASSERT_EQ(mkfifo(file.toLocal8Bit().constData(), 0644), 0); },
                        u"ファイル「パイプ」を保存できませんでした。\r\n普通のファイルではなく、名前付きパイプです。" },
        PrintDialogCase { "DayFile", u"わが家2026.ekb", WriteDayFile,
            u"「わが家2026.ekb」は帳簿が使うファイルなので、書き出しませんでした。" },
        PrintDialogCase { "NewFile", u"印刷.pdf", [](const QString&) {}, nullptr }),
    [](const testing::TestParamInfo<PrintDialogCase>& info) { return std::string(info.param.name); });

} // namespace
