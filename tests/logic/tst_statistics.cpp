// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The run's statistics per opponent: games played, won, lost and drawn, the longest run of wins
// and the fastest win, counted as the referee ends each game and as New Game gives one up.

#include "fakes/boards.h"
#include "fakes/gamefixture.h"
#include "referee/recordfile.h"

#include <QDir>
#include <QtTest>

using namespace zv;
using test::ScriptedRandom;

Q_DECLARE_METATYPE(zv::PlayMode)

namespace {

GameResult resultOf(QChar c)
{
    switch (c.toLatin1()) {
    case 'W':
        return GameResult::Won;
    case 'L':
        return GameResult::Lost;
    case 'D':
        return GameResult::Drawn;
    default:
        return GameResult::GivenUp;
    }
}

struct Fixture : test::GameFixture
{
    GameFlow &flow() { return game.flow(); }

    // New Game in this mode with the Ball picked; the Ball opens.
    void start(PlayMode mode)
    {
        flow().choosePlayMode(mode);
        flow().newGame();
        random.draws = {ScriptedRandom::forToss(1)};
        flow().choosePiece(Piece::Ball);
    }
    // The Ball's row 1, completed at the given time in ticks.
    void ballWins(PlayMode mode, std::int16_t ticks)
    {
        start(mode);
        if (mode == PlayMode::TwoPlayers) {
            for (int n : {1, 4, 2, 5})
                flow().cellClick(n);
        } else {
            test::placeFrom(board(), "BB.TT....");
        }
        state().ClockTicks = static_cast<std::int16_t>(ticks - 1); // the move's pass counts one
        flow().cellClick(3);
    }
    // The Tube's row 2: the computer completes it and the next pass finds it.
    void tubeWins(PlayMode mode)
    {
        start(mode);
        if (mode == PlayMode::TwoPlayers) {
            for (int n : {1, 4, 2, 5, 9, 6})
                flow().cellClick(n);
            return;
        }
        test::placeFrom(board(), "B..TT....");
        random.draws = {ScriptedRandom::forCell(6)};
        flow().cellClick(9);
        game.referee().tick();
    }
    void drawn(PlayMode mode)
    {
        start(mode);
        if (mode == PlayMode::TwoPlayers) {
            for (int n : {1, 2, 3, 5, 4, 6, 8, 7, 9})
                flow().cellClick(n);
            return;
        }
        test::placeFrom(board(), ".TBBTTTBB");
        flow().cellClick(1);
    }
    void givenUp(PlayMode mode)
    {
        start(mode);
        random.draws = {ScriptedRandom::forCell(5)};
        flow().cellClick(1);
        flow().newGame();
    }
};

} // namespace

class TestStatistics : public QObject
{
    Q_OBJECT
private slots:
    void runsAndFastestWin_data();
    void runsAndFastestWin();
    void scriptedEveningAcrossTheModes();
    void helpedWinsCountAndNothingIsWritten();
};

void TestStatistics::runsAndFastestWin_data()
{
    // Results in order (W won, L lost, D drawn, G given up) and the ticks of each game.
    QTest::addColumn<QString>("results");
    QTest::addColumn<QList<int>>("ticks");
    QTest::addColumn<int>("longestRun");
    QTest::addColumn<int>("fastest"); // -1: no win
    QTest::newRow("none") << "" << QList<int>{} << 0 << -1;
    QTest::newRow("one win") << "W" << QList<int>{9} << 1 << 9;
    QTest::newRow("losses only") << "LLD" << QList<int>{3, 4, 5} << 0 << -1;
    QTest::newRow("run ended by a loss") << "WWLW" << QList<int>{9, 8, 2, 7} << 2 << 7;
    QTest::newRow("longest run last") << "WDWWW" << QList<int>{5, 1, 6, 6, 6} << 3 << 5;
    QTest::newRow("a draw ends a run") << "WWDWW" << QList<int>{4, 4, 4, 4, 3} << 2 << 3;
    QTest::newRow("giving up ends a run") << "WWGWW" << QList<int>{4, 4, 0, 4, 4} << 2 << 4;
    QTest::newRow("the loss's time is no win") << "LW" << QList<int>{1, 12} << 1 << 12;
    QTest::newRow("equal fastest") << "WLW" << QList<int>{6, 6, 6} << 1 << 6;
}

