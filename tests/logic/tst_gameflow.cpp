// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The piece choice with its coin toss, the user's move and whole games through the rules.

#include "fakes/boards.h"
#include "fakes/gamefixture.h"

#include <QtTest>

using namespace zv;
using test::ScriptedRandom;

namespace {

struct Fixture : test::GameFixture
{
    void start()
    {
        game.Load();
        game.flow().newGame();
    }

    int filled() const
    {
        int count = 0;
        // Cells are numbered from 1, so CellCount itself is included and 0 is not a cell.
        for (int n = 1; n <= CellCount; ++n)
            count += game.board().isEmpty(n) ? 0 : 1;
        return count;
    }
};

} // namespace

// Qt Test runs the private slots as tests and takes the rows for a slot from the one with the same
// name plus _data. The test slots build their own Fixture, so scores, records and scripted draws
// do not carry over from one test or row to the next.
class TestGameFlow : public QObject
{
    Q_OBJECT
private slots:
    void choiceAssignsPiecesAndHidesTheChooser_data();
    void choiceAssignsPiecesAndHidesTheChooser();
    void choiceReseedsFromTheTimeOfDayEveryTime();
    void computerOpensInTheDrawnCellAndDisablesIt_data();
    void computerOpensInTheDrawnCellAndDisablesIt();
    void userWinEndsTheMoveWithoutAReply();
    void computerLineIsAnnouncedByTheNextTimerPass();
    void drawStopsTheTimerAndPlacesNothingMore();
    void clicksAreRefusedBeforeTheChoiceAndAfterTheEnd();
    void takenCellIgnoresClicks();
    void clockCountsFromNewGamePlusOneTickPerMove();
    void moveAfterTheComputersUnannouncedLineGetsNoReply();
};

void TestGameFlow::choiceAssignsPiecesAndHidesTheChooser_data()
{
    QTest::addColumn<Piece>("chosen");
    QTest::addColumn<Piece>("cpu");
    QTest::newRow("ball") << Piece::Ball << Piece::Tube;
    QTest::newRow("tube") << Piece::Tube << Piece::Ball;
}

void TestGameFlow::choiceAssignsPiecesAndHidesTheChooser()
{
    QFETCH(Piece, chosen);
    QFETCH(Piece, cpu);
    Fixture f;
    f.start();
    // A toss of 1 goes to the user and 2 to the computer. With 1 the board must still be empty
    // after the choice, since the computer waits for the first click.
    f.random.draws = {ScriptedRandom::forToss(1)};
    f.game.flow().choosePiece(chosen);
    QCOMPARE(f.state().UserPiece, chosen);
    QCOMPARE(f.state().CpuPiece, cpu);
    QVERIFY(f.state().MovesAllowed);
    QVERIFY(f.state().GameOn);
    QVERIFY(!f.board().chooserVisible());
    QCOMPARE(f.board().statusText(),
             QStringLiteral("You won the coin toss. Ok start the game. Click in the spot you wish."));
    QCOMPARE(f.filled(), 0);
}

void TestGameFlow::choiceReseedsFromTheTimeOfDayEveryTime()
{
    Fixture f;
    // 3723.75 is exact in a float, so widening it to double loses nothing and the seeds can be
    // compared for equality.
    f.clock.seconds = 3723.75f;
    f.start();
    f.random.draws = {ScriptedRandom::forToss(1)};
    f.game.flow().choosePiece(Piece::Ball);
    f.game.flow().newGame();
    f.random.draws = {ScriptedRandom::forToss(1)};
    f.game.flow().choosePiece(Piece::Tube);
    // The clock stands still, so both seeds are the same number. The length of the list is what
    // shows that the second choice seeded again.
    QCOMPARE(f.random.seeds, (QList<double>{3723.75, 3723.75}));
    QCOMPARE(f.random.drawCount, 2);
}

void TestGameFlow::computerOpensInTheDrawnCellAndDisablesIt_data()
{
    QTest::addColumn<double>("draw");
    QTest::addColumn<int>("cell");
    // The two ends of the draw range must land on the ends of the board: 0.0 on 1, and a value
    // just below 1 on 9.
    QTest::newRow("lowest draw is cell 1") << 0.0 << 1;
    QTest::newRow("centre") << ScriptedRandom::forCell(5) << 5;
    QTest::newRow("highest draw is cell 9") << 0.999999 << 9;
}

