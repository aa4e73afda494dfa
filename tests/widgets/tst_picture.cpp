// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's pictures come drawn from the build; a size the build did not draw is drawn from
// the SVG once and kept.

#include "widgets/picture.h"
#include "widgets/picturebox.h"

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QResource>
#include <QSvgRenderer>
#include <QtTest>

using namespace zv;

namespace {

// The picture as a box used to draw it live on every paint.
QImage drawnLive(const QString &name, QSizeF bounds, QSize pixels)
{
    QSvgRenderer renderer(QStringLiteral(":/pictures/%1.svg").arg(name));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), bounds));
    return image;
}

// The device pixels alone, whatever ratio the bitmap carries.
QImage pixelsOf(const QImage &bitmap)
{
    QImage image = bitmap.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(1.0);
    return image;
}

} // namespace

class TestPicture : public QObject
{
    Q_OBJECT

private slots:
    void buildDrewEachPictureAtItsWindowSizes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<qreal>("ratio");
        // A cell is 57 x 49 pixels at 96 DPI, the logo 121 x 113, a side icon 32 x 32.
        for (const qreal ratio : {1.0, 2.0}) {
            const QByteArray at = ratio == 1.0 ? " at scale 1" : " at scale 2";
            QTest::newRow("ball" + at) << "ball" << QSize(57, 49) << ratio;
            QTest::newRow("tube" + at) << "tube" << QSize(57, 49) << ratio;
            QTest::newRow("logo" + at) << "logo" << QSize(121, 113) << ratio;
            QTest::newRow("users" + at) << "users" << QSize(32, 32) << ratio;
            QTest::newRow("computer" + at) << "computer" << QSize(32, 32) << ratio;
        }
        for (const int side : {16, 32, 64, 128})
            QTest::newRow(QByteArray("torch ") + QByteArray::number(side)) << "torch" << QSize(side, side) << 1.0;
    }

    // A stale, truncated or misread bitmap shows as a different picture than its source.
    void buildDrewEachPictureAtItsWindowSizes()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QFETCH(qreal, ratio);
        const Picture picture(name);
        QVERIFY(picture.prerendered(size, ratio));
        const QImage bitmap = picture.bitmap(size, ratio);
        QCOMPARE(picture.drawnFromSource(), 0);
        QCOMPARE(bitmap.devicePixelRatio(), ratio);
        const QSize pixels = size * ratio;
        QCOMPARE(bitmap.size(), pixels);
        QCOMPARE(pixelsOf(bitmap), drawnLive(name, QSizeF(pixels), pixels));
    }

    // A copy of each bitmap, or a compressed one unpacked on the heap, costs the window memory
    // of its own that the binary's pages already hold.
    void bitmapIsPaintedFromTheBinaryUncopied()
    {
        const Picture picture(QStringLiteral("logo"));
        const QResource stored(QStringLiteral(":/prerendered/logo-121x113"));
        QCOMPARE(stored.compressionAlgorithm(), QResource::NoCompression);
        QCOMPARE(picture.bitmap(QSize(121, 113), 1.0).constBits(), stored.data());
    }

    // Another DPI or scale factor: drawn from the SVG on first use only, not on every paint.
    void otherSizeIsDrawnFromTheSourceOnce()
    {
        const Picture picture(QStringLiteral("ball"));
        const QSize cell(57, 49);
        QVERIFY(!picture.prerendered(cell, 1.5));
        const QImage first = picture.bitmap(cell, 1.5);
        const QImage again = picture.bitmap(cell, 1.5);
        QCOMPARE(picture.drawnFromSource(), 1);
        QCOMPARE(again.cacheKey(), first.cacheKey());
        // 85.5 x 73.5 device pixels: the last column and row are drawn in part.
        QCOMPARE(first.size(), QSize(86, 74));
        QCOMPARE(first.devicePixelRatio(), 1.5);
        QCOMPARE(pixelsOf(first), drawnLive(QStringLiteral("ball"), QSizeF(85.5, 73.5), QSize(86, 74)));

        picture.bitmap(QSize(60, 50), 1.0);
        QCOMPARE(picture.drawnFromSource(), 2);
        picture.bitmap(cell, 2.0);
        QCOMPARE(picture.drawnFromSource(), 2);
    }

    // The box shows the bitmap at its own place and size, over its parent's background.
    void boxPaintsThePictureItShows()
    {
        const Picture picture(QStringLiteral("ball"));
        QWidget parent;
        parent.resize(100, 100);
        PictureBox box(&parent);
        box.setGeometry(10, 20, 57, 49);
        box.setPicture(&picture);
        const QImage shown = box.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(shown, pixelsOf(picture.bitmap(QSize(57, 49), 1.0)));
        QCOMPARE(picture.drawnFromSource(), 0);

        box.setPicture(nullptr);
        const QImage empty = box.grab().toImage();
        QCOMPARE(empty.pixelColor(28, 24), parent.palette().color(QPalette::Window));
    }

    void windowIconCarriesTheSizesOfAScalableIcon()
    {
        const QIcon icon = iconOf(Picture(QStringLiteral("torch")));
        QCOMPARE(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {64, 64}, {128, 128}}));
    }
};

QTEST_MAIN(TestPicture)
#include "tst_picture.moc"
