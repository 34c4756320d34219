/*
 * Compares the icon from WindowIcon() pixel by pixel with the PNG files under ICON_FOLDER, once as
 * things stand and once while a theme with an icon of the same name is active. Both tests end in
 * ExpectTheInstalledPngs, which walks the icon's own sizes and loads the file for each. The theme
 * test changes settings that QIcon keeps for the whole process, so it stores them first and puts
 * them back at the end.
 */
#include "window_icon.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QImage Pixels(const QImage& image)
{
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage InstalledPng(int size)
{
    // arg() fills both places of %1, so size 16 reads 16x16/mokuren.png. A file that cannot be
    // read gives a null image, which the caller checks for.
    return Pixels(QImage(QStringLiteral(ICON_FOLDER "/%1x%1/mokuren.png").arg(size)));
}

void ExpectTheInstalledPngs(const QIcon& icon)
{
    const QList<QSize> sizes = icon.availableSizes();
    // Without this count an icon with no sizes would pass, since the loop would have nothing to
    // compare.
    ASSERT_EQ(sizes.size(), 5);
    for (const QSize& size : sizes) {
        SCOPED_TRACE(size.width());
        const QImage expected = InstalledPng(size.width());
        ASSERT_FALSE(expected.isNull());
        EXPECT_EQ(Pixels(icon.pixmap(size).toImage()), expected);
    }
}

TEST(WindowIcon, EverySizeBuiltInIsTheInstalledPng)
{
    const QIcon icon = WindowIcon();
    QList<int> widths;
    for (const QSize& size : icon.availableSizes()) {
        widths.append(size.width());
    }
    EXPECT_EQ(widths, (QList<int> { 16, 24, 32, 48, 64 }));
    ExpectTheInstalledPngs(icon);
}

// An icon theme that has its own "mokuren" must not change the window's
// icon: the icon is never looked up in a theme.
TEST(WindowIcon, AThemedIconOfTheSameNameIsNotUsed)
{
    QTemporaryDir themes;
    ASSERT_TRUE(QDir(themes.path()).mkpath(QStringLiteral("other/64x64/apps")));
    QFile index(themes.filePath(QStringLiteral("other/index.theme")));
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    index.write("[Icon Theme]\nName=other\nDirectories=64x64/apps\n\n[64x64/apps]\nSize=64\nType=Fixed\n");
    index.close();
    QImage red(64, 64, QImage::Format_ARGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(themes.filePath(QStringLiteral("other/64x64/apps/mokuren.png"))));
    const QStringList oldPaths = QIcon::themeSearchPaths();
    const QString oldTheme = QIcon::themeName();
    QIcon::setThemeSearchPaths({ themes.path() });
    QIcon::setThemeName(QStringLiteral("other"));
    // Proves that the made-up theme is in force; otherwise the comparison below would pass without
    // testing anything.
    ASSERT_TRUE(QIcon::hasThemeIcon(QStringLiteral("mokuren")));

    ExpectTheInstalledPngs(WindowIcon());

    QIcon::setThemeName(oldTheme);
    QIcon::setThemeSearchPaths(oldPaths);
}

} // namespace
