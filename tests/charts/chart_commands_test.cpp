// The "グラフ" and "印刷…" commands of the "集計" menu: where they stand, when
// they are enabled, and the chart window the first "グラフ" loads, which then
// follows the ledger.
#include "chart_commands.h"
#include "charts_fixture.h"

#include <QApplication>
#include <QBarSet>
#include <QChartView>
#include <QStackedBarSeries>

namespace {

class ChartCommandsTest : public ChartsTest {
protected:
    // Goes through all top-level windows even after a match, so a second visible chart window
    // fails the test. Gives null when none is shown.
    QWidget* ChartWindowShown() const
    {
        QWidget* found = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && window->windowTitle() == QStringLiteral("グラフ")) {
                EXPECT_EQ(found, nullptr) << "one chart window";
                found = window;
            }
        }
        return found;
    }
    // Item code k's bar in period p of the shown chart window.
    static double Bar(QWidget* window, int k, int p)
    {
        // Searches by type, so it needs to know nothing of the window's layout. Codes and periods
        // count from 1, the bar sets and their values from 0: k = 1 and p = 5 read set 0, value 4.
        for (QChartView* view : window->findChildren<QChartView*>()) {
            for (QAbstractSeries* series : view->chart()->series()) {
                if (auto* bars = qobject_cast<QStackedBarSeries*>(series)) {
                    return bars->barSets().at(k - 1)->at(p - 1);
                }
            }
        }
        // An ASSERT would need a void function, so the failure is recorded and 0 returned.
        ADD_FAILURE() << "no bars";
        return 0;
    }
};

TEST_F(ChartCommandsTest, StandAfterASeparatorBelowTheChosenPeriodAndEnableWithIt)
{
    MenuAction(*form, "menu9")->setEnabled(false);
    ChartCommands& commands = program->charts;
    const QList<QAction*> actions = MenuNamed(*form, "menu02")->actions();
    // The positions below are counted from menu9: separator, グラフ, 印刷…, separator, then the budget
    // command at at + 5, which makes at + 6 actions.
    const qsizetype at = actions.indexOf(MenuAction(*form, "menu9"));
    // The budget command follows behind a separator of its own.
    ASSERT_EQ(actions.size(), at + 6);
    EXPECT_TRUE(actions[at + 1]->isSeparator());
    EXPECT_TRUE(actions[at + 4]->isSeparator());
    EXPECT_EQ(actions[at + 2]->text(), QStringLiteral("グラフ"));
    EXPECT_EQ(actions[at + 3]->text(), QStringLiteral("印刷…"));
    EXPECT_EQ(actions[at + 3]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    // Off, on and off again, so the change has to reach both commands in either direction.
    for (bool enabled : { false, true, false }) {
        MenuAction(*form, "menu9")->setEnabled(enabled);
        EXPECT_EQ(commands.menuGraph->isEnabled(), enabled);
        EXPECT_EQ(commands.menuPrint->isEnabled(), enabled);
    }
}

TEST_F(ChartCommandsTest, OpensOneWindowOnTheShownMonthThatFollowsTheLedger)
{
    ChartCommands& commands = program->charts;
    Put(5, 3, 1, 1, 1000);
    // 4 May is shown, not the 3rd that holds the 1000, so the 250 typed below adds to it: 1250.
    ShowDay(5, 4);
    commands.menuGraph->trigger();
    QWidget* window = ChartWindowShown();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Bar(window, 1, 5), 1000);
    commands.menuGraph->trigger();
    EXPECT_EQ(ChartWindowShown(), window);

    // An amount typed in the day view counts once the day is left.
    ChooseItem(0);
    TypeInto(1, QStringLiteral("250"));
    Click(Arrow(*form, 4));
    // Lets queued events run, so that a redraw waiting for the event loop is done before the bar
    // is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(Bar(window, 1, 5), 1250);
    EXPECT_TRUE(boxes.shown.empty());
}

enum class Change { DayStep, Save, Load, NewLedger };

struct FollowCase {
    const char* name;
    Change change;
    double food; // May's food bar afterwards
};

// ChartCommandsTest already derives from testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second Test base.
class FollowTest : public ChartCommandsTest, public testing::WithParamInterface<FollowCase> {
protected:
    // Carries out one change to the ledger. A day step and a save share the typing of 250 on 4 May
    // and differ in what takes the amount over: the arrow or the save button.
    void Make(Change change)
    {
        switch (change) {
        case Change::DayStep:
        case Change::Save:
            ShowDay(5, 4);
            ChooseItem(0);
            TypeInto(1, QStringLiteral("250"));
            if (change == Change::DayStep) {
                Click(Arrow(*form, 4));
            } else {
                ButtonNamed(*form, "Command5")->click();
            }
            break;
        case Change::Load:
            form->openLedger.LoadName = "家計";
            form->LoadLedger();
            break;
        case Change::NewLedger:
            // The answer has to be waiting before the command asks its question.
            boxes.Reply(Answer::Yes);
            MenuAction(*form, "menu1")->trigger();
            program->settings.CloseSettingsWindow();
            break;
        }
    }
};

// The saved ledger holds 1000 for May's food; the window opens on 3000.
TEST_P(FollowTest, DrawsAgainWhenTheLedgerChanges)
{
    ChartCommands& commands = program->charts;
    Put(5, 3, 1, 1, 1000);
    // What loading a ledger enables.
    MenuAction(*form, "menu3")->setEnabled(true);
    ButtonNamed(*form, "Command5")->setEnabled(true);
    MenuAction(*form, "menu3")->trigger();
    ASSERT_EQ(boxes.shown.size(), 1U);
    ASSERT_TRUE(boxes.shown[0].text.endsWith(QStringLiteral("で保存しました"))) << boxes.shown[0].text.toStdString();
    // Changed after the save, so the file keeps 1000 while memory holds 3000; a load can then be
    // told from no redraw at all.
    Put(5, 3, 1, 1, 3000);
    commands.menuGraph->trigger();
    QWidget* window = ChartWindowShown();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(Bar(window, 1, 5), 3000);
    Make(GetParam().change);
    QCoreApplication::processEvents();
    EXPECT_EQ(ChartWindowShown(), window);
    EXPECT_EQ(Bar(window, 1, 5), GetParam().food);
}

// 3250 is 3000 with the typed 250, 1000 the amount in the file, 0 an empty ledger. None equals the
// 3000 drawn at first, so a chart that stands still fails every row.
INSTANTIATE_TEST_SUITE_P(Table, FollowTest,
    testing::Values(FollowCase { "step_to_another_day", Change::DayStep, 3250 },
        FollowCase { "save", Change::Save, 3250 }, FollowCase { "load", Change::Load, 1000 },
        FollowCase { "new_ledger", Change::NewLedger, 0 }),
    [](const testing::TestParamInfo<FollowCase>& info) { return std::string(info.param.name); });

TEST_F(ChartCommandsTest, AMissingChartLibraryIsReported)
{
    ChartCommands& commands = program->charts;
    // The chart window comes from a library loaded on demand; a path with no file behind it makes
    // that fail, and no window opens.
    commands.pluginFiles = { FilePath(QStringLiteral("無い.so")) };
    commands.menuGraph->trigger();
    ASSERT_EQ(boxes.shown.size(), 1U);
    EXPECT_EQ(boxes.shown[0].title, QStringLiteral("エラー"));
    EXPECT_TRUE(boxes.shown[0].text.startsWith(QStringLiteral("グラフの部品を読み込めませんでした。")));
    EXPECT_EQ(ChartWindowShown(), nullptr);
}

} // namespace
