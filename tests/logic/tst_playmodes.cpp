// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The four ways to play, side by side: what the choice, New Game, a win, a loss and a draw show
// and write in each. Against the default computer everything is as it always was.

#include "fakes/boards.h"
#include "fakes/gamefixture.h"
#include "referee/recordfile.h"

#include <QFile>
#include <QtTest>

using namespace zv;
using test::ScriptedRandom;

Q_DECLARE_METATYPE(zv::PlayMode)

namespace {

const QString PickPrompt = QStringLiteral("Pick the PIECE you want to use in this game");

struct Fixture : test::GameFixture
{
    // The mode chosen, New Game, and the Ball picked, whoever the toss lets open.
    void startIn(PlayMode mode, int toss)
    {
        game.Load();
        game.flow().choosePlayMode(mode);
        game.flow().newGame();
        // The draw is scripted before choosePiece(), which takes the toss. With 1 the side that
        // was picked opens, with 2 the other one: here Ball or Tube.
        random.draws = {ScriptedRandom::forToss(toss)};
        game.flow().choosePiece(Piece::Ball);
    }

    // Asks the file system and not the game's state, so a record written without any word of it is
    // noticed too.
    bool recordWritten() const { return QFile::exists(QLatin1String(RecordFileName)); }
};

// Rows for the tests whose expectations are the same in each mode or can be worked out from the
// mode itself.
void addModes()
{
    QTest::addColumn<PlayMode>("mode");
    QTest::newRow("computer") << PlayMode::Computer;
    QTest::newRow("easy") << PlayMode::EasyComputer;
    QTest::newRow("unbeatable") << PlayMode::UnbeatableComputer;
    QTest::newRow("two players") << PlayMode::TwoPlayers;
}

} // namespace

class TestPlayModes : public QObject
{
    Q_OBJECT
private slots:
    void choiceWaitsForTheNextNewGameAndSaysSo_data();
    void choiceWaitsForTheNextNewGameAndSaysSo();
    void newGameInAnotherModeStartsBothScoresAtZero_data();
    void newGameInAnotherModeStartsBothScoresAtZero();
    void winKeepsTheRecordAgainstTheDefaultComputerOnly_data();
    void winKeepsTheRecordAgainstTheDefaultComputerOnly();
    void lossIsTheOtherSidesWin_data();
    void lossIsTheOtherSidesWin();
    void drawIsTheSameInEveryMode_data();
    void drawIsTheSameInEveryMode();
    void twoPlayersTakeTurnsFromTheTossWinner_data();
    void twoPlayersTakeTurnsFromTheTossWinner();
};

void TestPlayModes::choiceWaitsForTheNextNewGameAndSaysSo_data()
{
    QTest::addColumn<PlayMode>("mode");
    QTest::addColumn<QString>("said");
    const QList<QString> said{
        QStringLiteral("The computer plays from the next New Game"),
        QStringLiteral("An easy computer plays from the next New Game"),
        QStringLiteral("An unbeatable computer plays from the next New Game"),
        QStringLiteral("Two players from the next New Game: Ball and Tube take turns"),
    };
    const char *names[] = {"computer", "easy", "unbeatable", "two players"};
    // The index doubles as the enum value, so both lists must follow the order of PlayMode: index
    // 2 has to be the unbeatable computer. A mode inserted in between would pair the later ones
    // with the wrong text.
    for (int i = 0; i < said.size(); ++i)
        QTest::newRow(names[i]) << static_cast<PlayMode>(i) << said.at(i);
}

