// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Take back and hint: what each does to the board, the line scan, the clock and the status box,
// when each is refused, and that a game helped by either is won but never sets the best record.

#include "fakes/boards.h"
#include "fakes/gamefixture.h"
#include "referee/recordfile.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace zv;
using test::ScriptedRandom;

Q_DECLARE_METATYPE(zv::PlayMode)

namespace {

const QString FirstHelpTakeBack = QStringLiteral("Move taken back. This game can no longer set the best record.");
const QString FirstHelpHint = QStringLiteral("Hint given. This game can no longer set the best record.");
const QString TakenBack = QStringLiteral("Move taken back. Your turn.");
// A slower record than any game here, as the file holds it.
const QByteArray SlowRecord = "99.5,\"12-19-1996\",\"Slow\"\r\n";

struct Fixture : test::GameFixture
{
    void startIn(PlayMode mode, int toss = 1)
    {
        game.Load();
        game.flow().choosePlayMode(mode);
        game.flow().newGame();
        random.draws = {ScriptedRandom::forToss(toss)};
        game.flow().choosePiece(Piece::Ball);
    }
    GameFlow &flow() { return game.flow(); }
};

} // namespace

class TestAssist : public QObject
{
    Q_OBJECT
private slots:
    void helpedGameIsWonButSetsNoRecord_data();
    void helpedGameIsWonButSetsNoRecord();
    void takeBackRemovesTheMoveAndTheReply();
    void takeBackWithTwoPlayersRemovesTheLastMove();
    void takeBackIsRefusedOutsideAnOpenGame_data();
    void takeBackIsRefusedOutsideAnOpenGame();
    void hintIsThePerfectCellForWhoeverMoves_data();
    void hintIsThePerfectCellForWhoeverMoves();
    void hintLastsItsBeatsOrUntilTheBoardChanges();
    void hintIsRefusedWhenNobodyMayMove();
};

void TestAssist::helpedGameIsWonButSetsNoRecord_data()
{
    // help: t a take-back, h a hint, T and H the same asked where they are refused (before
    // the first move, while the piece is chosen), n a New Game that starts the next game clean.
    QTest::addColumn<PlayMode>("mode");
    QTest::addColumn<QString>("help");
    QTest::addColumn<bool>("oldRecord");
    QTest::addColumn<bool>("recordSet");
    QTest::addColumn<QString>("firstHelpSaid");
    QTest::newRow("no help") << PlayMode::Computer << "" << false << true << "";
    QTest::newRow("no help, slower record") << PlayMode::Computer << "" << true << true << "";
    QTest::newRow("take back") << PlayMode::Computer << "t" << false << false << FirstHelpTakeBack;
    QTest::newRow("take back, slower record") << PlayMode::Computer << "t" << true << false << FirstHelpTakeBack;
    QTest::newRow("two take-backs") << PlayMode::Computer << "tt" << false << false << FirstHelpTakeBack;
    QTest::newRow("hint") << PlayMode::Computer << "h" << false << false << FirstHelpHint;
    QTest::newRow("hint, slower record") << PlayMode::Computer << "h" << true << false << FirstHelpHint;
    QTest::newRow("hint, then take back") << PlayMode::Computer << "ht" << false << false << FirstHelpHint;
    QTest::newRow("refused take-back and hint") << PlayMode::Computer << "TH" << false << true << "";
    QTest::newRow("helped game, then a clean one") << PlayMode::Computer << "tn" << false << true << FirstHelpTakeBack;
    QTest::newRow("easy, take back") << PlayMode::EasyComputer << "t" << false << false << "";
    QTest::newRow("unbeatable, hint") << PlayMode::UnbeatableComputer << "h" << false << false << "";
    QTest::newRow("two players, take back") << PlayMode::TwoPlayers << "t" << false << false << "";
}

