// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board/board.h"
#include "board/randomgenerator.h"
#include "fakes/boards.h"
#include "fakes/fakes.h"
#include "opponent/opponent.h"

#include <QList>
#include <QTest>

#include <array>
#include <cstring>
#include <cmath>
#include <limits>

using namespace zv;

namespace {

using test::boardFrom;
using test::Snapshot;
using test::snapshot;

// A game under way in which the computer holds the given piece and the user the other one.
// GameDrawn is left at its default, and tests that need a draw set it themselves.
GameState playing(Piece cpuPiece)
{
    GameState state;
    state.GameOn = true;
    state.MovesAllowed = true;
    state.CpuPiece = cpuPiece;
    state.UserPiece = otherPiece(cpuPiece);
    return state;
}

// Ends a loop that would otherwise never stop: from draw `limit` on it declares the game
// drawn, and the test then fails on the draw count instead of hanging.
void guardAgainstRunaway(test::ScriptedRandom &random, GameState &state, int limit)
{
    // The state is captured by reference, so it must live as long as the random source may still
    // draw. The limit has to lie above the draws a test expects, or the guard itself would end the
    // search.
    random.beforeDraw = [&state, limit](int draw) {
        if (draw >= limit)
            state.GameDrawn = true;
    };
}

} // namespace

class TestRandomPiece : public QObject
{
    Q_OBJECT

private slots:
    void declaredDrawReturnsWithoutTouchingTheGenerator_data();
    void declaredDrawReturnsWithoutTouchingTheGenerator();
    void singleEmptyCellReceivesThePieceAfterMisses_data();
    void singleEmptyCellReceivesThePieceAfterMisses();
    void drawnTakenCellKeepsItsPiece_data();
    void drawnTakenCellKeepsItsPiece();
    void placedPictureFollowsCpuPiece_data();
    void placedPictureFollowsCpuPiece();
    void reseedsFromTheClockBeforeEveryDraw();
    void fullBoardWithoutDrawEndsWithoutPlacing();
    void stuckGeneratorStillEndsWithAPlacement();
    void unassignedCpuPiecePlacesNothing();
    void strayDrawsStayOnTheBoard_data();
    void strayDrawsStayOnTheBoard();
    void frozenClockStillSpreadsOverTheEmptyCells_data();
    void frozenClockStillSpreadsOverTheEmptyCells();
};

void TestRandomPiece::declaredDrawReturnsWithoutTouchingTheGenerator_data()
{
    QTest::addColumn<QString>("cells");
    QTest::newRow("full board") << "BTBBTTTBB";
    // With cells still free, it is the GameDrawn flag and not a full board that has to stop the
    // call.
    QTest::newRow("empty cells left") << "BT..T...B";
}

void TestRandomPiece::declaredDrawReturnsWithoutTouchingTheGenerator()
{
    QFETCH(QString, cells);
    // The Latin-1 copy lives only until the end of this statement, so the board must not hold on
    // to the pointer.
    Board board = boardFrom(cells.toLatin1().constData());
    const Snapshot before = snapshot(board);
    GameState state = playing(Piece::Ball);
    state.GameDrawn = true;
    test::ScriptedRandom random;
    // Cell 3 is free in the second row, so a call that overlooked the draw would place a piece
    // there and change the snapshot.
    random.draws = {test::ScriptedRandom::forCell(3)};
    test::FixedClock clock;

    Opponent(board, state, random, clock).RandomPiece();

    QVERIFY(snapshot(board) == before);
    QVERIFY(random.seeds.isEmpty());
    QCOMPARE(random.drawCount, 0);
    QCOMPARE(clock.secondsReads, 0);
}

void TestRandomPiece::singleEmptyCellReceivesThePieceAfterMisses_data()
{
    QTest::addColumn<QString>("cells");
    QTest::addColumn<Piece>("cpuPiece");
    QTest::addColumn<QList<int>>("misses"); // taken cells drawn before the empty one

    QTest::newRow("corner, first try") << "TBTTBBBT." << Piece::Ball << QList<int>{};
    // The misses name each cell but 5, so the piece lands on the ninth draw.
    QTest::newRow("centre after all eight taken cells") << "BTBT.BTBT" << Piece::Tube
                                                        << QList<int>{1, 2, 3, 4, 6, 7, 8, 9};
    QTest::newRow("same taken cell again and again") << ".TBBTTTBB" << Piece::Ball
                                                    << QList<int>{9, 9, 9, 9};
}