void TestPlayModes::choiceWaitsForTheNextNewGameAndSaysSo()
{
    QFETCH(PlayMode, mode);
    QFETCH(QString, said);
    Fixture f;
    f.startPlaying(Piece::Ball);
    f.game.flow().choosePlayMode(mode);
    QCOMPARE(f.board().statusText(), said);
    // A choice made during a game moves only chosenPlayMode(); playMode() goes on naming the mode
    // being played.
    QCOMPARE(f.game.flow().playMode(), PlayMode::Computer);
    QCOMPARE(f.game.flow().chosenPlayMode(), mode);

    // The game on is still the default computer's: its rule blocks the row.
    f.random.draws = {ScriptedRandom::forCell(2)};
    // Ball goes to 1 and the scripted draw puts the computer on 2. Ball on 4 then threatens the
    // column 1-4-7, and the reply on 7 has to come from the blocking rule, as the script names
    // only cell 2.
    f.game.flow().cellClick(1);
    QVERIFY(f.board().holds(2, Piece::Tube));
    f.game.flow().cellClick(4);
    QVERIFY(f.board().holds(7, Piece::Tube));

    // New Game puts the waiting mode in force and brings the piece chooser back, without a box and
    // without a record being written.
    f.game.flow().newGame();
    QCOMPARE(f.game.flow().playMode(), mode);
    QCOMPARE(f.board().statusText(), PickPrompt);
    QVERIFY(f.board().chooserVisible());
    QVERIFY(f.dialogs.boxes.isEmpty());
    QVERIFY(!f.recordWritten());
}

void TestPlayModes::newGameInAnotherModeStartsBothScoresAtZero_data()
{
    addModes();
}

void TestPlayModes::newGameInAnotherModeStartsBothScoresAtZero()
{
    QFETCH(PlayMode, mode);
    Fixture f;
    f.game.Load();
    f.state().UserScore = 3;
    f.state().CpuScore = 2;
    f.game.flow().choosePlayMode(mode);
    f.game.flow().newGame();
    // The fixture starts in the default mode, so the computer row is the one without a change and
    // keeps its 3 to 2.
    const bool changed = mode != PlayMode::Computer;
    QCOMPARE(f.state().UserScore, changed ? 0 : 3);
    QCOMPARE(f.state().CpuScore, changed ? 0 : 2);
    // The caption is read after a referee tick, so the test makes no demand on it straight after
    // New Game.
    f.game.referee().tick();
    QCOMPARE(f.board().userCaption(), changed ? QStringLiteral("0") : QStringLiteral("3"));

    // Back to the default computer is a change too, and the next New Game in it keeps the count.
    f.state().UserScore = 1;
    f.game.flow().choosePlayMode(PlayMode::Computer);
    f.game.flow().newGame();
    // In the three other rows this New Game changes the mode again and wipes the 1. In the
    // computer row the mode was never left, so the 1 stays.
    QCOMPARE(f.state().UserScore, changed ? 0 : 1);
    f.state().UserScore = 1;
    f.game.flow().newGame();
    QCOMPARE(f.state().UserScore, 1);
}

void TestPlayModes::winKeepsTheRecordAgainstTheDefaultComputerOnly_data()
{
    QTest::addColumn<PlayMode>("mode");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("recordKept");
    // Taken from Referee::timeText(), so the rows pin down the words and spaces around the time
    // but not its own format.
    const QString time = Referee::timeText(1);
    const QString youWon = QStringLiteral("You won in ") + time + QStringLiteral(" seconds ");
    QTest::newRow("computer") << PlayMode::Computer << youWon << true;
    QTest::newRow("easy") << PlayMode::EasyComputer << youWon << false;
    QTest::newRow("unbeatable") << PlayMode::UnbeatableComputer << youWon << false;
    // Spaces count in the comparison: this text has none of its own before the time or at the end,
    // while the one against a computer has both.
    QTest::newRow("two players") << PlayMode::TwoPlayers << QStringLiteral("Ball won in") + time + QStringLiteral(" seconds")
                                 << false;
}

