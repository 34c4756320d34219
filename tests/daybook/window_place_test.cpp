// A window the design does not place opens beside the main window: to its
// right where the screen has room, else to its left, else centred on it, and
// never larger than the screen's available area.
#include "day_book_fixture.h"
#include "table_rows.h"
#include "window_place.h"

#include <QScreen>

namespace {

struct PlaceCase : NamedRow {
    int mainLeft; // the main window's left edge, from the screen's left
    QSize size; // the window's own size; -1 stands for the screen's
    enum Side { Right, Left, Centred, Filling } side;
};

class WindowPlaceTest : public DayBookTest, public testing::WithParamInterface<PlaceCase> { };

TEST_P(WindowPlaceTest, OpensBesideTheMainWindow)
{
    const PlaceCase& c = GetParam();
    const QRect room = form->screen()->availableGeometry();
    form->show();
    form->move(room.left() + c.mainLeft, room.top() + 40);
    QWidget window(nullptr, Qt::Window);
    window.resize(c.size.width() < 0 ? room.width() + 100 : c.size.width(),
        c.size.height() < 0 ? room.height() + 100 : c.size.height());
    PlaceBeside(window, *form);
    const QRect main = form->frameGeometry();
    // The window gets its frame when shown; it is taken as the main window's.
    const QMargins frame(form->geometry().left() - main.left(), form->geometry().top() - main.top(),
        main.right() - form->geometry().right(), main.bottom() - form->geometry().bottom());
    const QRect placed(window.pos(), window.size().grownBy(frame));
    EXPECT_TRUE(room.contains(placed)) << placed.x() << "," << placed.y() << " " << placed.width() << "x"
                                       << placed.height();
    switch (c.side) {
    case PlaceCase::Right:
        EXPECT_EQ(placed.left(), main.right() + 1);
        EXPECT_EQ(placed.top(), main.top());
        break;
    case PlaceCase::Left:
        EXPECT_EQ(placed.right(), main.left() - 1);
        EXPECT_EQ(placed.top(), main.top());
        break;
    case PlaceCase::Centred:
        EXPECT_LE(std::abs(placed.center().x() - main.center().x()), 1);
        break;
    case PlaceCase::Filling:
        EXPECT_EQ(placed, room);
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, WindowPlaceTest,
    testing::Values(PlaceCase { { "room_on_the_right" }, 0, QSize(200, 150), PlaceCase::Right },
        PlaceCase { { "room_on_the_left_only" }, 500, QSize(200, 150), PlaceCase::Left },
        PlaceCase { { "room_on_neither_side" }, 250, QSize(400, 150), PlaceCase::Centred },
        PlaceCase { { "larger_than_the_screen" }, 0, QSize(-1, -1), PlaceCase::Filling }),
    RowName());

} // namespace
