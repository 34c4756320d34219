// The chart window on a small ledger: the bars' values per item and month,
// the legend, the goal line and the marked bars, the donut and its refunds,
// the closing-day periods, the period arrows, the hover text and the image.
#include "budget_json.h"
#include "chart_window.h"
#include "charts_fixture.h"
#include "table_rows.h"

#include <QAccessible>
#include <QBarSet>
#include <QFontInfo>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPieSeries>
#include <QScatterSeries>
#include <QStackedBarSeries>
#include <QToolTip>

namespace {

// Gives the first series of the wanted type, or null when the chart has none; the tests for a
// missing goal line rely on that null.
template <typename Series> Series* Find(QChartView* view)
{
    for (QAbstractSeries* series : view->chart()->series()) {
        if (auto* found = qobject_cast<Series*>(series)) {
            return found;
        }
    }
    return nullptr;
}

// Holds a ledger whose entries lie on both sides of the 20th, the closing day, so calendar months
// and closing-day periods give different sums. Item 1 is 食費 and item 2 日用品, whose June amount is a
// refund.
class ChartWindowTest : public ChartsTest {
protected:
    void SetUp() override
    {
        ChartsTest::SetUp();
        // By calendar month item 1 comes to 700, 1500 and 2000 for April to June, item 2 to 300 in
        // May and -400 in June. The expected values below build on these.
        Put(4, 22, 1, 1, 700);
        Put(5, 3, 1, 1, 1000);
        Put(5, 25, 1, 1, 500);
        Put(5, 10, 2, 2, 300);
        Put(6, 5, 1, 1, 2000);
        Put(6, 8, 2, 2, -400);
    }
    // The window is opened on the ledger as it stands, so the tests put in entries, goals and
    // budgets first. A second call replaces the earlier window.
    void Open(int month = 5)
    {
        window = std::make_unique<ChartWindow>(ledger, form->shown, boxes, QDir(folder.path()), month);
    }
    QStackedBarSeries* Bars() const
    {
        return Find<QStackedBarSeries>(window->yearView);
    }
    // Item code k's amount in period p.
    double Bar(int k, int p) const
    {
        return Bars()->barSets().at(k - 1)->at(p - 1);
    }
    // A bar over the goal is marked by being selected in its bar set; this lists those periods,
    // counted from 1.
    std::vector<int> Marked(int k) const
    {
        std::vector<int> periods;
        for (int p = 1; p <= 12; ++p) {
            if (Bars()->barSets().at(k - 1)->isBarSelected(p - 1)) {
                periods.push_back(p);
            }
        }
        return periods;
    }
    QStringList Slices() const
    {
        QStringList labels;
        for (QPieSlice* slice : Find<QPieSeries>(window->monthView)->slices()) {
            labels << slice->label();
        }
        return labels;
    }
    std::unique_ptr<ChartWindow> window;
};

TEST_F(ChartWindowTest, BarsHoldEachItemsMonthTotalsUnderTheItemNames)
{
    Open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("グラフ"));
    // One set per item name. The set for amounts without an item is absent here, as the ledger has
    // no such amounts.
    ASSERT_EQ(Bars()->count(), 10);
    QStringList legend;
    for (QLegendMarker* marker : window->yearView->chart()->legend()->markers(Bars())) {
        legend << marker->label();
    }
    QStringList names;
    for (const char* name : ItemNames) {
        names << QString::fromUtf8(name);
    }
    EXPECT_EQ(legend, names);
    EXPECT_EQ(Bar(1, 4), 700);
    EXPECT_EQ(Bar(1, 5), 1500);
    EXPECT_EQ(Bar(2, 5), 300);
    EXPECT_EQ(Bar(1, 6), 2000);
    // A refund is a bar below zero.
    EXPECT_EQ(Bar(2, 6), -400);
    EXPECT_EQ(Bar(3, 5), 0);
    EXPECT_TRUE(Find<QLineSeries>(window->yearView) == nullptr) << "a daily goal draws no line";
}