void TestStatistics::runsAndFastestWin()
{
    QFETCH(QString, results);
    QFETCH(QList<int>, ticks);
    QFETCH(int, longestRun);
    QFETCH(int, fastest);
    Statistics statistics;
    int changes = 0;
    statistics.changed = [&] { ++changes; };
    for (int i = 0; i < results.size(); ++i)
        statistics.gameEnded(PlayMode::EasyComputer, resultOf(results.at(i)), static_cast<std::int16_t>(ticks.at(i)));
    const Statistics::Row &row = statistics.row(PlayMode::EasyComputer);
    QCOMPARE(row.played, results.size());
    QCOMPARE(row.won, int(results.count(u'W')));
    QCOMPARE(row.lost, int(results.count(u'L')));
    QCOMPARE(row.drawn, int(results.count(u'D')));
    QCOMPARE(row.longestRun, longestRun);
    QCOMPARE(row.fastestWin.has_value(), fastest >= 0);
    if (fastest >= 0)
        QCOMPARE(int(*row.fastestWin), fastest);
    QCOMPARE(changes, results.size());
    // The other opponents are untouched.
    for (PlayMode other : {PlayMode::Computer, PlayMode::UnbeatableComputer, PlayMode::TwoPlayers})
        QVERIFY(statistics.row(other) == Statistics::Row{});
}

void TestStatistics::scriptedEveningAcrossTheModes()
{
    Fixture f;
    f.game.Load();
    int changes = 0;
    f.game.statistics().changed = [&] { ++changes; };
    f.ballWins(PlayMode::Computer, 20);
    f.ballWins(PlayMode::Computer, 12);
    f.tubeWins(PlayMode::Computer);
    f.ballWins(PlayMode::Computer, 30);
    f.drawn(PlayMode::EasyComputer);
    f.givenUp(PlayMode::EasyComputer);
    f.ballWins(PlayMode::EasyComputer, 8);
    f.tubeWins(PlayMode::UnbeatableComputer);
    f.drawn(PlayMode::UnbeatableComputer);
    f.ballWins(PlayMode::TwoPlayers, 16);
    f.ballWins(PlayMode::TwoPlayers, 10);
    f.tubeWins(PlayMode::TwoPlayers);
    f.drawn(PlayMode::TwoPlayers);
    f.ballWins(PlayMode::TwoPlayers, 14);
    // A New Game before any piece is placed gives nothing up.
    f.start(PlayMode::Computer);
    f.flow().newGame();

    struct Expected
    {
        PlayMode mode;
        int played, won, lost, drawn, longestRun, fastest;
    };
    const Expected expected[] = {
        {PlayMode::Computer, 4, 3, 1, 0, 2, 12},
        {PlayMode::EasyComputer, 3, 1, 0, 1, 1, 8},
        {PlayMode::UnbeatableComputer, 2, 0, 1, 1, 0, -1},
        {PlayMode::TwoPlayers, 5, 3, 1, 1, 2, 10},
    };
    for (const Expected &e : expected) {
        const Statistics::Row &row = f.game.statistics().row(e.mode);
        const QByteArray what = "mode " + QByteArray::number(int(e.mode));
        QVERIFY2(row.played == e.played, what);
        QVERIFY2(row.won == e.won, what);
        QVERIFY2(row.lost == e.lost, what);
        QVERIFY2(row.drawn == e.drawn, what);
        QVERIFY2(row.longestRun == e.longestRun, what);
        QVERIFY2(row.fastestWin.value_or(-1) == e.fastest, what);
    }
    QCOMPARE(f.game.statistics().totalPlayed(), 14);
    QCOMPARE(changes, 14);
    // The wins against the default computer kept the record, the fastest of them; the counts
    // went nowhere.
    QCOMPARE(QDir::current().entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("record.dat")});
    QVERIFY(test::fileBytes().startsWith("3,"));
}

void TestStatistics::helpedWinsCountAndNothingIsWritten()
{
    Fixture f;
    f.game.Load();
    f.start(PlayMode::Computer);
    QVERIFY(f.flow().hint() != 0);
    test::placeFrom(f.board(), "BB.TT....");
    f.flow().cellClick(3);
    const Statistics::Row &row = f.game.statistics().row(PlayMode::Computer);
    QCOMPARE(row.won, 1);
    QCOMPARE(row.fastestWin.value_or(-1), 1);
    QVERIFY(f.dialogs.inputs.isEmpty());
    QVERIFY(QDir::current().entryList(QDir::Files | QDir::Hidden).isEmpty());
}

QTEST_GUILESS_MAIN(TestStatistics)
#include "tst_statistics.moc"
