// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The board model's start-up state and what New Game makes of every game state.

#include "fakes/boards.h"
#include "fakes/gamefixture.h"

#include <QtTest>

using namespace zv;

namespace {

// Each value past Idle names a state that reach() gets to by going through Choosing first.
enum class From { Idle, Choosing, Playing, Finished, Drawn };

struct Fixture : test::GameFixture
{
    // Plays up to the asked state with scripted tosses and draws.
    void reach(From from)
    {
        // Steps build on one another: Load alone gives Idle, newGame() adds Choosing, and the last
        // three states also need a piece chosen.
        game.Load();
        if (from == From::Idle)
            return;
        game.flow().newGame();
        if (from == From::Choosing)
            return;
        // The toss has to be scripted before choosePiece(), which uses it; the user then holds
        // Ball and can click at once.
        random.draws = {test::ScriptedRandom::forToss(1)};
        game.flow().choosePiece(Piece::Ball);
        if (from == From::Playing) {
            // A lone Ball on 1 gives the computer no line to finish or block, so its reply is
            // random and this draw sends it to 9.
            random.draws = {test::ScriptedRandom::forCell(9)};
            game.flow().cellClick(1);
            return;
        }
        if (from == From::Finished) {
            // The user's third Ball on the top row wins inside the click.
            board().place(1, Piece::Ball);
            // Placing straight on the board bypasses the flow, so no reply comes in between. Tubes
            // on 5 and 9 make no line, since 1 on their diagonal is a Ball.
            board().place(5, Piece::Tube);
            board().place(2, Piece::Ball);
            board().place(9, Piece::Tube);
            game.flow().cellClick(3);
            // On failure QVERIFY returns from reach() only; the calling test runs on with the
            // failure already recorded.
            QVERIFY(!state().GameOn && state().UserWon);
            return;
        }
        test::placeFrom(board(), "BTBBTTTBB"); // full, and no line for either kind
        // Filling the board by hand announces nothing; this tick is what makes the referee declare
        // the draw.
        game.referee().tick();
        QVERIFY(state().GameDrawn);
    }
};

} // namespace

class TestNewGame : public QObject
{
    Q_OBJECT
private slots:
    void startUpStateIsIdleWithAnEmptyEnabledBoard();
    void newGameEntersChoosingFromEveryState_data();
    void newGameEntersChoosingFromEveryState();
    void newGameTwiceOnlyRestartsTheClock();
    void newGameAfterADrawStartsTheTimerAgain();
    void cellClicksBeforeThePieceChoiceChangeNothing();
    void countersStopAtTheirLimit();
    void aCopyOfTheBoardNeverTellsTheWindow();
};

void TestNewGame::startUpStateIsIdleWithAnEmptyEnabledBoard()
{
    Fixture f;
    f.game.Load();
    const GameState &s = f.state();
    QVERIFY(!s.LineMade && !s.UserWon && !s.GameDrawn && !s.GameOn && !s.MovesAllowed && !s.SkipCpuReply);
    QCOMPARE(s.ClockTicks, 0);
    QCOMPARE(s.UserScore, 0);
    QCOMPARE(s.CpuScore, 0);
    QCOMPARE(s.UserPiece, Piece::None);
    QCOMPARE(s.CpuPiece, Piece::None);
    // Cells count from 1 to CellCount, while lines are reached by an index from 0 through
    // lineAt().
    for (int n = 1; n <= CellCount; ++n) {
        QCOMPARE(f.board().cell(n), CellContent::Blank);
        QVERIFY(f.board().cellEnabled(n));
    }
    for (int i = 0; i < LineCount; ++i)
        QVERIFY(!f.board().markerVisible(lineAt(i)));
    QVERIFY(!f.board().chooserVisible());
    QVERIFY(f.board().timerRunning());
    QVERIFY(f.board().statusText().isEmpty());
    QCOMPARE(f.board().userCaption(), QStringLiteral("0"));
    QCOMPARE(f.board().pcCaption(), QStringLiteral("0"));

    // Nothing can be played before New Game.
    f.game.flow().cellClick(5);
    QCOMPARE(f.board().cell(5), CellContent::Blank);
}

void TestNewGame::newGameEntersChoosingFromEveryState_data()
{
    QTest::addColumn<From>("from");
    QTest::newRow("idle") << From::Idle;
    QTest::newRow("choosing") << From::Choosing;
    QTest::newRow("playing") << From::Playing;
    QTest::newRow("finished") << From::Finished;
    QTest::newRow("drawn") << From::Drawn;
}

