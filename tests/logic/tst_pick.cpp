// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board/board.h"
#include "fakes/boards.h"
#include "fakes/fakes.h"
#include "opponent/opponent.h"
#include "opponent/rules.h"

#include <QSet>
#include <QTest>

#include <array>
#include <cstring>
#include <optional>
#include <set>
#include <vector>

using namespace zv;

namespace {

using test::boardFrom;
using test::Snapshot;
using test::snapshot;

// The reply as the priorities put it: own line first, then the user's, earliest pattern row
// (lines D, A, G, E, F, H, B, C, the empty cell taken from the top of the line down); counted
// line by line instead of rule by rule. Rule 0 means a random reply.
struct Expected
{
    int rule = 0;
    int cell = 0;
    Piece piece = Piece::None;
};

Expected oracle(const Board &board, Piece userPiece, Piece cpuPiece)
{
    static constexpr std::array<Line, LineCount> order{Line::D, Line::A, Line::G, Line::E,
                                                       Line::F, Line::H, Line::B, Line::C};
    // Row of the pattern (1..24) and the empty cell of the first line with two `owner` pieces.
    auto firstOpenLine = [&](Piece owner) -> std::optional<std::pair<int, int>> {
        for (int i = 0; i < LineCount; ++i) {
            const auto cells = cellsOf(order[static_cast<std::size_t>(i)]);
            int own = 0;
            int emptyAt = -1;
            for (int k = 0; k < 3; ++k) {
                if (board.holds(cells[static_cast<std::size_t>(k)], owner))
                    ++own;
                else if (board.isEmpty(cells[static_cast<std::size_t>(k)]))
                    emptyAt = k;
            }
            if (own == 2 && emptyAt >= 0)
                return std::pair{i * 3 + (3 - emptyAt), cells[static_cast<std::size_t>(emptyAt)]};
        }
        return std::nullopt;
    };
    if (cpuPiece == Piece::None || userPiece == Piece::None)
        return {};
    if (const auto win = firstOpenLine(cpuPiece))
        return {(cpuPiece == Piece::Ball ? 0 : 24) + win->first, win->second, cpuPiece};
    if (const auto threat = firstOpenLine(userPiece))
        return {(userPiece == Piece::Ball ? 48 : 72) + threat->first, threat->second, cpuPiece};
    return {};
}

bool lineComplete(const Board &board)
{
    for (const auto &cells : LineCells) {
        const CellContent c = board.cell(cells[0]);
        if (c != CellContent::Blank && board.cell(cells[1]) == c && board.cell(cells[2]) == c)
            return true;
    }
    return false;
}

// Every board that alternating play can produce, either kind opening, no move after a line.
std::vector<Board> reachableBoards()
{
    std::vector<Board> boards;
    std::set<std::array<CellContent, CellCount>> kept;
    std::set<std::pair<std::array<CellContent, CellCount>, Piece>> walked;
    auto visit = [&](auto &&self, const Board &board, Piece toMove) -> void {
        const auto content = snapshot(board).content;
        if (!walked.insert({content, toMove}).second)
            return;
        if (kept.insert(content).second)
            boards.push_back(board);
        if (lineComplete(board))
            return;
        for (int n = 1; n <= CellCount; ++n) {
            if (!board.isEmpty(n))
                continue;
            Board next = board;
            next.place(n, toMove);
            self(self, next, otherPiece(toMove));
        }
    };
    visit(visit, Board{}, Piece::Ball);
    visit(visit, Board{}, Piece::Tube);
    return boards;
}

} // namespace

class TestPick : public QObject
{
    Q_OBJECT

private slots:
    void examplesTakeTheExpectedRule_data();
    void examplesTakeTheExpectedRule();
    void fullBoardFallsBackToRandomPieceAndPlacesNothing_data();
    void fullBoardFallsBackToRandomPieceAndPlacesNothing();
    void pickAgreesWithThePriorityOracleOnEveryReachableBoard_data();
    void pickAgreesWithThePriorityOracleOnEveryReachableBoard();
    void unassignedPiecesMatchNoRule();
};

