// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The referee pass: the line scan and its announcements, draws, outcomes and the clock.

#include "fakes/boards.h"
#include "fakes/gamefixture.h"

#include <QtTest>

using namespace zv;

namespace {

// The constructor's lambda holds this, so a Fixture must stay where it was built: a copied one
// would still append to the old object's list.
struct Fixture : test::GameFixture
{
    QList<Currency> recordTimes; // each time the record check was given

    Fixture()
    {
        game.referee().setRecordCheck([this](Currency gameTime) { recordTimes.append(gameTime); });
    }

    // A game in play with the given pieces and board, the clock at the given ticks.
    void play(Piece user, const QString &cells, std::int16_t ticks = 0)
    {
        startPlaying(user);
        // The nine characters stand for cells 1 to 9: B a Ball, T a Tube, a dot an empty cell. The
        // latin1 bytes are a temporary, so the pointer is good for this one call only.
        test::placeFrom(board(), cells.toLatin1().constData());
        state().ClockTicks = ticks;
    }

    // Letters of the markers visible now, in lineAt order and not in the order they appeared.
    QString markers() const
    {
        QString shown;
        for (int i = 0; i < LineCount; ++i) {
            if (game.board().markerVisible(lineAt(i)))
                shown += QLatin1Char(lineLetter(lineAt(i)));
        }
        return shown;
    }
};

} // namespace

class TestReferee : public QObject
{
    Q_OBJECT
private slots:
    void scanAnnouncesLinesInTableOrder_data();
    void scanAnnouncesLinesInTableOrder();
    void fullBoardWithoutALineIsADraw();
    void timeTextIsShortestDecimalWithLeadingBlank_data();
    void timeTextIsShortestDecimalWithLeadingBlank();
    void markerShowsAndGameGoesOnlyAfterTheBoxIsClosed();
    void passAskedForWhileABoxIsOpenIsDropped();
    void finishedGameHoldsTheClockAtZeroAndRefreshesScores();
    void recordCheckGetsTheAnnouncedTime();
};

// A row gives the board before the pass and what the pass should leave behind. A, B and C are the
// rows from the top, D, E and F the columns from the left, G is 1-5-9 and H is 3-5-7.
void TestReferee::scanAnnouncesLinesInTableOrder_data()
{
    QTest::addColumn<Piece>("user");
    QTest::addColumn<QString>("cells");
    QTest::addColumn<QString>("markers");      // in the order they were shown
    QTest::addColumn<QStringList>("boxes");    // texts, in order
    QTest::addColumn<int>("userScore");
    QTest::addColumn<int>("cpuScore");
    QTest::addColumn<bool>("skipCpuReply");

    const QString won = QStringLiteral("You won in  12.5 seconds ");
    const QString lost = QStringLiteral("You lost");
    //                                        123456789
    QTest::newRow("nothing") << Piece::Ball << "BT.T.B..." << "" << QStringList{} << 0 << 0 << false;
    // Two finished lines give two markers and two boxes but one point: the score counts games, not
    // lines.
    QTest::newRow("E and B through cell 5")
        << Piece::Ball << "TBTBBBTBT" << "EB" << QStringList{won, won} << 1 << 0 << true;
    QTest::newRow("A and F through cell 3")
        << Piece::Ball << "BBBT.BT.B" << "AF" << QStringList{won, won} << 1 << 0 << true;
    // The Balls complete A, D, G and H. Of the three lines through cell 1 only A is announced; H
    // does not touch cell 1 and is still found. Cells 3 and 5 have no such limit, as the two rows
    // above show.
    QTest::newRow("A D G through cell 1: only A")
        << Piece::Ball << "BBBBB.BTB" << "AH" << QStringList{won, won} << 1 << 0 << true;
    QTest::newRow("D and G through cell 1: only D")
        << Piece::Ball << "BT.BB.BTB" << "D" << QStringList{won} << 1 << 0 << true;
    QTest::newRow("computer's line is a loss")
        << Piece::Ball << "TBB.T...T" << "G" << QStringList{lost} << 0 << 1 << false;
    // The computer's Ball line is found first, then the user's Tube line: a user win.
    QTest::newRow("both kinds: Ball lines first, user wins")
        << Piece::Tube << "TTT..BBBB" << "CA" << QStringList{lost, won} << 1 << 0 << true;
    // The board is full here, so the row fails if a draw is declared before the lines are looked
    // at.
    QTest::newRow("ninth piece completing a line wins")
        << Piece::Ball << "BBBTTBBTT" << "A" << QStringList{won} << 1 << 0 << true;
}

