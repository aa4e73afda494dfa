// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Drawing an SVG picture into a bitmap at build time, shared by the window's pictures and the
// desktop icons so both come out of the renderer the same way.

#include <QImage>
#include <QPainter>
#include <QSize>
#include <QSvgRenderer>

#include <optional>

namespace zv::assets {

// Stretched over the whole bitmap, smoothed, on a transparent ground, as a picture box draws it.
// Nothing when the result is fully transparent: that is how the renderer fails on a picture it
// cannot draw, and an empty bitmap must not pass for one.
inline std::optional<QImage> drawSvg(QSvgRenderer &renderer, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) > 0)
                return image;
        }
    }
    return std::nullopt;
}

} // namespace zv::assets