void TestAssist::helpedGameIsWonButSetsNoRecord()
{
    QFETCH(PlayMode, mode);
    QFETCH(QString, help);
    QFETCH(bool, oldRecord);
    QFETCH(bool, recordSet);
    QFETCH(QString, firstHelpSaid);
    Fixture f;
    if (oldRecord)
        QVERIFY(test::writeFileBytes(SlowRecord));
    QStringList statuses;
    const bool two = mode == PlayMode::TwoPlayers;
    // Refused helps first: a hint while the piece is being chosen, a take-back before the
    // first move.
    f.game.Load();
    f.flow().choosePlayMode(mode);
    f.flow().newGame();
    if (help.contains(u'H'))
        QCOMPARE(f.flow().hint(), 0);
    f.random.draws = {ScriptedRandom::forToss(1)};
    f.flow().choosePiece(Piece::Ball);
    if (help.contains(u'T'))
        QVERIFY(f.flow().takeBack().empty());
    // The Ball at 1, the reply at 5; the Ball at 2, the reply blocking at 3.
    f.random.draws = {ScriptedRandom::forCell(5)};
    f.flow().cellClick(1);
    if (two)
        f.flow().cellClick(5);
    for (const QChar step : help) {
        if (step == u't') {
            f.random.draws = {ScriptedRandom::forCell(3)};
            f.flow().cellClick(2);
            if (two)
                f.flow().cellClick(3);
            QVERIFY(f.board().holds(3, Piece::Tube));
            QCOMPARE(f.flow().takeBack().size(), two ? 1u : 2u);
            QVERIFY(f.board().isEmpty(3));
            statuses << f.board().statusText();
            if (two)
                f.flow().cellClick(9); // the Tube moves elsewhere
        } else if (step == u'h') {
            QVERIFY(f.flow().hint() != 0);
            statuses << f.board().statusText();
        } else if (step == u'n') {
            f.flow().newGame();
            f.random.draws = {ScriptedRandom::forToss(1)};
            f.flow().choosePiece(Piece::Ball);
            f.random.draws = {ScriptedRandom::forCell(5)};
            f.flow().cellClick(1);
        }
    }
    QCOMPARE(f.flow().assisted(), !help.isEmpty() && !help.endsWith(u'n') && help != QLatin1String("TH"));
    if (!firstHelpSaid.isEmpty()) {
        // Said once, at the first help; the next take-back says only what it did.
        QCOMPARE(statuses.first(), firstHelpSaid);
        QCOMPARE(statuses.count(firstHelpSaid), 1);
        if (help == QLatin1String("tt") || help == QLatin1String("ht"))
            QCOMPARE(statuses.last(), TakenBack);
    }
    for (const QString &said : std::as_const(statuses)) {
        if (firstHelpSaid.isEmpty())
            QVERIFY2(!said.contains(QLatin1String("record")), qPrintable(said));
    }

    // The winning line: the Ball completes row 1 on cells 1, 2 and 3.
    QVERIFY(f.board().holds(1, Piece::Ball));
    if (!two || help.isEmpty())
        test::placeFrom(f.board(), ".B.......");
    f.dialogs.typed = {QStringLiteral("Ann")};
    f.flow().cellClick(3);
    QVERIFY(f.board().markerVisible(Line::A));
    QVERIFY(!f.dialogs.boxes.isEmpty());
    QCOMPARE(f.dialogs.boxes.first().title, QStringLiteral("We have a winner"));
    QCOMPARE(f.state().UserScore, 1);
    QCOMPARE(f.dialogs.inputs.size(), recordSet ? 1 : 0);
    if (recordSet)
        QVERIFY(test::fileBytes().endsWith("\"Ann\"\r\n"));
    else
        QCOMPARE(test::fileBytes(), oldRecord ? SlowRecord : QByteArray());
    QCOMPARE(f.records.shown.size(), recordSet ? 1 : 0);
    // No file of its own: the folder holds the record at most.
    const QStringList files = QDir::current().entryList(QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden);
    QCOMPARE(files, (recordSet || oldRecord) ? QStringList{QStringLiteral("record.dat")} : QStringList{});
}