// The goal's item counts from 0, with 10 for all money, unlike an entry's code, which counts from
// 1: 0 here is the food that Put enters as 1.
struct GoalCase {
    const char* name;
    Byte item;
    Single amount;
    std::vector<int> food; // periods marked in item 1's bars
    std::vector<int> goods; // in item 2's
};

class GoalMarkTest : public ChartWindowTest, public testing::WithParamInterface<GoalCase> { };

TEST_P(GoalMarkTest, MonthlyGoalDrawsItsLineAndMarksWhatWentOver)
{
    const GoalCase& c = GetParam();
    SetGoal(1, c.item, c.amount);
    Open();
    QLineSeries* line = Find<QLineSeries>(window->yearView);
    ASSERT_NE(line, nullptr);
    for (const QPointF& point : line->points()) {
        EXPECT_EQ(point.y(), c.amount);
    }
    EXPECT_EQ(Marked(1), c.food);
    EXPECT_EQ(Marked(2), c.goods);
    EXPECT_FALSE(window->goalLabel->isVisible());
}

// A bar is marked only above the goal: 1500 in May is not over 1500. For all money the month's sum
// decides and both items' bars are marked: May has 1800 and June 2000 - 400 = 1600, so 1550 marks
// both months and 1700 only May, though June's food alone is 2000.
INSTANTIATE_TEST_SUITE_P(Table, GoalMarkTest,
    testing::Values(GoalCase { "food_over_in_may_and_june", 0, 1200, { 5, 6 }, {} },
        GoalCase { "food_equal_to_the_goal_stays", 0, 1500, { 6 }, {} },
        GoalCase { "goods_refund_never_over", 1, 0, {}, { 5 } },
        GoalCase { "all_money_marks_whole_bars", 10, 1550, { 5, 6 }, { 5, 6 } },
        GoalCase { "all_money_counts_the_refund", 10, 1700, { 5 }, { 5 } }),
    [](const testing::TestParamInfo<GoalCase>& info) { return std::string(info.param.name); });

TEST_F(ChartWindowTest, DailyAndYearlyGoalsAreWrittenUnderTheChart)
{
    // 0 is the goal per day and 2 the one per year; 1, per month, is the kind that gets a line.
    for (Byte period : { 0, 2 }) {
        SetGoal(period, 0, 900);
        // Label7 is brought up to date first, as the chart's label is compared with its caption.
        program->totals.ShowGoalLine();
        Open();
        EXPECT_EQ(window->goalLabel->text(), LabelNamed(*form, "Label7")->caption()) << int(period);
        EXPECT_TRUE(Find<QLineSeries>(window->yearView) == nullptr) << int(period);
        EXPECT_TRUE(Marked(1).empty()) << int(period);
    }
}

TEST_F(ChartWindowTest, DonutSharesThePositiveTotalsAndListsRefundsBeside)
{
    Open(5);
    // Shares are of the positive amounts: 1500 of 1800 is 83.3%. In June the -400 is left out of
    // the whole, so 食費 has 100% of 2000 and not 125% of 1600.
    EXPECT_EQ(Slices(), QStringList({ "食費 1,500円 (83.3%)", "日用品 300円 (16.7%)" }));
    // The window is not shown in this test, so isVisible would be false either way; isVisibleTo
    // tells whether the label would appear with its window.
    EXPECT_FALSE(window->refundsLabel->isVisibleTo(window.get()));
    window->nextButton->click();
    EXPECT_EQ(window->Period(), 6);
    EXPECT_EQ(Slices(), QStringList({ "食費 2,000円 (100.0%)" }));
    EXPECT_TRUE(window->refundsLabel->isVisibleTo(window.get()));
    EXPECT_TRUE(window->refundsLabel->text().contains(QStringLiteral("日用品 -400円")));
}

