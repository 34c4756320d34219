// Build step: turns the icon's PNG sizes into pixel arrays compiled into the
// program, so that the window icon costs no image decoding, no image-format
// plugin and no icon theme at start.
// Usage: icon_pixels OUTPUT.cpp SQUARE.png...
#include <QImage>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: icon_pixels OUTPUT.cpp SQUARE.png...\n");
        return 2;
    }
    std::FILE* out = std::fopen(argv[1], "w");
    if (out == nullptr) {
        std::perror(argv[1]);
        return 1;
    }
    std::fprintf(out, "// Generated from the icon's PNG files at build time.\n#include \"window_icon.h\"\n\n");
    std::fprintf(out, "namespace {\n");
    QString list;
    for (int i = 2; i < argc; ++i) {
        const QImage image = QImage(QString::fromLocal8Bit(argv[i])).convertToFormat(QImage::Format_ARGB32);
        if (image.isNull() || image.width() != image.height()) {
            std::fprintf(stderr, "icon_pixels: %s is no square image\n", argv[i]);
            return 1;
        }
        std::fprintf(out, "const std::uint32_t pixels%d[] = {", i);
        for (int y = 0; y < image.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                std::fprintf(out, "%s0x%08x,", x % 8 == 0 ? "\n    " : " ", line[x]);
            }
        }
        std::fprintf(out, "\n};\n");
        list += QStringLiteral("    { %1, pixels%2 },\n").arg(image.width()).arg(i);
    }
    std::fprintf(out, "const IconPixels icons[] = {\n%s};\n} // namespace\n\n", list.toUtf8().constData());
    std::fprintf(out, "std::span<const IconPixels> EmbeddedIcons()\n{\n    return icons;\n}\n");
    return std::fclose(out) == 0 ? 0 : 1;
}
