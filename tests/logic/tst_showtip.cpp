// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fakes/scriptedwindows.h"
#include "tips/tiptext.h"

#include <QtTest>

using namespace zv;
using namespace zv::test;

namespace {

constexpr WindowHandle MainForm = 0x100;
constexpr WindowHandle NewButton = 0x101;

// A main window with one control whose tag the test chooses, and a 1024 x 768 pixel screen
// at 15 twips per pixel.
struct Desk
{
    // Both fakes hold a pointer to this list, so it is declared before them and destroyed after
    // them.
    QStringList log;
    ScriptedWindowSystem windows{&log};
    ScriptedTipWindow tip{&log};
    const ControlRef control{FormRef{MainForm}, 0};

    // The tag New gives the caption New Game. Passing std::nullopt stands for a tag that cannot be
    // read, which is not the same as an empty one.
    explicit Desk(std::optional<QString> tag = QStringLiteral("New"))
    {
        windows.tipWindow = &tip;
        windows.loadedForms.push_back({MainForm, {ScriptedControl{NewButton, std::move(tag), false}}});
    }
    // Gives the same width whatever the text, so a test picks the wrapping case by number alone.
    void textWidth(float oneLine)
    {
        tip.measure = [oneLine](const QString &) { return oneLine; };
    }
};

} // namespace

// ShowTip's measuring, wrapping and placing, in twips from a pointer in pixels.
class TstShowTip : public QObject
{
    Q_OBJECT

private slots:
    void tipIsWrappedAndPlacedBesideThePointer_data();
    void tipIsWrappedAndPlacedBesideThePointer();
    void stepsRunInOrderHidingFirstAndShowingWithoutActivationLast_data();
    void stepsRunInOrderHidingFirstAndShowingWithoutActivationLast();
    void noTextLeavesTheTipHiddenAndReturnsFalse_data();
    void noTextLeavesTheTipHiddenAndReturnsFalse();
    void wrapOfALongTipDoesNotCarryOverToAShortOne();
};

