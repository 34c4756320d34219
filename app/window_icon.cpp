/*
 * Wraps each embedded pixel array in an image and adds it to the icon as one more size.
 */
#include "window_icon.h"

#include <QImage>
#include <QPixmap>

QIcon WindowIcon()
{
    QIcon icon;
    for (const IconPixels& pixels : EmbeddedIcons()) {
        const QImage image(
            reinterpret_cast<const uchar*>(pixels.argb), pixels.size, pixels.size, QImage::Format_ARGB32);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}
