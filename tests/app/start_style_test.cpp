/*
 * Compares the icons StartStyle hands out with those of a second style, made by name from the one
 * the application runs under. Each table row names a standard pixmap, a size and a mode, and the
 * single test body asks both styles for it. It then compares the sizes on offer, the pixmap, a
 * painting through QIcon::paint and the pixmap of a copy, so an icon that is right by one route
 * and wrong by another still fails.
 */
#include "start_style.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyleFactory>

#include <gtest/gtest.h>

#include <memory>

namespace {

struct IconCase {
    const char* name;
    QStyle::StandardPixmap icon;
    int size;
    QIcon::Mode mode;
};

class StartStyleIconTest : public testing::TestWithParam<IconCase> { };

QImage Pixels(const QPixmap& pixmap)
{
    // QImage's == also compares the format, so both sides are brought to one format first.
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage Painted(const QIcon& icon, int size, QIcon::Mode mode)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels; without the fill, two equal icons could differ wherever
    // they leave the background uncovered.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    icon.paint(&painter, image.rect(), Qt::AlignCenter, mode);
    return image;
}

// Held back or not, every icon draws as the desktop's own style draws it.
TEST_P(StartStyleIconTest, DrawsAsTheDesktopStyle)
{
    StartStyle style;
    // The factory returns a new style that the caller owns, or null for a name it does not know.
    const std::unique_ptr<QStyle> desktop(QStyleFactory::create(QApplication::style()->name()));
    ASSERT_NE(desktop, nullptr);
    const IconCase& c = GetParam();
    const QIcon ours = style.standardIcon(c.icon);
    const QIcon theirs = desktop->standardIcon(c.icon);
    // Two null icons would agree in the comparisons below, so the desktop's own icon has to exist
    // for the row to prove anything.
    ASSERT_FALSE(theirs.isNull());
    EXPECT_FALSE(ours.isNull());
    EXPECT_EQ(ours.availableSizes(c.mode), theirs.availableSizes(c.mode));
    EXPECT_EQ(ours.actualSize(QSize(c.size, c.size), c.mode), theirs.actualSize(QSize(c.size, c.size), c.mode));
    EXPECT_EQ(Pixels(ours.pixmap(c.size, c.mode)), Pixels(theirs.pixmap(c.size, c.mode)));
    EXPECT_EQ(Painted(ours, c.size, c.mode), Painted(theirs, c.size, c.mode));
    // A copy, as a button keeps one, draws the same.
    const QIcon copy = ours;
    EXPECT_EQ(Pixels(copy.pixmap(c.size, c.mode)), Pixels(theirs.pixmap(c.size, c.mode)));
}

INSTANTIATE_TEST_SUITE_P(Icons, StartStyleIconTest,
    testing::Values(IconCase { "ExtensionSmall", QStyle::SP_ToolBarHorizontalExtensionButton, 16, QIcon::Normal },
        IconCase { "ExtensionLarge", QStyle::SP_ToolBarHorizontalExtensionButton, 32, QIcon::Normal },
        IconCase { "ExtensionDisabled", QStyle::SP_ToolBarHorizontalExtensionButton, 16, QIcon::Disabled },
        IconCase { "VerticalExtension", QStyle::SP_ToolBarVerticalExtensionButton, 16, QIcon::Active },
        IconCase { "QuestionPassesThrough", QStyle::SP_MessageBoxQuestion, 32, QIcon::Normal },
        IconCase { "ArrowPassesThrough", QStyle::SP_ArrowUp, 16, QIcon::Disabled }),
    [](const testing::TestParamInfo<IconCase>& info) { return std::string(info.param.name); });

} // namespace