void TestAssist::takeBackRemovesTheMoveAndTheReply()
{
    Fixture f;
    f.startIn(PlayMode::Computer);
    test::placeFrom(f.board(), "B...T....");
    const test::Snapshot before = test::snapshot(f.board());
    const auto movesBefore = f.flow().moves();
    // The Ball at 2 makes the computer block at 3, where it then threatens 3, 5, 7.
    f.flow().cellClick(2);
    QVERIFY(f.board().holds(3, Piece::Tube));
    for (int beat = 0; beat < 3; ++beat)
        f.game.referee().tick();
    const std::int16_t ticks = f.state().ClockTicks;

    const std::vector<GameFlow::Move> taken = f.flow().takeBack();
    QCOMPARE(taken.size(), 2u);
    QCOMPARE(taken.at(0), (GameFlow::Move{3, Piece::Tube, false}));
    QCOMPARE(taken.at(1), (GameFlow::Move{2, Piece::Ball, true}));
    QVERIFY(test::snapshot(f.board()) == before);
    QCOMPARE(f.flow().moves(), movesBefore);
    QCOMPARE(f.board().statusText(), FirstHelpTakeBack);
    // The clock runs on: neither set back nor stopped.
    QCOMPARE(f.state().ClockTicks, ticks);
    QVERIFY(f.board().timerRunning());
    QVERIFY(f.state().GameOn && f.state().MovesAllowed);
    // Nothing left of the user's to take back.
    QVERIFY(!f.flow().canTakeBack());

    // The freed cells play again, and the scan finds the line through the one the computer
    // held: the Ball's row 1 on 1, 2 and 3.
    f.random.draws = {ScriptedRandom::forCell(9)};
    f.flow().cellClick(2);
    QVERIFY(f.board().holds(3, Piece::Tube)); // blocked again
    QVERIFY(f.flow().canTakeBack());
    f.flow().takeBack();
    QCOMPARE(f.board().statusText(), TakenBack);
    test::placeFrom(f.board(), ".B.......");
    f.flow().cellClick(3);
    QVERIFY(f.board().markerVisible(Line::A));
    for (Line other : {Line::B, Line::C, Line::D, Line::E, Line::F, Line::G, Line::H})
        QVERIFY(!f.board().markerVisible(other));
    QVERIFY(f.state().UserWon);
    QCOMPARE(f.dialogs.inputs.size(), 0);
}

void TestAssist::takeBackWithTwoPlayersRemovesTheLastMove()
{
    Fixture f;
    f.startIn(PlayMode::TwoPlayers); // the Ball opens
    for (int n : {1, 4, 2, 5})
        f.flow().cellClick(n);
    QCOMPARE(f.flow().toMove(), Piece::Ball);
    const std::vector<GameFlow::Move> taken = f.flow().takeBack();
    QCOMPARE(taken.size(), 1u);
    QCOMPARE(taken.front(), (GameFlow::Move{5, Piece::Tube, true}));
    QVERIFY(f.board().isEmpty(5) && f.board().cellEnabled(5));
    QCOMPARE(f.flow().toMove(), Piece::Tube);
    QCOMPARE(f.board().statusText(), QStringLiteral("Move taken back. Tube to move."));

    // The scan no longer sees the Tube at 5: 4 and 6 are no line.
    f.flow().cellClick(6);
    f.game.referee().tick();
    QVERIFY(!f.state().LineMade);
    QVERIFY(!f.board().markerVisible(Line::B));
    QVERIFY(f.state().GameOn);
    QCOMPARE(f.board().statusText(), QStringLiteral("Ball to move"));
    // Back to the very first move, one at a time, then nothing more.
    for (Piece mover : {Piece::Tube, Piece::Ball, Piece::Tube, Piece::Ball}) {
        QCOMPARE(f.flow().takeBack().size(), 1u);
        QCOMPARE(f.flow().toMove(), mover);
    }
    QVERIFY(f.flow().moves().empty());
    QVERIFY(!f.flow().canTakeBack());
    QVERIFY(f.flow().takeBack().empty());
    QVERIFY(f.dialogs.boxes.isEmpty());
}

