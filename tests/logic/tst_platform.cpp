// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/platform.h"

#include <QtTest>

using namespace zv;

Q_DECLARE_METATYPE(zv::Platform)

// Which platform the game starts on, for each mix of display variables.
class TstPlatform : public QObject
{
    Q_OBJECT

private slots:
    void choosesFromTheDisplayVariables_data();
    void choosesFromTheDisplayVariables();
    void selectionMakesQtFollowTheChoice_data();
    void selectionMakesQtFollowTheChoice();
};

void TstPlatform::choosesFromTheDisplayVariables_data()
{
    QTest::addColumn<QString>("qtQpaPlatform");
    QTest::addColumn<QString>("waylandDisplay");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("displayOption"); // -display on the command line
    QTest::addColumn<Platform>("expected");

    QTest::newRow("X11 desktop") << "" << "" << ":0" << "" << Platform::X11;
    QTest::newRow("Wayland session with XWayland") << "" << "wayland-0" << ":0" << "" << Platform::X11;
    QTest::newRow("Wayland without XWayland") << "" << "wayland-0" << "" << "" << Platform::Wayland;
    QTest::newRow("no display at all") << "" << "" << "" << "" << Platform::NoDisplay;
    QTest::newRow("-display given in a Wayland session") << "" << "wayland-0" << "" << ":77" << Platform::X11;
    QTest::newRow("player picked Wayland") << "wayland" << "wayland-0" << ":0" << "" << Platform::AsChosen;
    QTest::newRow("player picked X11") << "xcb" << "wayland-0" << "" << "" << Platform::AsChosen;
    QTest::newRow("player picked a platform without a display") << "offscreen" << "" << "" << ""
                                                                << Platform::AsChosen;
}

void TstPlatform::choosesFromTheDisplayVariables()
{
    QFETCH(QString, qtQpaPlatform);
    QFETCH(QString, waylandDisplay);
    QFETCH(QString, display);
    QFETCH(QString, displayOption);
    QFETCH(Platform, expected);

    QCOMPARE(choosePlatform(DisplayEnvironment{qtQpaPlatform, waylandDisplay, display, displayOption}), expected);
}

void TstPlatform::selectionMakesQtFollowTheChoice_data()
{
    QTest::addColumn<QByteArray>("qtQpaPlatform");
    QTest::addColumn<QByteArray>("waylandDisplay");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("plugin");

    QTest::newRow("both: XWayland") << QByteArray() << QByteArray("wayland-1") << QByteArray(":5")
                                    << QByteArray("xcb");
    QTest::newRow("Wayland only") << QByteArray() << QByteArray("wayland-1") << QByteArray()
                                  << QByteArray("wayland");
    QTest::newRow("the player's choice is kept") << QByteArray("wayland") << QByteArray("wayland-1")
                                                 << QByteArray(":5") << QByteArray("wayland");
    // An empty plugin stands for a variable left unset, as qgetenv() gives an empty array for one.
    QTest::newRow("nothing set without a display") << QByteArray() << QByteArray() << QByteArray()
                                                   << QByteArray();
}

void TstPlatform::selectionMakesQtFollowTheChoice()
{
    QFETCH(QByteArray, qtQpaPlatform);
    QFETCH(QByteArray, waylandDisplay);
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, plugin);

    auto set = [](const char *name, const QByteArray &value) {
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, value);
    };
    set("QT_QPA_PLATFORM", qtQpaPlatform);
    set("WAYLAND_DISPLAY", waylandDisplay);
    set("DISPLAY", display);

    const Platform chosen = selectPlatform();

    QCOMPARE(chosen, choosePlatform(DisplayEnvironment{QString::fromLatin1(qtQpaPlatform),
                                                       QString::fromLatin1(waylandDisplay),
                                                       QString::fromLatin1(display), QString()}));
    QCOMPARE(qgetenv("QT_QPA_PLATFORM"), plugin);
}

// Without a GUI application no platform plugin is loaded, so the test itself needs no display.
QTEST_GUILESS_MAIN(TstPlatform)
#include "tst_platform.moc"
