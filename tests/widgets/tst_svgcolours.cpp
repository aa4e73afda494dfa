// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QtTest>

namespace {

enum class Hue { SaturatedBlue, NeutralGray, Orange };

QImage render(const QString& path, QSize size)
{
    QSvgRenderer renderer(path);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    return image;
}

bool hasHue(QColor c, Hue hue)
{
    const int r = c.red();
    const int g = c.green();
    const int b = c.blue();
    if (c.alpha() != 255)
        return false;
    switch (hue) {
    case Hue::SaturatedBlue:
        return b > 180 && b - r > 100 && b - g > 80;
    case Hue::NeutralGray:
        return std::max({r, g, b}) - std::min({r, g, b}) <= 8 && r >= 140 && r <= 200;
    case Hue::Orange:
        return r > 150 && r - g > 40 && g - b > 30;
    }
    return false;
}

} // namespace

Q_DECLARE_METATYPE(Hue)

// The pictures are drawn by hand for Qt Svg's tiny renderer; the end-to-end test tells the pieces
// apart by the colour at the centre of a cell, so those colours are a contract, not a detail.
class TestPictures : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // An element the renderer does not support is dropped with a warning, and the picture
        // silently loses a part.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    }

    void everyPictureParsesAtItsDesignedSize_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        QTest::newRow("ball") << QStringLiteral(":/pictures/ball.svg") << QSize(86, 76);
        QTest::newRow("tube") << QStringLiteral(":/pictures/tube.svg") << QSize(101, 75);
        QTest::newRow("logo") << QStringLiteral(":/pictures/logo.svg") << QSize(1815, 1695);
        QTest::newRow("users") << QStringLiteral(":/pictures/users.svg") << QSize(32, 32);
        QTest::newRow("computer") << QStringLiteral(":/pictures/computer.svg") << QSize(32, 32);
        QTest::newRow("torch") << QStringLiteral(":/pictures/torch.svg") << QSize(64, 64);
    }

    void everyPictureParsesAtItsDesignedSize()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        QSvgRenderer renderer(path);
        QVERIFY2(renderer.isValid(), qPrintable(path));
        QCOMPARE(renderer.defaultSize(), size);
        QCOMPARE(renderer.viewBoxF(), QRectF(QPointF(0, 0), QSizeF(size)));
        // Rendering is where unsupported paint servers and attributes are reported.
        render(path, size);
    }

    void piecesShowTheirColourAtEachProbePoint_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPointF>("probe"); // as a fraction of the width and height
        QTest::addColumn<Hue>("hue");

        // 57 x 49 is a cell of 855 x 735 twips at 96 DPI; twice that is the same cell at 192 DPI.
        const QString ball = QStringLiteral(":/pictures/ball.svg");
        const QString tube = QStringLiteral(":/pictures/tube.svg");
        const QPointF centre(0.5, 0.5);
        QTest::newRow("ball centre, cell at 96 dpi") << ball << QSize(57, 49) << centre << Hue::SaturatedBlue;
        QTest::newRow("ball centre, cell at 192 dpi") << ball << QSize(114, 98) << centre << Hue::SaturatedBlue;
        QTest::newRow("ball centre, own size") << ball << QSize(86, 76) << centre << Hue::SaturatedBlue;
        QTest::newRow("ball centre, off by a tenth") << ball << QSize(57, 49) << QPointF(0.6, 0.6) << Hue::SaturatedBlue;
        QTest::newRow("tube hole, cell at 96 dpi") << tube << QSize(57, 49) << centre << Hue::NeutralGray;
        QTest::newRow("tube hole, cell at 192 dpi") << tube << QSize(114, 98) << centre << Hue::NeutralGray;
        QTest::newRow("tube hole, own size") << tube << QSize(101, 75) << centre << Hue::NeutralGray;
        QTest::newRow("tube hole, off by a tenth") << tube << QSize(57, 49) << QPointF(0.6, 0.55) << Hue::NeutralGray;
        QTest::newRow("tube ring, left of the hole") << tube << QSize(57, 49) << QPointF(0.2, 0.5) << Hue::Orange;
        QTest::newRow("tube ring, below the hole") << tube << QSize(57, 49) << QPointF(0.5, 0.75) << Hue::Orange;
        QTest::newRow("ball ground, top left corner") << ball << QSize(57, 49) << QPointF(0.02, 0.3) << Hue::NeutralGray;
        QTest::newRow("tube ground, top right corner") << tube << QSize(57, 49) << QPointF(0.98, 0.3) << Hue::NeutralGray;
    }

    void piecesShowTheirColourAtEachProbePoint()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        QFETCH(QPointF, probe);
        QFETCH(Hue, hue);
        const QImage image = render(path, size);
        const QPoint at(int(probe.x() * size.width()), int(probe.y() * size.height()));
        const QColor colour = image.pixelColor(at);
        QVERIFY2(hasHue(colour, hue), qPrintable(colour.name(QColor::HexArgb)));
    }

    void windowIconKeepsATransparentCornerAndAFlameAtSixteenPixels()
    {
        const QImage image = render(QStringLiteral(":/pictures/torch.svg"), QSize(16, 16));
        // An opaque square behind the torch would show as a box in task bars and menus.
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
        QCOMPARE(image.pixelColor(15, 15).alpha(), 0);
        int flame = 0;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 16; ++x)
                flame += hasHue(image.pixelColor(x, y), Hue::Orange) ? 1 : 0;
        QVERIFY2(flame >= 12, qPrintable(QString::number(flame)));
    }
};

QTEST_MAIN(TestPictures)
#include "tst_svgcolours.moc"
