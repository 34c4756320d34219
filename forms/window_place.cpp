/*
 * Shrinks a window to fit the main window's screen, picks a spot beside or over the main window,
 * and clamps it into the available area. Sizes and positions are compared with the frame included,
 * while resize takes the size without it.
 */
#include "window_place.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {

// The window manager's frame around main, taken as the frame the new window
// will get: it has none before it is first shown.
QMargins FrameOf(const QWidget& main)
{
    const QRect outer = main.frameGeometry();
    const QRect inner = main.geometry();
    return { inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
        outer.bottom() - inner.bottom() };
}

} // namespace

void PlaceBeside(QWidget& window, const QWidget& main)
{
    const QRect room = main.screen()->availableGeometry();
    const QRect outer = main.frameGeometry();
    const QMargins frame = FrameOf(main);
    const QSize most = room.size().shrunkBy(frame);
    window.resize(window.size().boundedTo(most));
    const QSize framed = window.size().grownBy(frame);

    QPoint corner = outer.center() - QPoint(framed.width() / 2, framed.height() / 2);
    // QRect::right() is the last pixel inside: with outer.right() 1000 and a framed width of 800,
    // the window covers 1001 to 1800.
    if (outer.right() + framed.width() <= room.right()) {
        corner = QPoint(outer.right() + 1, outer.top());
    } else if (outer.left() - framed.width() >= room.left()) {
        corner = QPoint(outer.left() - framed.width(), outer.top());
    }
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires; a window still too wide, say through its minimum size, then starts at the left
    // edge.
    corner.setX(std::clamp(corner.x(), room.left(), std::max(room.left(), room.right() + 1 - framed.width())));
    corner.setY(std::clamp(corner.y(), room.top(), std::max(room.top(), room.bottom() + 1 - framed.height())));
    window.move(corner);
}