void TestGameFlow::computerOpensInTheDrawnCellAndDisablesIt()
{
    QFETCH(double, draw);
    QFETCH(int, cell);
    Fixture f;
    f.start();
    // The order matters: the toss takes the first draw and the opening cell the second.
    f.random.draws = {ScriptedRandom::forToss(2), draw};
    f.game.flow().choosePiece(Piece::Ball);
    QCOMPARE(f.random.seeds.size(), 1); // no reseed before the opening cell
    QCOMPARE(f.board().statusText(), QStringLiteral("The CPU won the coin toss. I will start this time."));
    QCOMPARE(f.board().cell(cell), CellContent::Tube);
    QVERIFY(!f.board().cellEnabled(cell));
    // One filled cell here and eight enabled cells in the loop show that the opening touched
    // nothing but the drawn cell.
    QCOMPARE(f.filled(), 1);
    for (int n = 1; n <= CellCount; ++n) {
        if (n != cell)
            QVERIFY(f.board().cellEnabled(n));
    }
}

void TestGameFlow::userWinEndsTheMoveWithoutAReply()
{
    Fixture f;
    f.start();
    // Two draws are enough for the whole test: the block at 7 follows from the user's 1 and 4 and
    // needs no random number.
    f.random.draws = {ScriptedRandom::forToss(1), ScriptedRandom::forCell(9)};
    f.game.flow().choosePiece(Piece::Tube);
    f.game.flow().cellClick(1); // no rule holds yet: the computer's random reply goes to 9
    QCOMPARE(f.board().cell(9), CellContent::Ball);
    QVERIFY(!f.board().cellEnabled(9));
    f.game.flow().cellClick(4); // the computer blocks D at 7
    QCOMPARE(f.board().cell(7), CellContent::Ball);
    QVERIFY(!f.state().SkipCpuReply);
    // Let the user hold 2 and 5 as well; 8 completes E inside the click.
    f.board().place(2, Piece::Tube);
    // Placing straight on the board goes round the flow, so there is no referee pass and no reply
    // between these pieces.
    f.board().place(5, Piece::Tube);
    // Six cells are filled by now: 1, 4, 2 and 5 by the user, 9 and 7 by the computer. The winning
    // click must make it seven; a reply would make it eight.
    const int filledBefore = f.filled();
    f.game.flow().cellClick(8);
    // The win, then the game's first record: it was the fastest so far.
    QCOMPARE(f.dialogs.boxes.size(), 2);
    QCOMPARE(f.dialogs.boxes.first().style, int(StyleExclamation));
    QCOMPARE(f.dialogs.boxes.last().title, QStringLiteral("Congratulations"));
    QCOMPARE(f.records.shown.size(), 1);
    QVERIFY(f.state().SkipCpuReply);
    QCOMPARE(f.state().UserScore, 1);
    QVERIFY(!f.state().GameOn);
    QCOMPARE(f.filled(), filledBefore + 1); // the computer did not reply
}

void TestGameFlow::computerLineIsAnnouncedByTheNextTimerPass()
{
    Fixture f;
    f.startPlaying(Piece::Ball);
    // The string lists cells 1 to 9 in order, with a dot for an empty one. Here the user has 2 and
    // the computer has 5 and 9, so 1 is the cell that completes 1-5-9.
    test::placeFrom(f.board(), ".B..T...T");
    f.game.flow().cellClick(4); // the computer completes G at 1
    QCOMPARE(f.board().cell(1), CellContent::Tube);
    // The reply is placed after the referee has looked at the user's move, so the line is on the
    // board while the game still counts as running.
    QVERIFY(f.dialogs.boxes.isEmpty());
    QVERIFY(f.state().GameOn);
    // Calling tick() by hand stands in for the timer, which keeps the test free of waiting.
    f.game.referee().tick();
    QCOMPARE(f.dialogs.boxes.size(), 1);
    QCOMPARE(f.dialogs.boxes.first().text, QStringLiteral("You lost"));
    QCOMPARE(f.state().CpuScore, 1);
    QVERIFY(!f.state().GameOn);
    // After the loss the empty cells stay enabled but clicks change nothing.
    QVERIFY(f.board().cellEnabled(3));
    f.game.flow().cellClick(3);
    QVERIFY(f.board().isEmpty(3));
}