void TestAssist::takeBackIsRefusedOutsideAnOpenGame_data()
{
    QTest::addColumn<QString>("when");
    QTest::addColumn<PlayMode>("mode");
    for (const PlayMode mode : {PlayMode::Computer, PlayMode::TwoPlayers}) {
        const QByteArray tag = mode == PlayMode::Computer ? "computer: " : "two players: ";
        for (const char *when : {"idle", "choosing", "first move not made", "won", "line not yet judged",
                                 "drawn", "full board not yet judged", "inside the referee's box"})
            QTest::newRow((tag + when).constData()) << QString::fromLatin1(when) << mode;
    }
}

void TestAssist::takeBackIsRefusedOutsideAnOpenGame()
{
    QFETCH(QString, when);
    QFETCH(PlayMode, mode);
    Fixture f;
    const bool two = mode == PlayMode::TwoPlayers;
    bool refusedInBox = true;
    if (when == QLatin1String("idle")) {
        f.game.Load();
    } else if (when == QLatin1String("choosing")) {
        f.game.Load();
        f.flow().choosePlayMode(mode);
        f.flow().newGame();
    } else {
        f.startIn(mode);
        if (when == QLatin1String("won")) {
            test::placeFrom(f.board(), "BB.TT....");
            f.flow().cellClick(3);
        } else if (when == QLatin1String("line not yet judged")) {
            f.random.draws = {ScriptedRandom::forCell(8)};
            // A line the referee's next pass will find: the game is over all the same.
            f.flow().cellClick(7);
            test::placeFrom(f.board(), two ? "BB.TT.B.." : "BB.TT....");
            f.board().place(3, Piece::Ball);
        } else if (when == QLatin1String("drawn") || when == QLatin1String("full board not yet judged")) {
            // The last piece fills the board without a line: judged at once, or by the next pass.
            const bool judged = when == QLatin1String("drawn");
            f.random.draws = {ScriptedRandom::forCell(2)};
            f.flow().cellClick(1);
            test::placeFrom(f.board(), two ? ".TBBBTTB." : ".TBBTTTBB");
            if (two && judged)
                f.flow().cellClick(9);
            else if (two)
                f.board().place(9, Piece::Tube);
            else if (judged)
                f.game.referee().tick();
            QVERIFY(f.board().isFull());
            QCOMPARE(f.state().GameDrawn, judged);
        } else if (when == QLatin1String("inside the referee's box")) {
            f.random.draws = {ScriptedRandom::forCell(8)};
            f.flow().cellClick(7);
            if (two)
                f.flow().cellClick(8);
            test::placeFrom(f.board(), "BB.TT....");
            refusedInBox = false;
            f.dialogs.whileBoxOpen = [&](const test::ShownBox &) {
                refusedInBox = !f.flow().canTakeBack() && f.flow().takeBack().empty() && f.flow().hint() == 0;
            };
            f.flow().cellClick(3);
        }
    }
    const test::Snapshot before = test::snapshot(f.board());
    const QString status = f.board().statusText();
    QVERIFY(!f.flow().canTakeBack());
    QVERIFY(f.flow().takeBack().empty());
    QVERIFY(test::snapshot(f.board()) == before);
    QCOMPARE(f.board().statusText(), status);
    QVERIFY(refusedInBox);
    QVERIFY(!f.flow().assisted());
}

void TestAssist::hintIsThePerfectCellForWhoeverMoves_data()
{
    QTest::addColumn<PlayMode>("mode");
    QTest::addColumn<QString>("board");
    QTest::addColumn<int>("hint");
    // The user holds the Ball (two players: the Ball is to move after an even count).
    QTest::newRow("own win first") << PlayMode::Computer << "BB.TT...." << 3;
    QTest::newRow("block the computer") << PlayMode::Computer << "B..TT...." << 6;
    QTest::newRow("fork") << PlayMode::EasyComputer << "B...T...B" << 3;
    QTest::newRow("two players, Ball to move") << PlayMode::TwoPlayers << "TT.B....." << 3;
}

