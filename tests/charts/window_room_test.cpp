// Every window the design does not place opens within the screen's available
// area, frame included, however large it asks to be: at scale factor 2 each
// of them asks for more logical pixels than the screen has. These tests run
// at scale 1 and again at scale 2.
#include "charts_fixture.h"
#include "table_rows.h"

#include <QApplication>
#include <QScreen>
#include <functional>

namespace {

struct RoomCase : NamedRow {
    QString title;
    std::function<void(Program&)> open;
};

class WindowRoomTest : public ChartsTest, public testing::WithParamInterface<RoomCase> {
protected:
    QWidget* Opened(const QString& title) const
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && window->windowTitle() == title) {
                return window;
            }
        }
        return nullptr;
    }
};

TEST_P(WindowRoomTest, OpensWithinTheScreen)
{
    form->show();
    GetParam().open(*program);
    QWidget* window = Opened(GetParam().title);
    ASSERT_NE(window, nullptr) << "no window titled " << GetParam().title.toStdString();
    const QRect room = form->screen()->availableGeometry();
    const QRect placed = window->frameGeometry();
    EXPECT_TRUE(room.contains(placed)) << placed.x() << "," << placed.y() << " " << placed.width() << "x"
                                       << placed.height() << " in " << room.width() << "x" << room.height();
    window->close();
}

INSTANTIATE_TEST_SUITE_P(Table, WindowRoomTest,
    testing::Values(
        RoomCase { { "chart_window" }, QStringLiteral("グラフ"), [](Program& p) { p.charts.menuGraph_Click(); } },
        RoomCase { { "budgets_and_incomes" }, QStringLiteral("予算と収入"),
            [](Program& p) { p.budgets.menuBudgets_Click(); } },
        RoomCase {
            { "fixed_costs" }, QStringLiteral("固定費"), [](Program& p) { p.fixedCosts.menuFixedCosts_Click(); } },
        RoomCase { { "store_rules" }, QStringLiteral("明細の振り分け"),
            [](Program& p) { p.storeRules.menuStoreRules_Click(); } }),
    RowName());

} // namespace