void TestRandomPiece::singleEmptyCellReceivesThePieceAfterMisses()
{
    QFETCH(QString, cells);
    QFETCH(Piece, cpuPiece);
    QFETCH(QList<int>, misses);
    Board board = boardFrom(cells.toLatin1().constData());
    // indexOf() counts from 0 and cells from 1: the dot at index 4 is cell 5.
    const int empty = int(cells.indexOf(QLatin1Char('.'))) + 1;
    const Board before = board;
    GameState state = playing(cpuPiece);
    test::ScriptedRandom random;
    // One more than the cap on tries, so the guard cannot cut short a search that keeps to the
    // cap.
    guardAgainstRunaway(random, state, Opponent::MaxTries + 1);
    for (int n : misses)
        random.draws.push_back(test::ScriptedRandom::forCell(n));
    random.draws.push_back(test::ScriptedRandom::forCell(empty));
    test::FixedClock clock;

    Opponent(board, state, random, clock).RandomPiece();

    QCOMPARE(board.cell(empty), contentOf(cpuPiece));
    QVERIFY(!board.cellEnabled(empty));
    // One draw for each miss and one for the hit. Even with a single cell left, the search goes
    // through the generator and does not jump to the free cell.
    QCOMPARE(random.drawCount, int(misses.size()) + 1);
    for (int n = 1; n <= CellCount; ++n) {
        if (n != empty) {
            QCOMPARE(board.cell(n), before.cell(n));
            QVERIFY(!board.cellEnabled(n));
        }
    }
}

void TestRandomPiece::drawnTakenCellKeepsItsPiece_data()
{
    QTest::addColumn<Piece>("cpuPiece");
    QTest::addColumn<Piece>("holder"); // who placed the piece in the drawn cell 4
    QTest::addColumn<bool>("holderCellEnabled");

    QTest::newRow("user's piece") << Piece::Ball << Piece::Tube << false;
    QTest::newRow("computer's own piece") << Piece::Ball << Piece::Ball << false;
    QTest::newRow("user's piece, computer Tube") << Piece::Tube << Piece::Ball << false;
    // Taken means holding a piece; the enabled flag alone does not decide it.
    QTest::newRow("filled cell left enabled") << Piece::Tube << Piece::Tube << true;
}

void TestRandomPiece::drawnTakenCellKeepsItsPiece()
{
    QFETCH(Piece, cpuPiece);
    QFETCH(Piece, holder);
    QFETCH(bool, holderCellEnabled);
    Board board;
    board.place(4, holder);
    // Set after place(), so the flag has the row's value whatever placing the piece did to it.
    board.setCellEnabled(4, holderCellEnabled);
    GameState state = playing(cpuPiece);
    test::ScriptedRandom random;
    guardAgainstRunaway(random, state, Opponent::MaxTries + 1);
    // Cell 4 is drawn twice and must be passed over both times; the third draw reaches the empty
    // cell 7.
    random.draws = {test::ScriptedRandom::forCell(4), test::ScriptedRandom::forCell(4),
                    test::ScriptedRandom::forCell(7)};
    test::FixedClock clock;

    Opponent(board, state, random, clock).RandomPiece();

    QCOMPARE(board.cell(4), contentOf(holder));
    // A rejected draw must leave the flag alone as well as the piece, also where a filled cell was
    // still enabled.
    QCOMPARE(board.cellEnabled(4), holderCellEnabled);
    QCOMPARE(board.cell(7), contentOf(cpuPiece));
    QVERIFY(!board.cellEnabled(7));
    QCOMPARE(random.drawCount, 3);
}

void TestRandomPiece::placedPictureFollowsCpuPiece_data()
{
    QTest::addColumn<Piece>("cpuPiece");
    QTest::addColumn<CellContent>("shown");
    QTest::newRow("Ball") << Piece::Ball << CellContent::Ball;
    QTest::newRow("Tube") << Piece::Tube << CellContent::Tube;
}

void TestRandomPiece::placedPictureFollowsCpuPiece()
{
    QFETCH(Piece, cpuPiece);
    QFETCH(CellContent, shown);
    Board board;
    GameState state = playing(cpuPiece);
    test::ScriptedRandom random;
    random.draws = {test::ScriptedRandom::forCell(5)};
    test::FixedClock clock;

    Opponent(board, state, random, clock).RandomPiece();

    // The expected picture is written out in the table and not derived with contentOf(), which the
    // other tests use, so a swapped mapping would be noticed here.
    QCOMPARE(board.cell(5), shown);
    for (int n = 1; n <= CellCount; ++n) {
        if (n != 5) {
            QVERIFY(board.isEmpty(n));
            QVERIFY(board.cellEnabled(n));
        }
    }
}