void TestAssist::hintIsThePerfectCellForWhoeverMoves()
{
    QFETCH(PlayMode, mode);
    QFETCH(QString, board);
    QFETCH(int, hint);
    Fixture f;
    f.startIn(mode);
    test::placeFrom(f.board(), board.toLatin1().constData());
    const test::Snapshot before = test::snapshot(f.board());
    const QString status = f.board().statusText();
    const int draws = f.random.drawCount;
    QList<int> told;
    f.flow().hintChanged = [&](int cell) { told << cell; };
    QCOMPARE(f.flow().hint(), hint);
    QCOMPARE(f.flow().hintCell(), hint);
    QCOMPARE(told, QList<int>{hint});
    // Shown, not played, and the generator the computer plays by is left alone.
    QVERIFY(test::snapshot(f.board()) == before);
    QCOMPARE(f.random.drawCount, draws);
    QCOMPARE(f.board().statusText(), mode == PlayMode::Computer ? FirstHelpHint : status);
    QVERIFY(f.flow().assisted());
}

void TestAssist::hintLastsItsBeatsOrUntilTheBoardChanges()
{
    Fixture f;
    f.startIn(PlayMode::Computer);
    QList<int> told;
    f.flow().hintChanged = [&](int cell) { told << cell; };
    QVERIFY(f.flow().hint() != 0);
    for (int beat = 1; beat < GameFlow::HintBeats; ++beat)
        f.flow().hintBeat();
    QVERIFY(f.flow().hintCell() != 0);
    f.flow().hintBeat();
    QCOMPARE(f.flow().hintCell(), 0);
    QCOMPARE(told.size(), 2);
    QCOMPARE(told.last(), 0);
    // Asked again while shown: told again, and its moment starts afresh.
    QCOMPARE(f.flow().hint(), told.first());
    for (int beat = 1; beat < GameFlow::HintBeats; ++beat)
        f.flow().hintBeat();
    QCOMPARE(f.flow().hint(), told.first());
    QCOMPARE(told.size(), 4);
    for (int beat = 1; beat < GameFlow::HintBeats; ++beat)
        f.flow().hintBeat();
    QVERIFY(f.flow().hintCell() != 0);
    f.flow().hintBeat();
    QCOMPARE(f.flow().hintCell(), 0);
    told.clear();

    // A move ends it at once; so do a take-back and New Game.
    f.random.draws = {ScriptedRandom::forCell(5)};
    f.flow().hint();
    f.flow().cellClick(f.flow().hintCell() == 5 ? 1 : f.flow().hintCell());
    QCOMPARE(f.flow().hintCell(), 0);
    f.flow().hint();
    f.flow().takeBack();
    QCOMPARE(f.flow().hintCell(), 0);
    f.flow().hint();
    f.flow().newGame();
    QCOMPARE(f.flow().hintCell(), 0);
    QCOMPARE(told, (QList<int>{told.at(0), 0, told.at(2), 0, told.at(4), 0}));
}

void TestAssist::hintIsRefusedWhenNobodyMayMove()
{
    Fixture f;
    f.game.Load();
    QCOMPARE(f.flow().hint(), 0); // idle
    f.flow().newGame();
    QCOMPARE(f.flow().hint(), 0); // choosing
    QVERIFY(!f.flow().canHint());
    f.random.draws = {ScriptedRandom::forToss(1)};
    f.flow().choosePiece(Piece::Ball);
    QVERIFY(f.flow().canHint()); // the user opens
    test::placeFrom(f.board(), "BB.TT....");
    f.flow().cellClick(3);
    QVERIFY(!f.flow().canHint()); // won
    QCOMPARE(f.flow().hint(), 0);
    QVERIFY(!f.flow().assisted());
    QCOMPARE(f.dialogs.inputs.size(), 1);
}

QTEST_GUILESS_MAIN(TestAssist)
#include "tst_assist.moc"