void TestPick::examplesTakeTheExpectedRule_data()
{
    QTest::addColumn<QString>("cells");
    QTest::addColumn<Piece>("cpuPiece");
    QTest::addColumn<int>("rule"); // 0: no rule holds, the reply is random
    QTest::addColumn<int>("cell"); // the rule's target, or the cell the random draw hits

    const Piece ball = Piece::Ball;
    const Piece tube = Piece::Tube;
    QTest::newRow("own line B before blocking A") << "TT.BB...." << ball << 19 << 6;
    QTest::newRow("own line B before blocking A, computer Tube") << "BB.TT...." << tube << 43 << 6;
    QTest::newRow("two own lines: D before A") << "BB.BTT..T" << ball << 1 << 7;
    QTest::newRow("two user threats: A before H") << ".TTB..TBB" << ball << 78 << 1;
    QTest::newRow("block the user's Ball column D") << "B..BT...." << tube << 49 << 7;
    QTest::newRow("diagonal G with the centre empty") << "BT.T....B" << ball << 8 << 5;
    QTest::newRow("last pattern row, blocking") << "B...B..TT" << ball << 96 << 7;
    QTest::newRow("own pair blocked by the user") << "BBT....T." << ball << 0 << 4;
    QTest::newRow("user pair blocked by the computer") << "TTBB....." << ball << 0 << 9;
    QTest::newRow("user pair blocked, computer Tube") << "BBTT....." << tube << 0 << 5;
    QTest::newRow("first reply, user opened") << "....T...." << ball << 0 << 3;
    QTest::newRow("first reply, computer opened") << "B...T...." << ball << 0 << 2;
}

void TestPick::examplesTakeTheExpectedRule()
{
    QFETCH(QString, cells);
    QFETCH(Piece, cpuPiece);
    QFETCH(int, rule);
    QFETCH(int, cell);
    const Piece userPiece = otherPiece(cpuPiece);
    const Board before = boardFrom(cells.toLatin1().constData());
    QVERIFY(before.isEmpty(cell));

    const auto move = firstRule(before, userPiece, cpuPiece);
    QCOMPARE(move.has_value(), rule != 0);
    if (move) {
        QCOMPARE(move->rule, rule);
        QCOMPARE(move->cell, cell);
        QCOMPARE(move->piece, cpuPiece);
    }

    Board board = before;
    GameState state;
    state.UserPiece = userPiece;
    state.CpuPiece = cpuPiece;
    test::ScriptedRandom random;
    random.draws = {test::ScriptedRandom::forCell(cell)};
    test::FixedClock clock;
    Opponent(board, state, random, clock).Pick();

    // Exactly the expected cell changed: it holds the computer's piece and is taken.
    for (int n = 1; n <= CellCount; ++n) {
        if (n == cell)
            continue;
        QCOMPARE(board.cell(n), before.cell(n));
        QCOMPARE(board.cellEnabled(n), before.cellEnabled(n));
    }
    QCOMPARE(board.cell(cell), contentOf(cpuPiece));
    QVERIFY(!board.cellEnabled(cell));
    // A rule's reply never consults chance; a random one does.
    QCOMPARE(random.drawCount > 0, rule == 0);
}

void TestPick::fullBoardFallsBackToRandomPieceAndPlacesNothing_data()
{
    QTest::addColumn<bool>("gameDrawn");
    // Drawn: the referee declared it before the reply. Not drawn: the computer's line is still
    // unannounced when the user fills the last cell.
    QTest::newRow("declared draw") << true;
    QTest::newRow("computer line not yet announced") << false;
}

void TestPick::fullBoardFallsBackToRandomPieceAndPlacesNothing()
{
    QFETCH(bool, gameDrawn);
    Board board = boardFrom(gameDrawn ? "BTBBTTTBB" : "BBBTTBTBT");
    const Snapshot before = snapshot(board);
    GameState state;
    state.UserPiece = Piece::Tube;
    state.CpuPiece = Piece::Ball;
    state.GameDrawn = gameDrawn;
    test::ScriptedRandom random;
    test::FixedClock clock;

    Opponent(board, state, random, clock).Pick();

    QVERIFY(snapshot(board) == before);
    QCOMPARE(random.drawCount, 0);
    QVERIFY(random.seeds.isEmpty());
}