void TestRandomPiece::reseedsFromTheClockBeforeEveryDraw()
{
    // Cells 3 and 6 are free. The script names the taken cells 1 and 2 first, which forces three
    // rounds before the piece lands on 6.
    Board board = boardFrom("BT.TB.BTB");
    GameState state = playing(Piece::Tube);
    QStringList timeline;
    test::FixedClock clock;
    // The clock moves on by a quarter second per reading: 3600.5, 3600.75, 3601. Floats hold these
    // values exactly, so they can be compared as text.
    clock.seconds = 3600.5f;
    clock.step = 0.25f;
    // Clock and generator write to the same list, which makes the order between them visible: read
    // the time, seed, draw.
    clock.events = &timeline;
    test::ScriptedRandom random;
    random.events = &timeline;
    random.draws = {test::ScriptedRandom::forCell(1), test::ScriptedRandom::forCell(2),
                    test::ScriptedRandom::forCell(6)};

    Opponent(board, state, random, clock).RandomPiece();

    const QStringList expected{"time 3600.5", "seed 3600.5", "draw",
                               "time 3600.75", "seed 3600.75", "draw",
                               "time 3601", "seed 3601", "draw"};
    QCOMPARE(timeline, expected);
    QCOMPARE(board.cell(6), CellContent::Tube);
    QVERIFY(board.isEmpty(3));
}

void TestRandomPiece::fullBoardWithoutDrawEndsWithoutPlacing()
{
    // The computer has completed a line and the user filled the last cell before it was
    // announced: no draw is declared, yet nothing can be placed.
    Board board = boardFrom("BBBTTBTBT");
    const Snapshot before = snapshot(board);
    GameState state = playing(Piece::Ball);
    test::ScriptedRandom random;
    guardAgainstRunaway(random, state, 100);
    test::FixedClock clock;

    Opponent(board, state, random, clock).RandomPiece();

    QVERIFY(!state.GameDrawn); // the guard never had to step in
    // No draw at all: the full board is noticed before the first number is asked for and not after
    // the tries have run out.
    QCOMPARE(random.drawCount, 0);
    QVERIFY(snapshot(board) == before);
}

void TestRandomPiece::stuckGeneratorStillEndsWithAPlacement()
{
    // A generator that keeps naming a taken cell must not hang the game.
    Board board = boardFrom("BTBT.BT.B");
    GameState state = playing(Piece::Tube);
    test::ScriptedRandom random;
    // Well above MaxTries, so the search must end by its own cap; GameDrawn still being false
    // afterwards proves that it did.
    guardAgainstRunaway(random, state, Opponent::MaxTries + 10);
    // The test counts on this single scripted draw being given again for each further try.
    random.draws = {test::ScriptedRandom::forCell(1)};
    test::FixedClock clock;

    Opponent(board, state, random, clock).RandomPiece();

    QVERIFY(!state.GameDrawn);
    QCOMPARE(random.drawCount, Opponent::MaxTries);
    // Cells 5 and 8 are free and the draws never name either. Once the tries are used up, the
    // piece goes to 5, the lower one, without another draw.
    QCOMPARE(board.cell(5), CellContent::Tube);
    QVERIFY(!board.cellEnabled(5));
    QVERIFY(board.isEmpty(8));
    QCOMPARE(board.cell(1), CellContent::Ball);
}

void TestRandomPiece::unassignedCpuPiecePlacesNothing()
{
    // Without a kind the placement would disable an empty cell for good.
    Board board;
    const Snapshot before = snapshot(board);
    // Left as constructed and not built by playing(), so no piece has been assigned to either
    // side.
    GameState state;
    test::ScriptedRandom random;
    guardAgainstRunaway(random, state, 100);
    test::FixedClock clock;

    Opponent(board, state, random, clock).RandomPiece();

    QVERIFY(snapshot(board) == before);
    QCOMPARE(random.drawCount, 0);
}