void TestGameFlow::drawStopsTheTimerAndPlacesNothingMore()
{
    Fixture f;
    f.startPlaying(Piece::Ball);
    test::placeFrom(f.board(), "BTBBTTTB."); // the user's ninth piece at 9 makes no line
    // The click fills the last cell, so a reply could find no free one. An unchanged draw count
    // shows that no search was started.
    const int drawsBefore = f.random.drawCount;
    f.game.flow().cellClick(9);
    QVERIFY(f.state().GameDrawn);
    QVERIFY(!f.board().timerRunning());
    QCOMPARE(f.board().statusText(), QStringLiteral("Nobody won this game, you are playing good"));
    QCOMPARE(f.random.drawCount, drawsBefore);
    QVERIFY(f.dialogs.boxes.isEmpty());
}

void TestGameFlow::clicksAreRefusedBeforeTheChoiceAndAfterTheEnd()
{
    Fixture f;
    f.game.Load();
    f.game.flow().cellClick(1); // idle
    f.game.flow().newGame();
    f.game.flow().cellClick(2); // choosing
    QCOMPARE(f.filled(), 0);
    // The toss is the one draw needed: the click on 3 completes 1-2-3 and ends the game before any
    // reply.
    f.random.draws = {ScriptedRandom::forToss(1)};
    f.game.flow().choosePiece(Piece::Ball);
    f.board().place(1, Piece::Ball);
    f.board().place(2, Piece::Ball);
    f.game.flow().cellClick(3); // wins
    QVERIFY(!f.state().GameOn);
    const int filledAfterWin = f.filled();
    // Cell 5 is empty, so it is the end of the game that refuses this click and not a piece in the
    // way.
    f.game.flow().cellClick(5);
    QCOMPARE(f.filled(), filledAfterWin);
}

void TestGameFlow::takenCellIgnoresClicks()
{
    Fixture f;
    f.start();
    f.random.draws = {ScriptedRandom::forToss(2), ScriptedRandom::forCell(5)};
    f.game.flow().choosePiece(Piece::Ball);
    QVERIFY(!f.board().cellEnabled(5));
    // These values are read after the computer's opening, so any difference further down comes
    // from the click alone.
    const std::int16_t ticks = f.state().ClockTicks;
    const int filled = f.filled();
    const int draws = f.random.drawCount;

    f.game.flow().cellClick(5);

    // Nothing happens: no piece changes, no referee pass, no reply from the computer.
    QCOMPARE(f.board().cell(5), CellContent::Tube);
    QCOMPARE(f.state().ClockTicks, ticks);
    QCOMPARE(f.filled(), filled);
    QCOMPARE(f.random.drawCount, draws);
    QVERIFY(f.state().GameOn);
}

void TestGameFlow::clockCountsFromNewGamePlusOneTickPerMove()
{
    Fixture f;
    f.start();
    f.game.referee().tick(); // the time spent choosing counts
    f.game.referee().tick();
    f.random.draws = {ScriptedRandom::forToss(1), ScriptedRandom::forCell(9), ScriptedRandom::forCell(8)};
    f.game.flow().choosePiece(Piece::Ball);
    f.game.referee().tick();
    f.game.flow().cellClick(1);
    f.game.flow().cellClick(4);
    // Two passes before the choice, one after it and one for each of the two clicks make 5. The
    // computer's replies add none of their own.
    QCOMPARE(f.state().ClockTicks, 5);
}

void TestGameFlow::moveAfterTheComputersUnannouncedLineGetsNoReply()
{
    Fixture f;
    f.startPlaying(Piece::Ball);
    // The computer has just completed A; before the timer's pass the user fills the last cell.
    test::placeFrom(f.board(), "TTTTB.BTT");
    // Cells 1, 2 and 3 already hold the computer's line, and 6 is the last free cell. The user's
    // piece there makes no line, so the full board could pass for a draw if the computer's line
    // were not taken into account.
    const int drawsBefore = f.random.drawCount;
    f.game.flow().cellClick(6);
    QCOMPARE(f.dialogs.boxes.size(), 1);
    QCOMPARE(f.dialogs.boxes.first().text, QStringLiteral("You lost"));
    QVERIFY(!f.state().GameDrawn);
    // Unlike a win by the user, this loss leaves SkipCpuReply unset, so the reply must be held
    // back by something other than that flag.
    QVERIFY(!f.state().SkipCpuReply);
    QCOMPARE(f.random.drawCount, drawsBefore); // no reply, no endless search for a free cell
}

// The guiless main creates no GUI application, so the tests run without a display. The moc include
// below it is needed because a class with Q_OBJECT is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestGameFlow)
#include "tst_gameflow.moc"
