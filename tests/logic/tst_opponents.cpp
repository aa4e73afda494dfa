// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The easy and the unbeatable computer: what each takes, through the flow of a real game where
// it matters and over every game the unbeatable one can be led into.

#include "fakes/boards.h"
#include "fakes/gamefixture.h"
#include "opponent/opponent.h"
#include "opponent/perfectplay.h"
#include "opponent/rules.h"

#include <QtTest>

#include <set>

using namespace zv;
using test::ScriptedRandom;

namespace {

bool lineOf(const Board &board, Piece piece)
{
    for (const auto &line : LineCells) {
        if (board.holds(line[0], piece) && board.holds(line[1], piece) && board.holds(line[2], piece))
            return true;
    }
    return false;
}

// The cells where `piece` makes a line at once.
std::set<int> winningCells(const Board &board, Piece piece)
{
    std::set<int> cells;
    for (int n = 1; n <= CellCount; ++n) {
        if (!board.isEmpty(n))
            continue;
        Board tried(board);
        tried.place(n, piece);
        if (lineOf(tried, piece))
            cells.insert(n);
    }
    return cells;
}

struct Tally
{
    int games = 0;
    int lost = 0;
    int won = 0;
    int drawn = 0;
    int winsMissed = 0;
    int choicesWithSeveralCells = 0;
};

// Every cell the unbeatable computer can take here, found by giving it draws across [0, 1):
// nine evenly spread draws reach each of up to nine equally good cells.
// A failed check leaves it early; QtTest has counted the failure by then.
void collectPerfectReplies(const Board &board, Piece cpu, std::set<int> &replies)
{
    GameState state;
    state.GameOn = true;
    state.MovesAllowed = true;
    state.CpuPiece = cpu;
    state.UserPiece = otherPiece(cpu);
    for (int k = 0; k < CellCount; ++k) {
        Board tried(board);
        test::ScriptedRandom random;
        random.draws = {(k + 0.5) / CellCount};
        test::FixedClock clock;
        playPerfect(tried, state, random, clock);
        int placed = 0;
        for (int n = 1; n <= CellCount; ++n) {
            if (board.isEmpty(n) && !tried.isEmpty(n)) {
                QVERIFY2(placed == 0, "more than one piece placed");
                QVERIFY2(tried.holds(n, cpu), "the computer placed the user's piece");
                placed = n;
            }
        }
        QVERIFY2(placed != 0, "no reply on a board with an empty cell");
        replies.insert(placed);
    }
}

std::set<int> perfectReplies(const Board &board, Piece cpu)
{
    std::set<int> replies;
    collectPerfectReplies(board, cpu, replies);
    return replies;
}

void explore(const Board &board, Piece user, Piece cpu, bool cpuToMove, Tally &tally)
{
    if (lineOf(board, user) || lineOf(board, cpu) || board.isFull()) {
        ++tally.games;
        tally.lost += lineOf(board, user);
        tally.won += lineOf(board, cpu);
        tally.drawn += !lineOf(board, user) && !lineOf(board, cpu);
        return;
    }
    if (!cpuToMove) {
        for (int n = 1; n <= CellCount; ++n) {
            if (!board.isEmpty(n))
                continue;
            Board next(board);
            next.place(n, user);
            explore(next, user, cpu, true, tally);
        }
        return;
    }
    const std::set<int> replies = perfectReplies(board, cpu);
    const std::set<int> wins = winningCells(board, cpu);
    tally.choicesWithSeveralCells += replies.size() > 1;
    for (int n : replies) {
        tally.winsMissed += !wins.empty() && !wins.contains(n);
        Board next(board);
        next.place(n, cpu);
        explore(next, user, cpu, false, tally);
    }
}

} // namespace

class TestOpponents : public QObject
{
    Q_OBJECT
private slots:
    void easyComputerTakesTheDrawnEmptyCellWhereARuleWouldApply_data();
    void easyComputerTakesTheDrawnEmptyCellWhereARuleWouldApply();
    void unbeatableComputerNeverLosesAnyGame_data();
    void unbeatableComputerNeverLosesAnyGame();
    void unbeatableComputerTakesItsWinBeforeBlocking_data();
    void unbeatableComputerTakesItsWinBeforeBlocking();
    void unbeatableComputerDrawsAmongEquallyGoodCells();
};

void TestOpponents::easyComputerTakesTheDrawnEmptyCellWhereARuleWouldApply_data()
{
    // The user opens each time; before the computer's last reply a rule of the default computer
    // holds, and the easy one takes the drawn cell instead.
    QTest::addColumn<Piece>("user");
    QTest::addColumn<QList<int>>("userCells");
    QTest::addColumn<QList<int>>("cpuCells");
    QTest::addColumn<QString>("expected");
    QTest::newRow("leaves the user's row open") << Piece::Ball << QList<int>{1, 2} << QList<int>{5, 7}
                                                << QStringLiteral("BB..T.T..");
    QTest::newRow("leaves the user's diagonal open") << Piece::Ball << QList<int>{5, 1} << QList<int>{2, 3}
                                                     << QStringLiteral("BTT.B....");
    QTest::newRow("leaves its own line unmade") << Piece::Ball << QList<int>{1, 9, 4} << QList<int>{5, 3, 8}
                                                << QStringLiteral("B.TBT..TB");
    QTest::newRow("as Ball, against a Tube user") << Piece::Tube << QList<int>{1, 2} << QList<int>{9, 4}
                                                  << QStringLiteral("TT.B....B");
}