void TestPick::pickAgreesWithThePriorityOracleOnEveryReachableBoard_data()
{
    QTest::addColumn<Piece>("cpuPiece");
    QTest::newRow("computer Ball") << Piece::Ball;
    QTest::newRow("computer Tube") << Piece::Tube;
}

void TestPick::pickAgreesWithThePriorityOracleOnEveryReachableBoard()
{
    QFETCH(Piece, cpuPiece);
    const Piece userPiece = otherPiece(cpuPiece);
    const std::vector<Board> boards = reachableBoards();
    // The walk itself: 5478 boards when Ball always opens, 8533 with either opener.
    QCOMPARE(boards.size(), std::size_t{8533});

    QSet<int> rulesSeen;
    int randomReplies = 0;
    int fullBoards = 0;
    for (const Board &start : boards) {
        const Expected expected = oracle(start, userPiece, cpuPiece);
        const auto move = firstRule(start, userPiece, cpuPiece);
        const QByteArray where = [&] {
            QByteArray s;
            for (int n = 1; n <= CellCount; ++n)
                s += start.holds(n, Piece::Ball) ? 'B' : start.holds(n, Piece::Tube) ? 'T' : '.';
            return s;
        }();
        QVERIFY2(move.has_value() == (expected.rule != 0), where.constData());
        if (move) {
            QVERIFY2(move->rule == expected.rule, where.constData());
            QVERIFY2(move->cell == expected.cell, where.constData());
            QVERIFY2(move->piece == expected.piece, where.constData());
            rulesSeen.insert(move->rule);
        }

        Board board = start;
        GameState state;
        state.UserPiece = userPiece;
        state.CpuPiece = cpuPiece;
        test::ScriptedRandom random;
        for (int n = 1; n <= CellCount; ++n) // the random reply lands on the lowest empty cell
            random.draws.push_back(test::ScriptedRandom::forCell(n));
        test::FixedClock clock;
        Opponent(board, state, random, clock).Pick();

        int target = expected.cell;
        if (expected.rule == 0) {
            QVERIFY2(random.drawCount > 0 || start.isFull(), where.constData());
            target = 0;
            for (int n = CellCount; n >= 1; --n)
                if (start.isEmpty(n))
                    target = n;
            target == 0 ? ++fullBoards : ++randomReplies;
        } else {
            QVERIFY2(random.drawCount == 0, where.constData());
        }
        for (int n = 1; n <= CellCount; ++n) {
            if (n == target) {
                QVERIFY2(board.cell(n) == contentOf(cpuPiece) && !board.cellEnabled(n), where.constData());
            } else {
                QVERIFY2(board.cell(n) == start.cell(n), where.constData());
                QVERIFY2(board.cellEnabled(n) == start.cellEnabled(n), where.constData());
            }
        }
    }

    // Every rule that can apply to this assignment was the answer somewhere, as were both
    // kinds of fallback, so the walk covered the whole table.
    const int completeBase = cpuPiece == Piece::Ball ? 0 : RulesPerBlock;
    const int blockBase = userPiece == Piece::Ball ? 2 * RulesPerBlock : 3 * RulesPerBlock;
    for (int row = 1; row <= RulesPerBlock; ++row) {
        QVERIFY2(rulesSeen.contains(completeBase + row), QByteArray::number(completeBase + row));
        QVERIFY2(rulesSeen.contains(blockBase + row), QByteArray::number(blockBase + row));
    }
    QCOMPARE(rulesSeen.size(), 2 * RulesPerBlock);
    QVERIFY(randomReplies > 0);
    QVERIFY(fullBoards > 0);
}

void TestPick::unassignedPiecesMatchNoRule()
{
    // Before the first choice both names are empty; "none" must not pass a name test.
    const Board board = boardFrom("BB.TT....");
    QVERIFY(!firstRule(board, Piece::None, Piece::None));
    QCOMPARE(firstRule(board, Piece::Tube, Piece::None)->rule, 91); // only the user's name is tested
    QCOMPARE(firstRule(board, Piece::None, Piece::Ball)->rule, 4);
}

QTEST_GUILESS_MAIN(TestPick)
#include "tst_pick.moc"
