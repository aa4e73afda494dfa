// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture.h"

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QResource>
#include <QSvgRenderer>

#include <cmath>
#include <cstdint>
#include <cstring>

namespace zv {

namespace {

QString prerenderedPath(const QString &name, QSize pixels)
{
    return QStringLiteral(":/prerendered/%1-%2x%3").arg(name).arg(pixels.width()).arg(pixels.height());
}

// A bitmap of the build, or a null image when the build drew none at this size.
QImage loadPrerendered(const QString &name, QSize pixels)
{
    const QResource resource(prerenderedPath(name, pixels));
    const qsizetype lineBytes = qsizetype(pixels.width()) * 4;
    if (!resource.isValid() || resource.uncompressedSize() != lineBytes * pixels.height())
        return {};
    // Stored uncompressed, the bitmap is painted from where the binary is mapped: shared,
    // read-only, and read from the file only where it is shown.
    const uchar *stored = resource.data();
    if (resource.compressionAlgorithm() == QResource::NoCompression
        && reinterpret_cast<std::uintptr_t>(stored) % alignof(quint32) == 0)
        return QImage(stored, pixels.width(), pixels.height(), lineBytes, QImage::Format_ARGB32_Premultiplied);
    const QByteArray data = resource.uncompressedData();
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < pixels.height(); ++y)
        std::memcpy(image.scanLine(y), data.constData() + y * lineBytes, size_t(lineBytes));
    return image;
}

} // namespace

Picture::Picture(QString name) : m_name(std::move(name)) {}

Picture::~Picture() = default;

QSize Picture::devicePixels(QSize size, qreal devicePixelRatio)
{
    // A fractional ratio times a size can land a hair above a whole number in floating point,
    // where the ceiling would add a pixel the picture does not have: a hundredth is let go.
    return QSize(int(std::ceil(size.width() * devicePixelRatio - 0.01)),
                 int(std::ceil(size.height() * devicePixelRatio - 0.01)));
}

bool Picture::prerendered(QSize size, qreal devicePixelRatio) const
{
    return QResource(prerenderedPath(m_name, devicePixels(size, devicePixelRatio))).isValid();
}

QImage Picture::bitmap(QSize size, qreal devicePixelRatio) const
{
    const QSize pixels = devicePixels(size, devicePixelRatio);
    if (pixels.isEmpty())
        return {};
    QImage &found = m_drawn[{size.width(), size.height(), int(std::lround(devicePixelRatio * 100))}];
    if (found.isNull()) {
        found = loadPrerendered(m_name, pixels);
        if (found.isNull())
            found = drawFromSource(QSizeF(size) * devicePixelRatio);
        found.setDevicePixelRatio(devicePixelRatio);
    }
    return found;
}

QImage Picture::drawFromSource(QSizeF bounds) const
{
    const QSize pixels(int(std::ceil(bounds.width())), int(std::ceil(bounds.height())));
    if (!m_source)
        m_source = std::make_unique<QSvgRenderer>(QStringLiteral(":/pictures/%1.svg").arg(m_name));
    ++m_drawnFromSource;
    // As the build draws them: stretched over the whole box, smoothed, on a transparent ground.
    // At a fractional ratio the box ends inside the last pixel, which is then drawn in part.
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (m_source->isValid()) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        m_source->render(&painter, QRectF(QPointF(0, 0), bounds));
    }
    return image;
}

QIcon iconOf(const Picture &picture)
{
    QIcon icon;
    for (const int side : {16, 32, 64, 128})
        icon.addPixmap(QPixmap::fromImage(picture.bitmap(QSize(side, side), 1.0)));
    return icon;
}

} // namespace zv