void TestReferee::scanAnnouncesLinesInTableOrder()
{
    QFETCH(Piece, user);
    QFETCH(QString, cells);
    QFETCH(QString, markers);
    QFETCH(QStringList, boxes);
    QFETCH(int, userScore);
    QFETCH(int, cpuScore);
    QFETCH(bool, skipCpuReply);

    Fixture f;
    // One tick is a quarter of a second. The pass counts from 49 to 50 before it announces, hence
    // 12.5 seconds and not 12.25.
    f.play(user, cells, 49);
    QString shownOrder;
    // Runs while a box is up. A letter not seen before belongs to a marker shown since the last
    // box, so the string grows in order of showing: E at the first box, B added at the second,
    // gives EB.
    f.dialogs.whileBoxOpen = [&](const test::ShownBox &) {
        for (const QChar letter : f.markers()) {
            if (!shownOrder.contains(letter))
                shownOrder += letter;
        }
    };
    f.game.referee().tick();

    QStringList texts;
    for (const test::ShownBox &box : f.dialogs.boxes) {
        texts << box.text;
        QCOMPARE(box.title, QStringLiteral("We have a winner"));
        QCOMPARE(box.style, int(box.text == QStringLiteral("You lost") ? StyleStop : StyleExclamation));
    }
    QCOMPARE(texts, boxes);
    QCOMPARE(shownOrder, markers);
    // shownOrder only covers moments with a box open; the count also catches a marker shown after
    // the last box or hidden again.
    QCOMPARE(f.markers().size(), markers.size());
    QCOMPARE(int(f.state().UserScore), userScore);
    QCOMPARE(int(f.state().CpuScore), cpuScore);
    QCOMPARE(f.state().SkipCpuReply, skipCpuReply);
    QCOMPARE(f.state().ClockTicks, 50);
    const bool finished = !boxes.isEmpty();
    QCOMPARE(f.state().GameOn, !finished);
    QCOMPARE(f.state().MovesAllowed, !finished);
    QCOMPARE(f.state().LineMade, finished);
    QVERIFY(!f.state().GameDrawn);
    QVERIFY(f.board().timerRunning());
    // The record check comes once for a user win, even with two boxes, and not at all for a loss.
    QCOMPARE(f.recordTimes.size(), userScore);
    QCOMPARE(f.board().statusText() == QStringLiteral("Nobody won this game, you are playing good"), false);
}

void TestReferee::fullBoardWithoutALineIsADraw()
{
    Fixture f;
    // No line of this full board holds three alike: the columns read BBT, TTB and BTB, the
    // diagonals BTB and BTT.
    f.play(Piece::Ball, QStringLiteral("BTBBTTTBB"));
    f.game.referee().tick();
    QVERIFY(f.dialogs.boxes.isEmpty());
    QCOMPARE(f.board().statusText(), QStringLiteral("Nobody won this game, you are playing good"));
    QVERIFY(f.state().GameDrawn);
    QVERIFY(!f.state().GameOn);
    QVERIFY(!f.state().MovesAllowed);
    // A draw stops the timer, while a won or lost game leaves it running.
    QVERIFY(!f.board().timerRunning());
    QCOMPARE(f.state().UserScore, 0);
    QCOMPARE(f.state().CpuScore, 0);
    QVERIFY(!f.state().SkipCpuReply);
}

