// Draws the window's SVG pictures at build time, at the pixel sizes the window shows them, so
// that start-up and every repaint copy ready bitmaps instead of parsing and drawing vector art.
// Each bitmap is written raw (premultiplied ARGB, 32 bits a pixel in the machine's order): the
// game then copies it as it is, without any image decoder or plug-in search.
#include "svgdraw.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <cstdio>
#include <optional>

namespace {

std::optional<QSize> parseSize(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^([0-9]{1,4})x([0-9]{1,4})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
    if (size.isEmpty())
        return std::nullopt;
    return size;
}

// Returns an error text, or nothing when the file was written.
std::optional<QString> renderOne(QSvgRenderer &renderer, const QString &outDir, const QString &name, QSize size)
{
    // Exactly as a picture box drew its picture live, on a ground the window shows through.
    const std::optional<QImage> drawn = zv::assets::drawSvg(renderer, size);
    if (!drawn)
        return QStringLiteral("the %1x%2 rendering is empty").arg(size.width()).arg(size.height());
    const QImage &image = *drawn;

    const QString path = QStringLiteral("%1/%2-%3x%4").arg(outDir, name).arg(size.width()).arg(size.height());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QStringLiteral("cannot write %1").arg(path);
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const char *>(image.constScanLine(y));
        const qint64 bytes = qint64(image.width()) * 4;
        if (file.write(line, bytes) != bytes)
            return QStringLiteral("cannot write %1").arg(path);
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char *argv[])
{
    // A build machine has no display; the renderer needs only the offscreen platform.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    if (argc < 5) {
        std::fprintf(stderr, "usage: %s PICTURE.svg OUTDIR NAME WIDTHxHEIGHT...\n", argv[0]);
        return 2;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "%s: cannot read the SVG file %s\n", argv[0], argv[1]);
        return 1;
    }
    const QString outDir = QString::fromLocal8Bit(argv[2]);
    const QString name = QString::fromLocal8Bit(argv[3]);
    if (!QDir().mkpath(outDir)) {
        std::fprintf(stderr, "%s: cannot create %s\n", argv[0], argv[2]);
        return 1;
    }
    for (int i = 4; i < argc; ++i) {
        const std::optional<QSize> size = parseSize(QString::fromLocal8Bit(argv[i]));
        if (!size) {
            std::fprintf(stderr, "%s: not a size: %s\n", argv[0], argv[i]);
            return 2;
        }
        if (const std::optional<QString> error = renderOne(renderer, outDir, name, *size)) {
            std::fprintf(stderr, "%s: %s\n", argv[0], qPrintable(*error));
            return 1;
        }
    }
    return 0;
}