// The window is 6 pixels wider and 4 pixels higher than its label, so at 15 twips per pixel a 600
// by 195 label needs 690 by 255. A wrapped label is 390 high in these rows, twice the single line.
void TstShowTip::tipIsWrappedAndPlacedBesideThePointer_data()
{
    QTest::addColumn<float>("oneLine");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<float>("tx");
    QTest::addColumn<float>("ty");
    QTest::addColumn<float>("screenWidth");
    QTest::addColumn<float>("screenHeight");
    QTest::addColumn<bool>("wrapped");
    QTest::addColumn<float>("labelWidth");
    QTest::addColumn<float>("labelHeight");
    QTest::addColumn<float>("left");
    QTest::addColumn<float>("top");
    QTest::addColumn<float>("width");
    QTest::addColumn<float>("height");

    // Away from the edges: left = (100 - 2) * 15, top = (100 + 18) * 15.
    QTest::newRow("short text on one line")
        << 600.f << 100 << 100 << 15.f << 15.f << 15360.f << 11520.f
        << false << 600.f << 195.f << 1470.f << 1770.f << 690.f << 255.f;
    QTest::newRow("exactly one inch stays on one line")
        << 1440.f << 100 << 100 << 15.f << 15.f << 15360.f << 11520.f
        << false << 1440.f << 195.f << 1470.f << 1770.f << 1530.f << 255.f;
    // Up to 1440 twips the text stays on one line, up to 2880 it wraps at 1440, and beyond that at
    // 2880. Both limits belong to the smaller case.
    QTest::newRow("one twip over one inch wraps at one inch")
        << 1441.f << 100 << 100 << 15.f << 15.f << 15360.f << 11520.f
        << true << 1440.f << 390.f << 1470.f << 1770.f << 1530.f << 450.f;
    QTest::newRow("exactly two inches wraps at one inch")
        << 2880.f << 100 << 100 << 15.f << 15.f << 15360.f << 11520.f
        << true << 1440.f << 390.f << 1470.f << 1770.f << 1530.f << 450.f;
    QTest::newRow("one twip over two inches wraps at two inches")
        << 2881.f << 100 << 100 << 15.f << 15.f << 15360.f << 11520.f
        << true << 2880.f << 390.f << 1470.f << 1770.f << 2970.f << 450.f;

    // Right edge: (924 - 2) * 15 + 1530 is exactly the screen width.
    QTest::newRow("right edge exactly on the screen edge stays")
        << 1440.f << 924 << 100 << 15.f << 15.f << 15360.f << 11520.f
        << false << 1440.f << 195.f << 13830.f << 1770.f << 1530.f << 255.f;
    // (925 - 2) * 15 + 1530 = 15375 is past 15360, so the tip goes to the other side: (925 - 4) *
    // 15 - 1530 = 12285.
    QTest::newRow("right edge one pixel over flips left of the pointer")
        << 1440.f << 925 << 100 << 15.f << 15.f << 15360.f << 11520.f
        << false << 1440.f << 195.f << 12285.f << 1770.f << 1530.f << 255.f;
    QTest::newRow("right edge one twip over flips left of the pointer")
        << 1440.f << 924 << 100 << 15.f << 15.f << 15359.f << 11520.f
        << false << 1440.f << 195.f << 12270.f << 1770.f << 1530.f << 255.f;

    // Bottom edge: (733 + 18) * 15 + 255 is exactly the screen height.
    QTest::newRow("bottom edge exactly on the screen edge stays")
        << 1440.f << 100 << 733 << 15.f << 15.f << 15360.f << 11520.f
        << false << 1440.f << 195.f << 1470.f << 11265.f << 1530.f << 255.f;
    // (734 + 18) * 15 + 255 = 11535 is past 11520, so the tip ends at the pointer's row instead:
    // 734 * 15 - 255 = 10755.
    QTest::newRow("bottom edge one pixel over flips onto the pointer's row")
        << 1440.f << 100 << 734 << 15.f << 15.f << 15360.f << 11520.f
        << false << 1440.f << 195.f << 1470.f << 10755.f << 1530.f << 255.f;
    QTest::newRow("bottom edge one twip over flips onto the pointer's row")
        << 1440.f << 100 << 733 << 15.f << 15.f << 15360.f << 11519.f
        << false << 1440.f << 195.f << 1470.f << 10740.f << 1530.f << 255.f;

    QTest::newRow("bottom-right corner flips both ways")
        << 1440.f << 925 << 734 << 15.f << 15.f << 15360.f << 11520.f
        << false << 1440.f << 195.f << 12285.f << 10755.f << 1530.f << 255.f;
    // The flips subtract the final size, 2970 by 450: 921 * 15 - 2970 = 10845 and 734 * 15 - 450 =
    // 10560.
    QTest::newRow("wrapped tip in the corner flips by its wrapped size")
        << 2881.f << 925 << 734 << 15.f << 15.f << 15360.f << 11520.f
        << true << 2880.f << 390.f << 10845.f << 10560.f << 2970.f << 450.f;
    // Negative results are kept as they are: (0 - 2) * 15 = -30 and (-30 + 18) * 15 = -180.
    QTest::newRow("left and top edges are not looked at")
        << 1440.f << 0 << -30 << 15.f << 15.f << 15360.f << 11520.f
        << false << 1440.f << 195.f << -30.f << -180.f << 1530.f << 255.f;
    // Only the vertical values follow the factor 20: the top is 118 * 20 = 2360 and the height 195
    // + 4 * 20 = 275.
    QTest::newRow("factors across and down are kept apart")
        << 1440.f << 100 << 100 << 15.f << 20.f << 15360.f << 11520.f
        << false << 1440.f << 195.f << 1470.f << 2360.f << 1530.f << 275.f;
    QTest::newRow("flips use the factor of their own direction")
        << 1440.f << 925 << 560 << 15.f << 20.f << 15360.f << 11520.f
        << false << 1440.f << 195.f << 12285.f << 10925.f << 1530.f << 275.f;
}

void TstShowTip::tipIsWrappedAndPlacedBesideThePointer()
{
    QFETCH(float, oneLine);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(float, tx);
    QFETCH(float, ty);
    QFETCH(float, screenWidth);
    QFETCH(float, screenHeight);

    Desk desk;
    desk.textWidth(oneLine);
    desk.windows.metrics = ScreenMetrics{screenWidth, screenHeight, tx, ty};

    QVERIFY(ShowTip(desk.windows, desk.tip, desk.control, x, y));

    // QTEST takes the expected value from the named column. Qt compares floats with a tolerance of
    // about one part in 100000, so an error of one twip still fails at these sizes.
    QTEST(desk.tip.wordWrap, "wrapped");
    QTEST(desk.tip.labelW, "labelWidth");
    QTEST(desk.tip.labelH, "labelHeight");
    QTEST(desk.tip.left, "left");
    QTEST(desk.tip.top, "top");
    QTEST(desk.tip.width, "width");
    QTEST(desk.tip.height, "height");
    QVERIFY(desk.tip.visible);
    QCOMPARE(desk.tip.caption, QStringLiteral("New Game"));
}

