// Renders an SVG icon into the PNG sizes of an icon theme at build time, so the installed theme
// carries crisp bitmaps for desktops that do not scale SVG icons themselves.
#include "svgdraw.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QSvgRenderer>

#include <cstdio>
#include <optional>

namespace {

std::optional<int> parseSize(const char* text)
{
    bool ok = false;
    const int size = QString::fromLocal8Bit(text).toInt(&ok);
    if (!ok || size < 1 || size > 4096)
        return std::nullopt;
    return size;
}

// Returns an error text, or nothing when the file was written.
std::optional<QString> renderOne(QSvgRenderer& renderer, const QString& outDir, const QString& name,
                                 int size)
{
    const std::optional<QImage> image = zv::assets::drawSvg(renderer, QSize(size, size));
    if (!image)
        return QStringLiteral("the %1 px rendering is empty").arg(size);

    const QString dir = QStringLiteral("%1/%2x%2/apps").arg(outDir).arg(size);
    if (!QDir().mkpath(dir))
        return QStringLiteral("cannot create %1").arg(dir);
    const QString file = QStringLiteral("%1/%2.png").arg(dir, name);
    if (!image->convertToFormat(QImage::Format_ARGB32).save(file, "PNG"))
        return QStringLiteral("cannot write %1").arg(file);
    return std::nullopt;
}

} // namespace

int main(int argc, char* argv[])
{
    // A build machine has no display; the renderer needs only the offscreen platform.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    if (argc < 5) {
        std::fprintf(stderr, "usage: %s ICON.svg OUTDIR NAME SIZE...\n", argv[0]);
        return 2;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "%s: cannot read the SVG file %s\n", argv[0], argv[1]);
        return 1;
    }
    const QString outDir = QString::fromLocal8Bit(argv[2]);
    const QString name = QString::fromLocal8Bit(argv[3]);
    for (int i = 4; i < argc; ++i) {
        const std::optional<int> size = parseSize(argv[i]);
        if (!size) {
            std::fprintf(stderr, "%s: not an icon size: %s\n", argv[0], argv[i]);
            return 2;
        }
        if (const std::optional<QString> error = renderOne(renderer, outDir, name, *size)) {
            std::fprintf(stderr, "%s: %s\n", argv[0], qPrintable(*error));
            return 1;
        }
    }
    return 0;
}
