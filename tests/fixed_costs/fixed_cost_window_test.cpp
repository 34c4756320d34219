// The window "固定費" driven as a user drives it: the menu item in "設定",
// filling the form to add, change and remove costs, and the side file marked
// changed by every change, the record of settled days kept.
#include "fixed_cost_json.h"
#include "program_fixture.h"
#include "side_file.h"
#include "side_members.h"

#include <QApplication>

namespace {

using namespace std::chrono;

// The names handed to Fill come from this list, and its size is the number of lines expected in
// the window's item box.
const std::vector<std::string> Items { "食費", "住居", "光熱費", "通信費" };

// Opens the window from its menu action and works its controls. Results are read back from the
// ledger's side data through Stored, so a test sees what would be saved and not just what the
// window shows.
class FixedCostWindowTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        form->SetItemList(Items);
        // Position of the last of the four items, counted from 0; it has to change along with
        // Items.
        form->shown.LastItemIndex = 3;
        // The name carries the year 2026, which a newly opened window is expected to offer as its
        // start date.
        ledger.LedgerName = "家計2026";
        form->openLedger.LedgerOpen = true;
        // The fixed cost action is enabled and disabled along with menu9, so without this it could
        // not be triggered.
        MenuAction(*form, "menu9")->setEnabled(true);
    }
    // A disabled QAction ignores trigger(), in which case no window is opened here. Callers
    // therefore check the pointer before they use it.
    FixedCostWindow* OpenWindow()
    {
        program->fixedCosts.menuFixedCosts->trigger();
        QCoreApplication::processEvents();
        return program->fixedCosts.window;
    }
    FixedCostData Stored() const
    {
        const auto data = DecodeFixedCosts(SideMember(ledger.Side, "fixed_costs"));
        // The streamed part is evaluated only when the check fails, which matters because error()
        // may not be called on a result that holds a value. The test then goes on with empty data.
        EXPECT_TRUE(data) << data.error();
        return data ? *data : FixedCostData {};
    }
    // Sets three fields and stores nothing; that takes a click on a button. Rule, shift and end
    // keep what was last set in the form, so tests that need other values set them as well.
    static void Fill(FixedCostWindow* window, const QString& item, const QString& name, const QString& amount)
    {
        window->item->setCurrentText(item);
        window->name->setText(name);
        window->amount->setText(amount);
    }
};

TEST_F(FixedCostWindowTest, StandsLastInSettingsBehindItsSeparatorAndFollowsTheLedgerAndTheSideFile)
{
    const QList<QAction*> actions = MenuNamed(*form, "menu01")->actions();
    const qsizetype defaults = actions.indexOf(MenuAction(*form, "menu7"));
    // Two more actions must follow menu7, the separator and the fixed cost item, before they can
    // be indexed.
    ASSERT_GE(actions.size(), defaults + 3);
    EXPECT_TRUE(actions[defaults + 1]->isSeparator());
    EXPECT_EQ(actions[defaults + 2], program->fixedCosts.menuFixedCosts);
    EXPECT_EQ(actions[defaults + 2]->text(), QStringLiteral("固定費…"));

    EXPECT_TRUE(program->fixedCosts.menuFixedCosts->isEnabled());
    MenuAction(*form, "menu9")->setEnabled(false);
    EXPECT_FALSE(program->fixedCosts.menuFixedCosts->isEnabled());
    // Enabled again so that the unreadable side file below is the one reason left for the item to
    // be disabled.
    MenuAction(*form, "menu9")->setEnabled(true);
    ledger.Side = SideState::Unreadable("JSON ではありません");
    // The side file is looked at when the menu is about to show. The menu is not opened here, so
    // the signal is sent by hand.
    emit MenuNamed(*form, "menu01")->aboutToShow();
    EXPECT_FALSE(program->fixedCosts.menuFixedCosts->isEnabled());
    EXPECT_EQ(program->fixedCosts.menuFixedCosts->toolTip().toStdString(), SideFileWritable(ledger).error());
}