void TestPlayModes::winKeepsTheRecordAgainstTheDefaultComputerOnly()
{
    QFETCH(PlayMode, mode);
    QFETCH(QString, text);
    QFETCH(bool, recordKept);
    Fixture f;
    f.startIn(mode, 1);
    test::placeFrom(f.board(), "BB.TT....");
    f.dialogs.typed = {QStringLiteral("Ann")};
    const QString statusBefore = f.board().statusText();
    f.game.flow().cellClick(3);
    // With two players the status said whose turn it was: after the win it says who won. The
    // default mode's status stays as the design has it (a record may rewrite it).
    if (mode == PlayMode::TwoPlayers)
        QCOMPARE(f.board().statusText(), text);
    else if (!recordKept)
        QCOMPARE(f.board().statusText(), statusBefore);

    QVERIFY(!f.dialogs.boxes.isEmpty());
    QCOMPARE(f.dialogs.boxes.first().text, text);
    QCOMPARE(f.dialogs.boxes.first().style, int(StyleExclamation));
    QCOMPARE(f.dialogs.boxes.first().title, QStringLiteral("We have a winner"));
    QCOMPARE(f.state().UserScore, 1);
    QCOMPARE(f.state().CpuScore, 0);
    QVERIFY(!f.state().GameOn);
    QCOMPARE(f.recordWritten(), recordKept);
    QCOMPARE(f.dialogs.inputs.size(), recordKept ? 1 : 0);
    // Nothing but the win box outside the default mode: no word of a record anywhere.
    if (!recordKept) {
        QCOMPARE(f.dialogs.boxes.size(), 1);
        QVERIFY(f.records.shown.isEmpty());
        QVERIFY(!f.board().statusText().contains(QLatin1String("Record"), Qt::CaseInsensitive));
    } else {
        QCOMPARE(f.dialogs.boxes.at(1).text, QStringLiteral("New record established"));
        QCOMPARE(f.records.shown.size(), 1);
    }
    // No piece after the win.
    int filled = 0;
    for (int n = 1; n <= CellCount; ++n)
        filled += !f.board().isEmpty(n);
    QCOMPARE(filled, 5);
}

void TestPlayModes::lossIsTheOtherSidesWin_data()
{
    QTest::addColumn<PlayMode>("mode");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("style");
    const QString time = Referee::timeText(1);
    QTest::newRow("computer") << PlayMode::Computer << QStringLiteral("You lost") << int(StyleStop);
    QTest::newRow("easy") << PlayMode::EasyComputer << QStringLiteral("You lost") << int(StyleStop);
    QTest::newRow("unbeatable") << PlayMode::UnbeatableComputer << QStringLiteral("You lost") << int(StyleStop);
    // Between two players a loss for one is a win for the other, so the box has the style of a win
    // and names Tube.
    QTest::newRow("two players") << PlayMode::TwoPlayers << QStringLiteral("Tube won in") + time + QStringLiteral(" seconds")
                                 << int(StyleExclamation);
}

void TestPlayModes::lossIsTheOtherSidesWin()
{
    QFETCH(PlayMode, mode);
    QFETCH(QString, text);
    QFETCH(int, style);
    Fixture f;
    const bool two = mode == PlayMode::TwoPlayers;
    // With two players the Tube opens on the toss and makes its line; against a computer the
    // Ball's move leaves the computer its row, which each of them takes (the easy one on its draw).
    f.startIn(mode, two ? 2 : 1);
    test::placeFrom(f.board(), "B..TT.B..");
    f.random.draws = {ScriptedRandom::forCell(6)};
    const QString statusBefore = f.board().statusText();
    f.game.flow().cellClick(two ? 6 : 8);
    f.game.referee().tick();
    // Nothing about a next move once the game is over: who won, with two players.
    QCOMPARE(f.board().statusText(), two ? text : statusBefore);

    QVERIFY(f.board().holds(6, Piece::Tube));
    QVERIFY(f.board().markerVisible(Line::B));
    QCOMPARE(f.dialogs.boxes.size(), 1);
    QCOMPARE(f.dialogs.boxes.first().text, text);
    QCOMPARE(f.dialogs.boxes.first().style, style);
    QCOMPARE(f.dialogs.boxes.first().title, QStringLiteral("We have a winner"));
    QCOMPARE(f.state().UserScore, 0);
    QCOMPARE(f.state().CpuScore, 1);
    QVERIFY(f.dialogs.inputs.isEmpty());
    QVERIFY(!f.recordWritten());
}

