/*
 * Checks which platform plugin is asked for on behalf of the tips. platformForTips() is tested as
 * a plain function from a DisplaySession to a plugin name, where an empty name means that nothing
 * is to be requested. choosePlatformForTips() then runs on the process environment, twice in a
 * row, once where it has to write xcb and once where it has to keep a value already set.
 */
#include "tips/platformchoice.h"

#include <QtTest>

using namespace zv;

// The platform the game runs on so that the tips can see the pointer everywhere.
class TstPlatformChoice : public QObject
{
    Q_OBJECT

private slots:
    void waylandWithXWaylandRunsOnX11UnlessUserChose_data();
    void waylandWithXWaylandRunsOnX11UnlessUserChose();
    void environmentIsChangedOnlyWhenTheChoiceSaysSo();
};

void TstPlatformChoice::waylandWithXWaylandRunsOnX11UnlessUserChose_data()
{
    QTest::addColumn<QByteArray>("chosen");
    QTest::addColumn<QByteArray>("waylandDisplay");
    QTest::addColumn<QByteArray>("sessionType");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("platform");

    QTest::newRow("wayland with xwayland") << QByteArray() << QByteArray("wayland-0")
                                           << QByteArray("wayland") << QByteArray(":0")
                                           << QByteArray("xcb");
    // With WAYLAND_DISPLAY empty the session type alone marks a Wayland session, and the capital W
    // shows that its case does not matter.
    QTest::newRow("wayland socket only in the session type")
        << QByteArray() << QByteArray() << QByteArray("Wayland") << QByteArray(":1")
        << QByteArray("xcb");
    QTest::newRow("wayland socket without session type")
        << QByteArray() << QByteArray("wayland-1") << QByteArray() << QByteArray(":0")
        << QByteArray("xcb");
    QTest::newRow("user chose wayland") << QByteArray("wayland") << QByteArray("wayland-0")
                                        << QByteArray("wayland") << QByteArray(":0")
                                        << QByteArray();
    QTest::newRow("user chose offscreen") << QByteArray("offscreen") << QByteArray("wayland-0")
                                          << QByteArray("wayland") << QByteArray(":0")
                                          << QByteArray();
    // Without DISPLAY there is no X server to connect to, so xcb must not be requested.
    QTest::newRow("wayland without xwayland") << QByteArray() << QByteArray("wayland-0")
                                              << QByteArray("wayland") << QByteArray()
                                              << QByteArray();
    QTest::newRow("plain x11 session") << QByteArray() << QByteArray() << QByteArray("x11")
                                       << QByteArray(":0") << QByteArray();
    QTest::newRow("nothing known") << QByteArray() << QByteArray() << QByteArray()
                                   << QByteArray() << QByteArray();
}

void TstPlatformChoice::waylandWithXWaylandRunsOnX11UnlessUserChose()
{
    QFETCH(QByteArray, chosen);
    QFETCH(QByteArray, waylandDisplay);
    QFETCH(QByteArray, sessionType);
    QFETCH(QByteArray, display);

    // QTEST looks up the expected value in the named column itself, so platform has no QFETCH
    // above.
    QTEST(platformForTips(DisplaySession{chosen, waylandDisplay, sessionType, display}),
          "platform");
}

void TstPlatformChoice::environmentIsChangedOnlyWhenTheChoiceSaysSo()
{
    qunsetenv("QT_QPA_PLATFORM");
    qputenv("WAYLAND_DISPLAY", "wayland-0");
    qputenv("XDG_SESSION_TYPE", "wayland");
    qputenv("DISPLAY", ":7");
    choosePlatformForTips();
    QCOMPARE(qgetenv("QT_QPA_PLATFORM"), QByteArray("xcb"));

    // The other three variables keep their values from the first half, so the player's setting is
    // the only difference between the two calls.
    qputenv("QT_QPA_PLATFORM", "wayland");
    choosePlatformForTips();
    QCOMPARE(qgetenv("QT_QPA_PLATFORM"), QByteArray("wayland"));
}

QTEST_GUILESS_MAIN(TstPlatformChoice)
#include "tst_platformchoice.moc"
