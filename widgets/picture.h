// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <map>
#include <memory>
#include <tuple>

class QIcon;
class QSvgRenderer;

namespace zv {

// One of the window's pictures. Its source is an SVG file, but the build has already drawn it
// at the sizes the window shows it, so painting only copies a bitmap; a size the build did not
// foresee (another DPI or scale factor) is drawn from the SVG once and kept. The bitmaps are
// images rather than pixmaps: on the raster windows of X11 a pixmap is an image too, and an
// image can be painted from the binary's own pages without a copy.
class Picture
{
public:
    // The picture ":/pictures/NAME.svg", drawn ahead as ":/prerendered/NAME-WIDTHxHEIGHT".
    explicit Picture(QString name);
    ~Picture();
    Picture(const Picture &) = delete;
    Picture &operator=(const Picture &) = delete;

    const QString &name() const { return m_name; }

    // The picture stretched over a box of `size` logical pixels, in the device pixels of the
    // given ratio; the bitmap carries that ratio.
    QImage bitmap(QSize size, qreal devicePixelRatio) const;

    // Whether the build drew this picture at that size and ratio.
    bool prerendered(QSize size, qreal devicePixelRatio) const;

    // How many sizes had to be drawn from the SVG while the program ran.
    int drawnFromSource() const { return m_drawnFromSource; }

private:
    static QSize devicePixels(QSize size, qreal devicePixelRatio);
    QImage drawFromSource(QSizeF bounds) const;

    QString m_name;
    // By logical width, height and the ratio in hundredths.
    mutable std::map<std::tuple<int, int, int>, QImage> m_drawn;
    mutable std::unique_ptr<QSvgRenderer> m_source;
    mutable int m_drawnFromSource = 0;
};

// A window icon from a picture, at the sizes a window manager asks a scalable icon for.
QIcon iconOf(const Picture &picture);

} // namespace zv