// At the window's designed size the donut's legend shows each item's budget
// and what is left whole, on lines of their own under the item; the legend
// cuts a text short with "...", as the scene holds it.
TEST_F(ChartWindowTest, TheDonutsBudgetNotesStandWholeAtTheWindowsSize)
{
    // With the set-up's entries May comes to 45300, 8900 and 7400, 61600 in all, which gives
    // 73.5%, 14.4% and 12.0%. What is left is the budget less the amount: 40000 - 45300 = -5300.
    Put(5, 4, 1, 1, 43800);
    Put(5, 4, 2, 2, 8600);
    Put(5, 4, 3, 10, 7400); // 雑費, without a budget
    Budgets budgets;
    budgets.items.push_back({ "食費", { 40000, false, {} } });
    budgets.items.push_back({ "日用品", { 100000, false, {} } });
    ASSERT_TRUE(StoreBudgets(ledger, budgets));
    Open(5);
    // The room for the legend's texts is known once the window is shown and laid out, so both come
    // before the texts are read.
    window->show();
    QCoreApplication::processEvents();
    ASSERT_EQ(window->size(), QSize(1240, 640));
    QStringList shown;
    for (QGraphicsItem* item : window->monthView->scene()->items()) {
        // An item's name and its budget notes may share one text item, so the text is split at its
        // line breaks before whole lines are compared.
        if (auto* text = qgraphicsitem_cast<QGraphicsTextItem*>(item); text != nullptr) {
            shown += text->toPlainText().split(QLatin1Char('\n'));
        }
    }
    for (const char* line : { "食費 45,300円 (73.5%)", "予算 40,000円", "残り -5,300円", "日用品 8,900円 (14.4%)",
             "予算 100,000円", "残り 91,100円", "雑費 7,400円 (12.0%)" }) {
        EXPECT_TRUE(shown.contains(QString::fromUtf8(line))) << line << " in " << shown.join(" | ").toStdString();
    }
    for (const QString& text : shown) {
        EXPECT_FALSE(text.endsWith(QStringLiteral("..."))) << text.toStdString();
    }
}

// Amounts entered without an item are a grey part of their own, last in each
// bar and in the legend, a grey slice of the donut and a refund line when
// below zero; they count towards an all-money goal, which marks them with
// the rest of the bar.
TEST_F(ChartWindowTest, AmountsWithoutAnItemAreAGreyPart)
{
    Put(5, 12, 3, 0, 200);
    Put(6, 2, 4, 0, -50);
    SetGoal(GoalPerMonth, 10, 1900);
    Open(5);
    ASSERT_EQ(Bars()->count(), 11);
    // The ten items take sets 0 to 9, so the extra one is at 10, and Bar and Marked reach it as
    // 11.
    QBarSet* noItem = Bars()->barSets().at(10);
    EXPECT_EQ(noItem->label(), QStringLiteral("（項目なし）"));
    EXPECT_EQ(noItem->color(), QColor(128, 128, 128));
    EXPECT_EQ(Bar(11, 5), 200);
    EXPECT_EQ(Bar(11, 6), -50);
    EXPECT_EQ(Bar(11, 4), 0);
    // June stays unmarked: 2000 - 400 - 50 = 1550.
    EXPECT_EQ(Marked(11), std::vector<int>({ 5 })) << "May: 1500 + 300 + 200 is over 1900, without the 200 it is not";
    EXPECT_EQ(Marked(1), std::vector<int>({ 5 }));
    EXPECT_EQ(window->yearView->chart()->legend()->markers(Bars()).at(10)->label(), QStringLiteral("（項目なし）"));
    EXPECT_EQ(Slices(), QStringList({ "食費 1,500円 (75.0%)", "日用品 300円 (15.0%)", "（項目なし） 200円 (10.0%)" }));
    EXPECT_EQ(Find<QPieSeries>(window->monthView)->slices().at(2)->color(), QColor(128, 128, 128));
    window->nextButton->click();
    EXPECT_TRUE(window->refundsLabel->text().contains(QStringLiteral("（項目なし） -50円")));
}