void TestRandomPiece::strayDrawsStayOnTheBoard_data()
{
    QTest::addColumn<double>("draw");
    QTest::addColumn<int>("cell");
    QTest::newRow("just below 1") << std::nextafter(1.0, 0.0) << 9;
    // With int(9 * r + 1) a draw of 1.0 would give cell 10 and 7.5 would give 68. Such values have
    // to end up on the last cell.
    QTest::newRow("exactly 1") << 1.0 << 9;
    QTest::newRow("far above 1") << 7.5 << 9;
    QTest::newRow("zero") << 0.0 << 1;
    // Here 9 * -0.2 + 1 is -0.8, which int() cuts to 0, one below the first cell.
    QTest::newRow("negative") << -0.2 << 1;
    // Converting NaN to int is undefined in C++, so it has to be caught before the conversion;
    // cell 1 is the agreed result.
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 1;
}

void TestRandomPiece::strayDrawsStayOnTheBoard()
{
    QFETCH(double, draw);
    QFETCH(int, cell);
    Board board;
    GameState state = playing(Piece::Ball);
    test::ScriptedRandom random;
    random.draws = {draw};
    test::FixedClock clock;

    Opponent(board, state, random, clock).RandomPiece();

    QCOMPARE(board.cell(cell), CellContent::Ball);
    // A stray value is brought into range and used, not thrown away for a second draw.
    QCOMPARE(random.drawCount, 1);
}

void TestRandomPiece::frozenClockStillSpreadsOverTheEmptyCells_data()
{
    QTest::addColumn<QString>("cells");
    QTest::newRow("five empty cells") << ".B.T.B.T.";
    QTest::newRow("two empty cells") << "BTBT.BTB.";
    QTest::newRow("one empty cell") << "BTBTBBT.T";
}

void TestRandomPiece::frozenClockStillSpreadsOverTheEmptyCells()
{
    // The real generator under a clock that never moves: every call must still end promptly,
    // and the empty cells must be chosen evenly.
    QFETCH(QString, cells);
    const Board start = boardFrom(cells.toLatin1().constData());
    QList<int> empties;
    for (int n = 1; n <= CellCount; ++n)
        if (start.isEmpty(n))
            empties << n;

    // The fixed start state makes each run draw the same numbers, so the statistical bounds below
    // cannot fail by chance from one run to the next.
    RandomGenerator generator(0x243F6A8885A308D3ull);
    test::ScriptedRandom random;
    // The numbers come from the real generator, while the scripted one still counts the draws.
    random.source = &generator;
    test::FixedClock clock; // always 43200.25
    const GameState state = playing(Piece::Tube);
    constexpr int Calls = 9000;
    // One element more than there are cells, so a cell number serves as the index and element 0
    // stays unused.
    std::array<int, CellCount + 1> hits{};
    int longest = 0;
    for (int i = 0; i < Calls; ++i) {
        Board board = start;
        const int drawsBefore = random.drawCount;
        Opponent(board, state, random, clock).RandomPiece();
        longest = std::max(longest, random.drawCount - drawsBefore);
        int placed = 0;
        // Only cells that were empty at the start are looked at, as the board already holds Tubes.
        // A second new Tube turns the value to -1, so a positive result means exactly one
        // placement.
        for (int n : empties)
            if (board.cell(n) == CellContent::Tube)
                placed = placed == 0 ? n : -1;
        QVERIFY(placed > 0);
        ++hits[static_cast<std::size_t>(placed)];
    }

    // Tries per call are geometric with success k/9; a replayed draw would hit the cap.
    const double k = double(empties.size());
    const double meanTries = double(random.drawCount) / Calls;
    // The mean must lie within a tenth of 9 / k. With one empty cell that is 8.1 to 9.9 tries,
    // with five it is 1.62 to 1.98.
    QVERIFY2(std::abs(meanTries - 9.0 / k) < 0.1 * 9.0 / k, QByteArray::number(meanTries));
    // With one empty cell a try misses with probability 8/9, so 150 tries or more in any of the
    // 9000 calls has a chance of about 2 in 10,000.
    QVERIFY2(longest < 150, QByteArray::number(longest));

    // With a single empty cell there is no spread to judge, as each call must end on it.
    if (empties.size() > 1) {
        // Chi-square against the uniform choice; bounds at p = 0.001 for 1 and 4 degrees.
        const double expected = double(Calls) / k;
        double chi2 = 0.0;
        for (int n : empties)
            chi2 += std::pow(hits[static_cast<std::size_t>(n)] - expected, 2) / expected;
        // The bound fits just the two sizes that get here, two and five empty cells. A row with
        // another number of empty cells needs a bound of its own.
        const double bound = empties.size() == 2 ? 10.828 : 18.467;
        QVERIFY2(chi2 < bound, QByteArray::number(chi2));
    }
}

QTEST_GUILESS_MAIN(TestRandomPiece)
#include "tst_randompiece.moc"