void TestPlayModes::drawIsTheSameInEveryMode_data()
{
    addModes();
}

void TestPlayModes::drawIsTheSameInEveryMode()
{
    QFETCH(PlayMode, mode);
    Fixture f;
    f.startIn(mode, 1);
    // Ball on 9 fills the board with the rows BTB, BTT and TBB. No row, column or diagonal holds
    // three alike, so the last move ends in a draw.
    test::placeFrom(f.board(), "BTBBTTTB.");
    f.game.flow().cellClick(9);
    QCOMPARE(f.board().statusText(), QStringLiteral("Nobody won this game, you are playing good"));
    QVERIFY(f.state().GameDrawn);
    QVERIFY(!f.board().timerRunning());
    QVERIFY(f.dialogs.boxes.isEmpty());
    QCOMPARE(f.state().UserScore, 0);
    QCOMPARE(f.state().CpuScore, 0);
    QVERIFY(!f.recordWritten());
}

void TestPlayModes::twoPlayersTakeTurnsFromTheTossWinner_data()
{
    QTest::addColumn<Piece>("first");
    QTest::addColumn<int>("toss");
    QTest::addColumn<Piece>("opener");
    QTest::newRow("Ball picked, Ball wins the toss") << Piece::Ball << 1 << Piece::Ball;
    QTest::newRow("Ball picked, Tube wins the toss") << Piece::Ball << 2 << Piece::Tube;
    // The toss is relative to the pick: 1 lets the picked piece open, so the same number that
    // meant Ball above means Tube here.
    QTest::newRow("Tube picked, Tube wins the toss") << Piece::Tube << 1 << Piece::Tube;
    QTest::newRow("Tube picked, Ball wins the toss") << Piece::Tube << 2 << Piece::Ball;
}

void TestPlayModes::twoPlayersTakeTurnsFromTheTossWinner()
{
    QFETCH(Piece, first);
    QFETCH(int, toss);
    QFETCH(Piece, opener);
    Fixture f;
    f.game.Load();
    f.game.flow().choosePlayMode(PlayMode::TwoPlayers);
    f.game.flow().newGame();
    f.random.draws = {ScriptedRandom::forToss(toss)};
    // Read before choosePiece(), because the toss is drawn inside it and has to show up in the
    // difference.
    const int drawsBefore = f.random.drawCount;
    f.game.flow().choosePiece(first);
    const QString name = opener == Piece::Ball ? QStringLiteral("Ball") : QStringLiteral("Tube");
    QCOMPARE(f.board().statusText(), name + QStringLiteral(" won the coin toss. ") + name + QStringLiteral(" to move."));
    // Nobody plays for them: the board stays empty after the toss.
    for (int n = 1; n <= CellCount; ++n)
        QVERIFY(f.board().isEmpty(n));

    Piece turn = opener;
    // The opener gets 5 and 9, the other side 1 and 3. Neither has three in line, so the game is
    // still on when the taken cell is clicked afterwards.
    for (int n : {5, 1, 9, 3}) {
        QCOMPARE(f.game.flow().toMove(), turn);
        f.game.flow().cellClick(n);
        QVERIFY(f.board().holds(n, turn));
        // Flipped before the status check, since after a move the text already names the side that
        // comes next.
        turn = otherPiece(turn);
        QCOMPARE(f.board().statusText(), (turn == Piece::Ball ? QStringLiteral("Ball") : QStringLiteral("Tube"))
                                             + QStringLiteral(" to move"));
    }
    // A taken cell changes nobody's turn.
    f.game.flow().cellClick(5);
    QCOMPARE(f.game.flow().toMove(), turn);
    // One draw for the toss, none for any move.
    QCOMPARE(f.random.drawCount, drawsBefore + 1);
    QVERIFY(f.dialogs.boxes.isEmpty());
}

QTEST_GUILESS_MAIN(TestPlayModes)
#include "tst_playmodes.moc"
