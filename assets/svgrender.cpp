// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws an SVG picture at build time at the pixel sizes given, in one of two forms:
//   raw  the window's pictures, so that start-up and every repaint copy ready bitmaps instead of
//        parsing and drawing vector art. Each bitmap is written as OUTDIR/NAME-WxH, raw
//        (premultiplied ARGB, 32 bits a pixel in the machine's order): the game copies it as it
//        is, without any image decoder or plug-in search.
//   png  the window icon for the icon theme, as OUTDIR/WxH/apps/NAME.png, so the installed
//        theme carries crisp bitmaps for desktops that do not scale SVG icons themselves.
#include "svgdraw.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <cstdio>
#include <cstring>
#include <optional>

namespace {

enum class Format { Raw, Png };

// WIDTHxHEIGHT, or a single number for a square.
std::optional<QSize> parseSize(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^([0-9]{1,4})(?:x([0-9]{1,4}))?$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const int width = match.captured(1).toInt();
    const QSize size(width, match.hasCaptured(2) ? match.captured(2).toInt() : width);
    if (size.isEmpty())
        return std::nullopt;
    return size;
}

std::optional<QString> writeRaw(const QImage &image, const QString &outDir, const QString &name)
{
    const QString path = QStringLiteral("%1/%2-%3x%4").arg(outDir, name).arg(image.width()).arg(image.height());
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

std::optional<QString> writePng(const QImage &image, const QString &outDir, const QString &name)
{
    const QString dir = QStringLiteral("%1/%2x%3/apps").arg(outDir).arg(image.width()).arg(image.height());
    if (!QDir().mkpath(dir))
        return QStringLiteral("cannot create %1").arg(dir);
    const QString file = QStringLiteral("%1/%2.png").arg(dir, name);
    if (!image.convertToFormat(QImage::Format_ARGB32).save(file, "PNG"))
        return QStringLiteral("cannot write %1").arg(file);
    return std::nullopt;
}

// Returns an error text, or nothing when the file was written.
std::optional<QString> renderOne(QSvgRenderer &renderer, Format format, const QString &outDir, const QString &name,
                                 QSize size)
{
    // Exactly as a picture box drew its picture live, on a ground the window shows through.
    const std::optional<QImage> drawn = zv::assets::drawSvg(renderer, size);
    if (!drawn)
        return QStringLiteral("the %1x%2 rendering is empty").arg(size.width()).arg(size.height());
    return format == Format::Raw ? writeRaw(*drawn, outDir, name) : writePng(*drawn, outDir, name);
}

} // namespace

int main(int argc, char *argv[])
{
    // A build machine has no display; the renderer needs only the offscreen platform.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    if (argc < 6 || (std::strcmp(argv[1], "raw") != 0 && std::strcmp(argv[1], "png") != 0)) {
        std::fprintf(stderr, "usage: %s raw|png PICTURE.svg OUTDIR NAME WIDTHxHEIGHT...\n", argv[0]);
        return 2;
    }
    const Format format = std::strcmp(argv[1], "raw") == 0 ? Format::Raw : Format::Png;
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[2]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "%s: cannot read the SVG file %s\n", argv[0], argv[2]);
        return 1;
    }
    const QString outDir = QString::fromLocal8Bit(argv[3]);
    const QString name = QString::fromLocal8Bit(argv[4]);
    if (!QDir().mkpath(outDir)) {
        std::fprintf(stderr, "%s: cannot create %s\n", argv[0], argv[3]);
        return 1;
    }
    for (int i = 5; i < argc; ++i) {
        const std::optional<QSize> size = parseSize(QString::fromLocal8Bit(argv[i]));
        if (!size) {
            std::fprintf(stderr, "%s: not a size: %s\n", argv[0], argv[i]);
            return 2;
        }
        if (const std::optional<QString> error = renderOne(renderer, format, outDir, name, *size)) {
            std::fprintf(stderr, "%s: %s\n", argv[0], qPrintable(*error));
            return 1;
        }
    }
    return 0;
}