void TstShowTip::stepsRunInOrderHidingFirstAndShowingWithoutActivationLast_data()
{
    QTest::addColumn<float>("oneLine");
    QTest::addColumn<QStringList>("steps");

    // The wrap goes off before the caption is set, in the wrapped rows too, where it is turned on
    // again only after the text proves too wide.
    QTest::newRow("one line") << 900.f
                              << QStringList{"hide", "wrap off", "caption New Game", "move",
                                             "front", "ShowWindow 4"};
    QTest::newRow("wrapped at one inch")
        << 2000.f
        << QStringList{"hide", "wrap off", "caption New Game", "wrap on", "width 1440", "move",
                       "front", "ShowWindow 4"};
    QTest::newRow("wrapped at two inches")
        << 3000.f
        << QStringList{"hide", "wrap off", "caption New Game", "wrap on", "width 2880", "move",
                       "front", "ShowWindow 4"};
}

void TstShowTip::stepsRunInOrderHidingFirstAndShowingWithoutActivationLast()
{
    QFETCH(float, oneLine);
    QFETCH(QStringList, steps);

    Desk desk;
    desk.textWidth(oneLine);
    // Set directly, this adds nothing to the log, so the first entry must come from ShowTip hiding
    // the old tip.
    desk.tip.visible = true;

    QVERIFY(ShowTip(desk.windows, desk.tip, desk.control, 50, 60));
    QCOMPARE(desk.log, steps);
    QCOMPARE(desk.windows.shows.size(), std::size_t{1});
    QCOMPARE(desk.windows.shows.front().first, desk.tip.hWnd);
    // This is the 4 in the logged step. It shows the window without activating it, so the game's
    // window stays the active one.
    QCOMPARE(desk.windows.shows.front().second, SW_SHOWNOACTIVATE);
}

void TstShowTip::noTextLeavesTheTipHiddenAndReturnsFalse_data()
{
    QTest::addColumn<std::optional<QString>>("tag");

    QTest::newRow("empty tag") << std::optional<QString>(QString());
    QTest::newRow("tag not in the table") << std::optional<QString>(QStringLiteral("Ball"));
    // The key is Quit, and the lookup minds the case.
    QTest::newRow("key in the wrong case") << std::optional<QString>(QStringLiteral("quit"));
    QTest::newRow("tag cannot be read") << std::optional<QString>();
}

void TstShowTip::noTextLeavesTheTipHiddenAndReturnsFalse()
{
    QFETCH(std::optional<QString>, tag);

    Desk desk(tag);
    // A tip from the control before is still up: it must go.
    desk.tip.visible = true;

    QVERIFY(!ShowTip(desk.windows, desk.tip, desk.control, 50, 60));
    QVERIFY(!desk.tip.visible);
    // A lone hide shows that wrap, caption and position are left untouched when there is no text.
    QCOMPARE(desk.log, QStringList{"hide"});
    QVERIFY(desk.windows.shows.empty());
}

void TstShowTip::wrapOfALongTipDoesNotCarryOverToAShortOne()
{
    Desk desk;
    desk.textWidth(3000.f);
    QVERIFY(ShowTip(desk.windows, desk.tip, desk.control, 100, 100));
    QVERIFY(desk.tip.wordWrap);

    // The same tip object still has the wrap and size of the first call. The second must give 700
    // + 90 = 790 by 255, not 2970 by 450.
    desk.textWidth(700.f);
    QVERIFY(ShowTip(desk.windows, desk.tip, desk.control, 100, 100));
    QVERIFY(!desk.tip.wordWrap);
    QCOMPARE(desk.tip.labelW, 700.f);
    QCOMPARE(desk.tip.width, 790.f);
    QCOMPARE(desk.tip.height, 255.f);
}

QTEST_GUILESS_MAIN(TstShowTip)
#include "tst_showtip.moc"