void TestOpponents::easyComputerTakesTheDrawnEmptyCellWhereARuleWouldApply()
{
    QFETCH(Piece, user);
    QFETCH(QList<int>, userCells);
    QFETCH(QList<int>, cpuCells);
    QFETCH(QString, expected);

    test::GameFixture f;
    f.game.flow().choosePlayMode(PlayMode::EasyComputer);
    f.startPlaying(user);
    const Piece cpu = otherPiece(user);
    bool ruleHeld = false;
    for (qsizetype i = 0; i < userCells.size(); ++i) {
        // The click reaches the computer with a board on which the default computer may have a
        // rule; the easy one first draws a taken cell, then the scripted one.
        Board before(f.board());
        before.place(userCells.at(i), user);
        const auto rule = firstRule(before, user, cpu);
        if (i == userCells.size() - 1) {
            QVERIFY2(rule.has_value(), "the row's last reply should have a rule to ignore");
            QVERIFY(rule->cell != cpuCells.at(i));
            ruleHeld = true;
        }
        f.random.draws = {ScriptedRandom::forCell(userCells.at(i)), ScriptedRandom::forCell(cpuCells.at(i))};
        f.game.flow().cellClick(userCells.at(i));
        QVERIFY(f.board().holds(cpuCells.at(i), cpu));
    }
    QVERIFY(ruleHeld);
    QString drawn;
    for (int n = 1; n <= CellCount; ++n)
        drawn += f.board().holds(n, Piece::Ball) ? 'B' : f.board().holds(n, Piece::Tube) ? 'T' : '.';
    QCOMPARE(drawn, expected);
    QVERIFY(f.dialogs.boxes.isEmpty());
}

void TestOpponents::unbeatableComputerNeverLosesAnyGame_data()
{
    QTest::addColumn<Piece>("user");
    QTest::addColumn<int>("opening");
    QTest::newRow("Ball user opens") << Piece::Ball << 0;
    QTest::newRow("Tube user opens") << Piece::Tube << 0;
    for (int n = 1; n <= CellCount; ++n)
        QTest::addRow("computer opens in %d", n) << Piece::Ball << n;
}

void TestOpponents::unbeatableComputerNeverLosesAnyGame()
{
    QFETCH(Piece, user);
    QFETCH(int, opening);
    const Piece cpu = otherPiece(user);
    Board board;
    // The computer's opening is the coin toss's random cell, as in every mode.
    if (opening != 0)
        board.place(opening, cpu);
    Tally tally;
    explore(board, user, cpu, false, tally);
    QVERIFY(tally.games > 100);
    QCOMPARE(tally.lost, 0);
    QCOMPARE(tally.winsMissed, 0);
    // It punishes mistakes and draws against good play.
    QVERIFY(tally.won > 0);
    QVERIFY(tally.drawn > 0);
}

void TestOpponents::unbeatableComputerTakesItsWinBeforeBlocking_data()
{
    // Drawn with the computer as Tube.
    QTest::addColumn<QString>("board");
    QTest::addColumn<int>("win");
    QTest::newRow("row, with the user's row to block") << QStringLiteral("TT.BB.B..") << 3;
    QTest::newRow("column") << QStringLiteral("TBBT.B...") << 7;
    QTest::newRow("diagonal") << QStringLiteral("TB..TB.B.") << 9;
}

void TestOpponents::unbeatableComputerTakesItsWinBeforeBlocking()
{
    QFETCH(QString, board);
    QFETCH(int, win);
    const QByteArray drawing = board.toLatin1();
    const Board start = test::boardFrom(drawing.constData());
    QCOMPARE(perfectReplies(start, Piece::Tube), std::set<int>{win});
}

void TestOpponents::unbeatableComputerDrawsAmongEquallyGoodCells()
{
    // Against a centre opening every corner holds the draw and every edge loses: the four
    // corners, each for its own draw, in order.
    const Board start = test::boardFrom("....B....");
    QCOMPARE(perfectReplies(start, Piece::Tube), (std::set<int>{1, 3, 7, 9}));
    const QList<double> draws{0.0, 0.3, 0.6, 0.99};
    const QList<int> cells{1, 3, 7, 9};
    for (qsizetype i = 0; i < draws.size(); ++i) {
        test::GameFixture f;
        f.game.flow().choosePlayMode(PlayMode::UnbeatableComputer);
        f.startPlaying(Piece::Ball);
        const int seedsBefore = static_cast<int>(f.random.seeds.size());
        f.random.draws = {draws.at(i)};
        f.game.flow().cellClick(5);
        QVERIFY(f.board().holds(cells.at(i), Piece::Tube));
        // Reseeded from the time of day before its draw, as the random move is.
        QCOMPARE(f.random.seeds.size(), seedsBefore + 1);
    }
}

QTEST_GUILESS_MAIN(TestOpponents)
#include "tst_opponents.moc"