void TestNewGame::newGameEntersChoosingFromEveryState()
{
    QFETCH(From, from);
    Fixture f;
    f.reach(from);
    // A nonzero clock makes the reset visible even from Idle, where it would be 0 anyway.
    f.state().ClockTicks = 17;
    // Taken by value: the reference `s` below follows the live state, so only a copy keeps what
    // held before New Game.
    const GameState before = f.state();

    f.game.flow().newGame();

    const GameState &s = f.state();
    QVERIFY(s.GameOn);
    QVERIFY(!s.MovesAllowed);
    QVERIFY(!s.LineMade);
    QVERIFY(!s.UserWon);
    QVERIFY(!s.GameDrawn);
    QCOMPARE(s.ClockTicks, 0);
    // Left alone: the pieces of the last game, the skip flag and both scores.
    QCOMPARE(s.SkipCpuReply, before.SkipCpuReply);
    QCOMPARE(s.UserPiece, before.UserPiece);
    QCOMPARE(s.CpuPiece, before.CpuPiece);
    QCOMPARE(s.UserScore, before.UserScore);
    QCOMPARE(s.CpuScore, before.CpuScore);
    for (int n = 1; n <= CellCount; ++n) {
        QCOMPARE(f.board().cell(n), CellContent::Blank);
        QVERIFY(f.board().cellEnabled(n));
    }
    for (int i = 0; i < LineCount; ++i)
        QVERIFY(!f.board().markerVisible(lineAt(i)));
    QVERIFY(f.board().chooserVisible());
    // This matters most for the drawn row, where the timer had stopped.
    QVERIFY(f.board().timerRunning());
    QCOMPARE(f.board().statusText(), QStringLiteral("Pick the PIECE you want to use in this game"));
}

void TestNewGame::newGameTwiceOnlyRestartsTheClock()
{
    Fixture f;
    f.reach(From::Choosing);
    // The clock already runs while the piece is being chosen, so two ticks give 2.
    f.game.referee().tick();
    f.game.referee().tick();
    QCOMPARE(f.state().ClockTicks, 2);
    f.game.flow().newGame();
    QCOMPARE(f.state().ClockTicks, 0);
    QVERIFY(f.state().GameOn);
    QVERIFY(f.board().chooserVisible());
}

void TestNewGame::newGameAfterADrawStartsTheTimerAgain()
{
    Fixture f;
    f.reach(From::Drawn);
    QVERIFY(f.state().GameDrawn);
    QVERIFY(!f.board().timerRunning());
    f.game.flow().newGame();
    QVERIFY(f.board().timerRunning());
    // Ticking by hand avoids waiting for the timer; a count from 0 to 1 shows the referee treats
    // the game as running again.
    f.game.referee().tick();
    QCOMPARE(f.state().ClockTicks, 1);
}

void TestNewGame::cellClicksBeforeThePieceChoiceChangeNothing()
{
    Fixture f;
    f.reach(From::Choosing);
    // GameOn is already true here, but MovesAllowed is still false. Checking in a second loop,
    // after all the clicks, also catches a computer reply landing on another cell.
    for (int n = 1; n <= CellCount; ++n)
        f.game.flow().cellClick(n);
    for (int n = 1; n <= CellCount; ++n)
        QCOMPARE(f.board().cell(n), CellContent::Blank);
    QCOMPARE(f.state().ClockTicks, 0);
}

void TestNewGame::countersStopAtTheirLimit()
{
    Fixture f;
    f.reach(From::Choosing);
    // Starting one below the limit, the first tick reaches it and the second must leave it there.
    f.state().ClockTicks = CounterLimit - 1;
    f.game.referee().tick();
    QCOMPARE(f.state().ClockTicks, CounterLimit);
    f.game.referee().tick();
    QCOMPARE(f.state().ClockTicks, CounterLimit);

    std::int16_t score = CounterLimit;
    saturatingIncrement(score);
    QCOMPARE(score, CounterLimit);
}

void TestNewGame::aCopyOfTheBoardNeverTellsTheWindow()
{
    // Declared before the board, so it outlives the board that holds its address.
    struct CountingObserver : BoardObserver
    {
        int changes = 0;
        void boardChanged(BoardChange, int) override { ++changes; }
    } window;
    Board board;
    board.setObserver(&window);
    board.place(1, Piece::Ball);
    // The baseline must be above zero: with an observer that was never called, the equality below
    // would pass without proving anything.
    const int seen = window.changes;
    QVERIFY(seen > 0);

    Board copy(board);
    copy.place(2, Piece::Tube);
    copy.setStatusText(QStringLiteral("tried on the copy"));

    // The copy took over the Ball on 1 but not the observer, so its own two changes leave the
    // count alone.
    QCOMPARE(window.changes, seen);
    QCOMPARE(copy.cell(1), CellContent::Ball);
    QCOMPARE(board.cell(2), CellContent::Blank);
    QCOMPARE(board.statusText(), QString());
}

QTEST_GUILESS_MAIN(TestNewGame)
#include "tst_newgame.moc"