TEST_F(FixedCostWindowTest, AddsChangesAndRemovesCostsKeepingTheRecord)
{
    FixedCostData before;
    // A settled day whose cost is not in the list yet. The window has to carry it through each
    // change, though it never shows it as a line.
    before.settled.push_back({ "家賃", year_month_day { year { 2026 }, January, day { 27 } }, SettledAs::Confirmed });
    ASSERT_TRUE(StoreSideMember(ledger, "fixed_costs", EncodeFixedCosts(before)));
    // Cleared after the setup's own write, so that finding it set later proves the add button did
    // it.
    ledger.SideChanged = false;

    FixedCostWindow* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("固定費"));
    EXPECT_EQ(window->item->count(), static_cast<int>(Items.size()));
    EXPECT_EQ(window->start->date(), QDate(2026, 1, 1)); // the ledger's year

    Fill(window, QStringLiteral("住居"), QStringLiteral("家賃"), QStringLiteral("80000"));
    window->day->setValue(27);
    // The enum value serves as the position in the box, so the box must list the shifts in the
    // order of the enum. The rule box below works the same way.
    window->shift->setCurrentIndex(static_cast<int>(HolidayShift::WorkingDayBefore));
    // Position 2 ends the cost after a number of times, position 1 on a date.
    window->endKind->setCurrentIndex(2);
    window->endCount->setValue(24);
    QTest::mouseClick(window->addButton, Qt::LeftButton);
    EXPECT_TRUE(ledger.SideChanged);

    Fill(window, QStringLiteral("光熱費"), QStringLiteral("電気代"), QStringLiteral("9000"));
    window->kind->setCurrentIndex(1);
    window->rule->setCurrentIndex(static_cast<int>(RuleKind::NthWeekday));
    window->nth->setValue(2);
    // Position 3 is stored as weekday 3 and shown as 水曜日, Wednesday, so the list counts from
    // Sunday as 0.
    window->weekday->setCurrentIndex(3);
    QTest::mouseClick(window->addButton, Qt::LeftButton);

    FixedCostData data = Stored();
    ASSERT_EQ(data.templates.size(), 2U);
    EXPECT_EQ(data.settled.size(), 1U);
    const FixedCost& rent = data.templates[0];
    EXPECT_EQ(rent.item, "住居");
    EXPECT_EQ(rent.amount, 80000);
    EXPECT_EQ(rent.kind, CostKind::Fixed);
    EXPECT_EQ(rent.rule.kind, RuleKind::MonthlyOnDay);
    EXPECT_EQ(rent.rule.day, 27);
    EXPECT_EQ(rent.shift, HolidayShift::WorkingDayBefore);
    EXPECT_EQ(std::get<int>(rent.end), 24);
    const FixedCost& power = data.templates[1];
    EXPECT_EQ(power.kind, CostKind::Variable);
    EXPECT_EQ(power.rule.kind, RuleKind::NthWeekday);
    EXPECT_EQ(power.rule.nth, 2);
    EXPECT_EQ(power.rule.weekday, 3);
    // Lines stand in the order of the stored templates, which is why row 0 is the rent and row 1
    // the electricity below.
    ASSERT_EQ(window->table->rowCount(), 2);
    EXPECT_EQ(window->table->item(1, FixedCostWindow::RuleColumn)->text(), QStringLiteral("毎月第2水曜日"));
    EXPECT_EQ(window->table->item(0, FixedCostWindow::PeriodColumn)->text(), QStringLiteral("2026/01/01から24回"));

    // Choosing a line shows it in the form; 変更 writes the form back into it.
    window->table->setCurrentCell(0, 0);
    EXPECT_EQ(window->name->text(), QStringLiteral("家賃"));
    EXPECT_EQ(window->day->value(), 27);
    window->amount->setText(QStringLiteral("82000"));
    QTest::mouseClick(window->changeButton, Qt::LeftButton);
    data = Stored();
    ASSERT_EQ(data.templates.size(), 2U);
    EXPECT_EQ(data.templates[0].amount, 82000);
    EXPECT_EQ(data.templates[0].name, "家賃");

    // A renamed cost takes its record along.
    window->table->setCurrentCell(0, 0);
    window->name->setText(QStringLiteral("家賃（新）"));
    QTest::mouseClick(window->changeButton, Qt::LeftButton);
    data = Stored();
    EXPECT_EQ(data.templates[0].name, "家賃（新）");
    ASSERT_EQ(data.settled.size(), 1U);
    // Records are tied to their cost by name alone. Had the old name stayed, the settled day would
    // no longer belong to the renamed cost.
    EXPECT_EQ(data.settled[0].name, "家賃（新）");

    window->table->setCurrentCell(0, 0);
    QTest::mouseClick(window->removeButton, Qt::LeftButton);
    data = Stored();
    ASSERT_EQ(data.templates.size(), 1U);
    EXPECT_EQ(data.templates[0].name, "電気代");
    // Removing a cost leaves its settled days in place, so the record may name a cost that is no
    // longer in the list.
    EXPECT_EQ(data.settled.size(), 1U);
}