TEST_F(ChartWindowTest, ClosingDayModeSumsFromThePreviousClosingDay)
{
    Open(5);
    window->closingDayBox->setChecked(true);
    // 700 of 22 April and 1000 of 3 May. The 500 of 25 May falls after the closing day and moves
    // to June's period: 500 + 2000 = 2500.
    EXPECT_EQ(Bar(1, 5), 1700) << "April 20 to May 20";
    EXPECT_EQ(Bar(1, 6), 2500) << "May 20 to June 20";
    EXPECT_EQ(Bar(2, 6), -400);
    EXPECT_EQ(Slices(), QStringList({ "食費 1,700円 (85.0%)", "日用品 300円 (15.0%)" }));
    EXPECT_TRUE(window->monthView->chart()->title().contains(QStringLiteral("4月20日～5月20日")));
}

TEST_F(ChartWindowTest, ArrowsAndBarClicksChooseTheDonutsPeriod)
{
    Open(1);
    window->previousButton->click();
    EXPECT_EQ(window->Period(), 12) << "the arrows go round the year";
    window->nextButton->click();
    window->nextButton->click();
    EXPECT_EQ(window->Period(), 2);
    // The signal counts bars from 0, so index 5 chooses period 6. Sending it directly spares a
    // mouse click at the bar's place.
    emit Bars()->clicked(5, Bars()->barSets().at(0));
    EXPECT_EQ(window->Period(), 6);
    EXPECT_EQ(window->periodLabel->text(), QStringLiteral("6月"));
}

TEST_F(ChartWindowTest, LabelsSpeakTheirTextAndTellTheirPlace)
{
    // Goal and month are chosen so that no label is empty: a daily goal is written under the
    // chart, and June has a refund.
    SetGoal(0, 0, 900);
    program->totals.ShowGoalLine();
    Open(6);
    const std::pair<QLabel*, const char16_t*> labels[] = {
        { window->periodLabel, u"円グラフの期間" },
        { window->refundsLabel, u"円グラフの期間の返金・払い戻し" },
        { window->goalLabel, u"目標" },
    };
    for (const auto& [label, place] : labels) {
        SCOPED_TRACE(QString::fromUtf16(place).toStdString());
        ASSERT_FALSE(label->text().isEmpty());
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(label);
        ASSERT_NE(face, nullptr);
        // Assistive tools get the label's changing text as its name and what it is for as its
        // description.
        EXPECT_EQ(face->text(QAccessible::Name), label->text());
        EXPECT_EQ(face->text(QAccessible::Description), QString::fromUtf16(place));
    }
}

// Beside the bars, in the legend and on the axis the thousands are grouped,
// with the currency word behind the amounts.
TEST_F(ChartWindowTest, AmountsGroupTheirThousands)
{
    Put(7, 1, 1, 1, 103000);
    SetGoal(1, 0, 120000);
    ledger.CurrencyText = "ドル";
    Open(7);
    QStringList totals;
    for (QAbstractSeries* series : window->yearView->chart()->series()) {
        // The totals beside the bars are point labels of scatter series, with the amount written
        // into the label format itself.
        if (auto* label = qobject_cast<QScatterSeries*>(series)) {
            totals << label->pointLabelsFormat();
        }
    }
    EXPECT_TRUE(totals.contains(QStringLiteral("103,000ドル"))) << totals.join(u' ').toStdString();
    EXPECT_EQ(Find<QLineSeries>(window->yearView)->name(), QStringLiteral("目標 120,000ドル"));
    EXPECT_TRUE(Slices().contains(QStringLiteral("食費 103,000ドル (100.0%)"))) << Slices().join(u' ').toStdString();
    QChart* year = window->yearView->chart();
    // With localized numbers the axis writes its values in the chart's locale, so the locale's
    // grouping is also the axis's.
    EXPECT_TRUE(year->localizeNumbers());
    EXPECT_EQ(year->locale().toString(103000.0, 'f', 0), QStringLiteral("103,000"));
}