void TestReferee::timeTextIsShortestDecimalWithLeadingBlank_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QString>("text");
    QTest::newRow("quarter") << 1 << " 0.25";
    QTest::newRow("whole") << 48 << " 12";
    QTest::newRow("and a quarter") << 49 << " 12.25";
    QTest::newRow("and a half") << 50 << " 12.5";
    QTest::newRow("three quarters") << 51 << " 12.75";
    QTest::newRow("limit") << 32767 << " 8191.75";
}

void TestReferee::timeTextIsShortestDecimalWithLeadingBlank()
{
    QFETCH(int, ticks);
    QFETCH(QString, text);
    QCOMPARE(Referee::timeText(static_cast<std::int16_t>(ticks)), text);
}

void TestReferee::markerShowsAndGameGoesOnlyAfterTheBoxIsClosed()
{
    Fixture f;
    f.play(Piece::Ball, QStringLiteral("BBB.TT..."));
    bool markerShown = false;
    bool gameOnWhileOpen = false;
    // Sampled inside the box, because once tick() has returned the game is already over and the
    // order can no longer be seen.
    f.dialogs.whileBoxOpen = [&](const test::ShownBox &) {
        markerShown = f.game.board().markerVisible(Line::A);
        gameOnWhileOpen = f.state().GameOn;
    };
    f.game.referee().tick();
    QVERIFY(markerShown);
    QVERIFY(gameOnWhileOpen);
    QVERIFY(!f.state().GameOn);
}

void TestReferee::passAskedForWhileABoxIsOpenIsDropped()
{
    Fixture f;
    f.play(Piece::Ball, QStringLiteral("BBB.TT..."), 10);
    int nested = 0;
    // The outer tick() is still waiting on its box when this runs. Passes that were not dropped
    // would count the clock on past 11 and could score the win again.
    f.dialogs.whileBoxOpen = [&](const test::ShownBox &) {
        // What the timer does inside the box's event loop.
        for (int i = 0; i < 5; ++i) {
            f.game.referee().tick();
            ++nested;
        }
    };
    f.game.referee().tick();
    QCOMPARE(nested, 5);
    QCOMPARE(f.dialogs.boxes.size(), 1);
    QCOMPARE(f.state().UserScore, 1);
    QCOMPARE(f.state().ClockTicks, 11);
    QCOMPARE(f.recordTimes.size(), 1);
}

void TestReferee::finishedGameHoldsTheClockAtZeroAndRefreshesScores()
{
    Fixture f;
    f.play(Piece::Ball, QStringLiteral("BBB.TT..."), 10);
    f.game.referee().tick();
    // The pass that counted the win showed the score from before it.
    QCOMPARE(f.board().userCaption(), QStringLiteral("0"));
    // The second pass finds the game finished: it writes the new score, puts the clock back from
    // 11 to 0 and opens no second box, though the line is still on the board.
    f.game.referee().tick();
    QCOMPARE(f.board().userCaption(), QStringLiteral("1"));
    QCOMPARE(f.board().pcCaption(), QStringLiteral("0"));
    QCOMPARE(f.state().ClockTicks, 0);
    QVERIFY(f.board().timerRunning());
    QCOMPARE(f.dialogs.boxes.size(), 1);
}

void TestReferee::recordCheckGetsTheAnnouncedTime()
{
    Fixture f;
    f.play(Piece::Tube, QStringLiteral("TTT.BB..."), 50);
    f.game.referee().tick();
    QCOMPARE(f.recordTimes.size(), 1);
    // Currency counts in ten-thousandths, so 12.75 is 127500 units.
    QCOMPARE(f.recordTimes.first(), Currency::fromUnits(127500)); // 51 ticks: 12.75 s
    QCOMPARE(f.dialogs.boxes.first().text, QStringLiteral("You won in  12.75 seconds "));
}

QTEST_GUILESS_MAIN(TestReferee)
#include "tst_referee.moc"