TEST_F(FixedCostWindowTest, RefusesWhatCannotBeACostAndSaysWhy)
{
    FixedCostWindow* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    // A first cost that is accepted: it provides the name that is taken below and the count of one
    // that must not change.
    Fill(window, QStringLiteral("住居"), QStringLiteral("家賃"), QStringLiteral("80000"));
    QTest::mouseClick(window->addButton, Qt::LeftButton);
    ASSERT_EQ(Stored().templates.size(), 1U);

    struct Case {
        const char* what;
        QString name;
        QString amount;
        int endKind;
        QDate endDate;
    };
    // Apart from the fault named, the fields are acceptable. A name of blanks counts as none, and
    // 三千 is a number in words, which the amount does not accept. The last end date is the day
    // before the start of 2026-01-01.
    const std::vector<Case> cases {
        { "no name", QStringLiteral("  "), QStringLiteral("100"), 0, {} },
        { "a name taken", QStringLiteral("家賃"), QStringLiteral("100"), 0, {} },
        { "no number", QStringLiteral("携帯"), QStringLiteral("三千"), 0, {} },
        { "below zero", QStringLiteral("携帯"), QStringLiteral("-5"), 0, {} },
        { "an end before the start", QStringLiteral("携帯"), QStringLiteral("3000"), 1, QDate(2025, 12, 31) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fill(window, QStringLiteral("通信費"), c.name, c.amount);
        window->endKind->setCurrentIndex(c.endKind);
        // Set on each pass, with a date after the start where the case gives none, so that no date
        // is carried over from another case.
        window->endDate->setDate(c.endDate.isValid() ? c.endDate : QDate(2026, 12, 31));
        QTest::mouseClick(window->addButton, Qt::LeftButton);
        EXPECT_EQ(Stored().templates.size(), 1U);
        // isHidden asks about the label itself, whereas isVisible would also depend on the window
        // around it being shown.
        EXPECT_FALSE(window->problem->isHidden());
        EXPECT_FALSE(window->problem->text().isEmpty());
    }
}

TEST_F(FixedCostWindowTest, HoldsFiftyCostsAtMost)
{
    FixedCostData full;
    for (int i = 0; i < MaxFixedCosts; ++i) {
        // Only item and name are set. The other fields keep their defaults, and the decoder has to
        // accept these for the fifty lines to appear.
        FixedCost cost;
        cost.item = "住居";
        // The number keeps the names apart, from 費用0 to 費用49, as the window does not take a name
        // twice.
        cost.name = "費用" + std::to_string(i);
        full.templates.push_back(cost);
    }
    ASSERT_TRUE(StoreSideMember(ledger, "fixed_costs", EncodeFixedCosts(full)));
    FixedCostWindow* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->table->rowCount(), MaxFixedCosts);
    Fill(window, QStringLiteral("通信費"), QStringLiteral("携帯"), QStringLiteral("3000"));
    QTest::mouseClick(window->addButton, Qt::LeftButton);
    EXPECT_EQ(Stored().templates.size(), static_cast<std::size_t>(MaxFixedCosts));
    // The message has to state the limit. The 50 is written out here, so it must be changed
    // together with MaxFixedCosts.
    EXPECT_TRUE(window->problem->text().contains(QStringLiteral("50")));
}

} // namespace