TEST_F(ChartWindowTest, HoverNamesItemPeriodAndAmount)
{
    Open();
    window->show();
    // Index 4 is May and set 0 is 食費; the hover signals are sent directly, without moving a mouse.
    emit Bars()->hovered(true, 4, Bars()->barSets().at(0));
    const QString tip = QToolTip::text();
    EXPECT_TRUE(tip.contains(QStringLiteral("食費"))) << tip.toStdString();
    EXPECT_TRUE(tip.contains(QStringLiteral("5月1日～5月31日"))) << tip.toStdString();
    EXPECT_TRUE(tip.contains(QStringLiteral("1,500円"))) << tip.toStdString();
    QPieSlice* slice = Find<QPieSeries>(window->monthView)->slices().at(1);
    emit Find<QPieSeries>(window->monthView)->hovered(slice, true);
    EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("日用品 300円"))) << QToolTip::text().toStdString();
}

TEST_F(ChartWindowTest, SavesBothChartsAsOnePngInTheWorkingFolder)
{
    Open();
    window->show();
    QString suggested;
    const QString written = FilePath(QStringLiteral("保存.png"));
    // Stands in for the file dialog: keeps the suggested path for the check and answers with
    // another, so the file must go where the answer says.
    window->askImagePath = [&](QWidget*, const QString& path) {
        suggested = path;
        return written;
    };
    window->saveImageButton->click();
    EXPECT_EQ(suggested, FilePath(QStringLiteral("家計_グラフ.png")));
    QImage image(written);
    ASSERT_FALSE(image.isNull());
    // The two charts under a heading, without the arrows beside the donut.
    const QSize year = window->yearView->grab().size();
    const QSize month = window->monthView->grab().size();
    // The charts stand side by side, so their widths add up; the heading takes the height beyond
    // the taller one.
    EXPECT_EQ(image.width(), year.width() + month.width());
    EXPECT_GT(image.height(), std::max(year.height(), month.height()));
    // PNG keeps pixels exactly, so the file read back can be compared with a picture drawn now.
    EXPECT_EQ(image, window->Picture());
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(ChartWindowTest, PictureHeadingNamesTheLedgerAndThePeriod)
{
    ledger.LedgerName = "わが家";
    Open(5);
    EXPECT_EQ(window->PictureHeading(), QStringLiteral("わが家　5月（5月1日～5月31日）"));
    window->closingDayBox->setChecked(true);
    // In closing-day mode 〆 follows the month, the dates run from one closing day to the next, and
    // the ending says how the sums are taken.
    EXPECT_EQ(window->PictureHeading(), QStringLiteral("わが家　5月〆（4月20日～5月20日）　〆日で集計"));
}

TEST_F(ChartWindowTest, AnImageThatCannotBeWrittenIsReported)
{
    Open();
    // The folder in this path does not exist, so the write fails.
    window->askImagePath = [&](QWidget*, const QString&) { return FilePath(QStringLiteral("無い/グラフ.png")); };
    window->saveImageButton->click();
    ASSERT_EQ(boxes.shown.size(), 1U);
    EXPECT_EQ(boxes.shown[0].title, QStringLiteral("エラー"));
    EXPECT_TRUE(boxes.shown[0].text.contains(QStringLiteral("保存できませんでした")));
    // Cancelling the dialog writes nothing and says nothing.
    window->askImagePath = [](QWidget*, const QString&) { return QString(); };
    window->saveImageButton->click();
    EXPECT_EQ(boxes.shown.size(), 1U);
}

struct ImageTargetCase : NamedRow {
    const char* file; // there before, holding "old"
    // Empty for a ledger's own file, which is refused with an error and no question.
    std::optional<Answer> overwrite; // the answer to the question, if asked
    bool written;
};

class ImageTargetTest : public ChartWindowTest, public testing::WithParamInterface<ImageTargetCase> { };

// The picture never replaces a ledger's file, and replaces another file only
// when the user says so.
TEST_P(ImageTargetTest, RefusesLedgerFilesAndAsksBeforeReplacing)
{
    const ImageTargetCase& row = GetParam();
    const QString file = FilePath(QString::fromUtf8(row.file));
    {
        // The file closes at the end of this block, so its content is written out before the
        // window looks at it.
        QFile old(file);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    if (row.overwrite) {
        // Queued before the click, since the question comes up while the image is being saved.
        boxes.Reply(*row.overwrite);
    }
    Open();
    window->askImagePath = [&](QWidget*, const QString&) { return file; };
    window->saveImageButton->click();
    ASSERT_EQ(boxes.shown.size(), 1U);
    EXPECT_EQ(boxes.shown[0].title, row.overwrite ? QStringLiteral("確認") : QStringLiteral("エラー"));
    EXPECT_TRUE(boxes.shown[0].text.startsWith(
        row.overwrite ? QStringLiteral("ファイル「") : QStringLiteral("「") + QString::fromUtf8(row.file)))
        << boxes.shown[0].text.toStdString();
    // "old" is no image, so the file loads as one only if the picture has replaced it.
    EXPECT_EQ(QImage(file).isNull(), !row.written);
}

INSTANTIATE_TEST_SUITE_P(Targets, ImageTargetTest,
    testing::Values(ImageTargetCase { { "DayFile" }, "家計.ekb", std::nullopt, false },
        ImageTargetCase { { "SettingsFile" }, "家計_L", std::nullopt, false },
        ImageTargetCase { { "OtherFileKept" }, "前の.png", Answer::No, false },
        ImageTargetCase { { "OtherFileReplaced" }, "前の.png", Answer::Yes, true }),
    RowName());

// The legend and the axes are written at least as large as the window's
// body text, in both charts and so in the saved picture.
TEST_F(ChartWindowTest, LegendAndAxesAreAtLeastTheBodyTextsSize)
{
    Open();
    // QFontInfo gives the pixel size really used; QFont::pixelSize would be -1 for a font set in
    // points.
    const int body = QFontInfo(window->font()).pixelSize();
    for (QChartView* view : { window->yearView, window->monthView }) {
        SCOPED_TRACE(view->chart()->title().toStdString());
        EXPECT_GE(QFontInfo(view->chart()->legend()->font()).pixelSize(), body);
        for (QAbstractAxis* axis : view->chart()->axes()) {
            EXPECT_GE(QFontInfo(axis->labelsFont()).pixelSize(), body);
        }
    }
}

// Under a dark palette both charts take Qt Charts' dark theme, and each item
// keeps its own colour; under a light one the light theme.
TEST_F(ChartWindowTest, FollowsADarkPalette)
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(53, 53, 53));
    dark.setColor(QPalette::WindowText, QColor(235, 235, 235));
    for (const auto& [palette, theme] : { std::pair { QPalette(QColor(239, 239, 239)), QChart::ChartThemeLight },
             std::pair { dark, QChart::ChartThemeDark } }) {
        SCOPED_TRACE(theme);
        Open();
        // Set after the window is built, so the charts have to follow a change and not just the
        // palette they start with.
        window->setPalette(palette);
        QCoreApplication::processEvents();
        EXPECT_EQ(window->yearView->chart()->theme(), theme);
        EXPECT_EQ(window->monthView->chart()->theme(), theme);
        // Changing a chart's theme gives its series the theme's colours, so an item's own colour
        // lasts only if it is put back afterwards.
        EXPECT_EQ(Bars()->barSets().at(0)->color(), QColor(0x4e, 0x79, 0xa7)) << "食費 keeps its colour";
        EXPECT_EQ(Find<QPieSeries>(window->monthView)->slices().at(0)->color(), QColor(0x4e, 0x79, 0xa7));
    }
}

} // namespace
