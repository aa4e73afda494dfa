// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The faces the window is drawn in, on whatever fonts the machine has: the game's own controls
// ask for the design's face by name and get a proportional stand-in, and what takes the
// desktop's font (the menus, the boxes, How to Play, the status box) gets a sans-serif face,
// not a monospaced one, which would push the status texts past the box. Run in a root that
// holds only the package's dependencies, it tells whether those bring such faces.
#include "widgets/threed.h"
#include "fakes/windowfixture.h"

#include <QApplication>
#include <QFontInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>

using namespace zv;

class TestDesktopFont : public QObject
{
    Q_OBJECT

private slots:
    void controlsAreDrawnInProportionalFaces_data();
    void controlsAreDrawnInProportionalFaces();
};

void TestDesktopFont::controlsAreDrawnInProportionalFaces_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("the status box, in the desktop's font") << "txtMessage";
    QTest::newRow("the menu bar, in the desktop's font") << "menuBar";
    QTest::newRow("a panel, in the design's face") << "SSPanel5";
    QTest::newRow("a button, in the design's face") << "SSCommand1";
}

void TestDesktopFont::controlsAreDrawnInProportionalFaces()
{
    QFETCH(QString, control);
    test::WindowFixture f;
    QWidget *widget = control == QLatin1String("menuBar") ? static_cast<QWidget *>(f.form.menuBar())
                                                         : f.control(control.toLatin1().constData());
    QVERIFY(widget);
    const QFontInfo face(widget->font());
    QVERIFY2(!face.fixedPitch(), qPrintable(QStringLiteral("%1 is drawn in %2, a monospaced face")
                                                .arg(control, face.family())));
    // A proportional face draws an i narrower than an m.
    const QFontMetrics metrics(widget->font());
    QVERIFY2(metrics.horizontalAdvance(QLatin1Char('i')) < metrics.horizontalAdvance(QLatin1Char('m')),
             qPrintable(face.family()));
    qInfo("%s: %s", qPrintable(control), qPrintable(face.family()));
}

QTEST_MAIN(TestDesktopFont)
#include "tst_desktopfont.moc"
