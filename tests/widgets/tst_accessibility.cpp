// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader finds in the main window through Qt's accessibility layer: the cells,
// the pictures, the scores and the status box, their states and actions, and what is announced.
// The offscreen platform has no accessibility bridge, so the events themselves are checked on
// the real bus by the end-to-end test.

#include "widgets/picturebox.h"
#include "widgets/announcer.h"
#include "flow/ui/form1.h"
#include "flow/ui/keyboardplay.h"
#include "fakes/cellnames.h"
#include "fakes/windowfixture.h"

#include <QAccessible>
#include <QLabel>
#include <QMenu>
#include <QLineEdit>
#include <QMessageBox>
#include <QtTest>

using namespace zv;

namespace {

struct Fixture : test::WindowFixture
{
    // The window is shown and active from the start, because keyboard focus, and with it the
    // focused state, depends on an active window.
    Fixture() { showActive(); }

    // The interface belongs to Qt's accessibility cache, so callers must not delete it.
    QAccessibleInterface *reader(QObject *object) { return QAccessible::queryAccessibleInterface(object); }
    QAccessibleInterface *reader(const char *name) { return reader(control<QObject>(name)); }

    void startPlaying(int toss = 1)
    {
        game.flow().newGame();
        random.draws = {test::ScriptedRandom::forToss(toss), test::ScriptedRandom::forCell(1), 0.5};
        game.flow().choosePiece(Piece::Ball);
        // The toss is told once it is known whether the computer opens.
        QCoreApplication::processEvents();
    }
    // The reader's Press arrives from the bus and is run from the event loop.
    void press(QAccessibleInterface *iface)
    {
        iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCoreApplication::processEvents();
    }
};

// The messages told since `from` (the announcer's count then), as "title|text". The last few
// are kept, which is all a step tells.
QStringList toldSince(Announcer *announcer, int from)
{
    QStringList said;
    for (Announcement *message : announcer->findChildren<Announcement *>())
        said.append(message->title() + u'|' + message->text());
    return said.mid(said.size() - (announcer->count() - from));
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT
private slots:
    void eachCellIsAPressableButtonNamedByRowAndColumn_data();
    void eachCellIsAPressableButtonNamedByRowAndColumn();
    void pressOnATakenCellOrWithNoGameDoesNothing();
    void piecePicturesArePressableOnlyWhileShown_data();
    void piecePicturesArePressableOnlyWhileShown();
    void boardTreeHoldsCellsPanelAndPicturesOnly();
    void otherControlsCarryNames_data();
    void otherControlsCarryNames();
    void focusAndSelectionFollowTheCursor();
    void statusTextsAndComputerMovesAreAnnounced();
    void scoresTellTheirCountAndAnnounceAChange();
    void messageBoxesStayAlerts();
    void yourTurnEndsTheTossOnceItIsKnown_data();
    void yourTurnEndsTheTossOnceItIsKnown();
    void aReplyThatEndsTheGameLeavesNoTurn();
    void winningLineIsNamedBeforeTheBox_data();
    void winningLineIsNamedBeforeTheBox();
    void newRecordsStatusAndScoreComeBeforeItsDialog();
    void howToPlayIsToldOncePerRun();
    void statusBoxReachedByTabSelectsNothing_data();
    void statusBoxReachedByTabSelectsNothing();
    void aClickOrAKeyIsToldAsOneMessage();
    void aDigitFocusesThePlayedCellBeforeTheMoveIsTold();
    void anArrowAtTheEdgeIsAnsweredByACue_data();
    void anArrowAtTheEdgeIsAnsweredByACue();
    void statusBoxChangesAreToldOnceWhereverTheFocusIs_data();
    void statusBoxChangesAreToldOnceWhereverTheFocusIs();
    void f10OpensTheFirstMenuOnItsFirstEntry();
};

void TestAccessibility::eachCellIsAPressableButtonNamedByRowAndColumn_data()
{
    test::addCellNameRows();
}

// Follows one cell from empty to taken, once for each row of names. The same interface is read
// before and after the press, so its texts must come from the current board and not from the time
// it was created.
void TestAccessibility::eachCellIsAPressableButtonNamedByRowAndColumn()
{
    QFETCH(int, cell);
    QFETCH(QString, name);
    Fixture f;
    // The user opens, so the board is still empty and the press below is the first move.
    f.startPlaying();
    QAccessibleInterface *iface = f.reader(f.cell(cell));
    QVERIFY(iface && iface->isValid());
    QCOMPARE(iface->role(), QAccessible::Button);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("empty"));
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("empty"));
    // The cell's parent in the tree is the board's frame, which is how a reader gets from a cell
    // to the board around it.
    QCOMPARE(iface->parent()->object(), f.control<QObject>("SSFrame1"));
    QVERIFY(iface->actionInterface());
    QCOMPARE(iface->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    // The key announced for a cell is its own number, so cell 7 must offer "7".
    QCOMPARE(iface->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
             QStringList{QString::number(cell)});

    // Press is the click: the user's Ball lands there, the cell is taken, and it says so.
    f.press(iface);
    QCOMPARE(f.game.board().cell(cell), CellContent::Ball);
    // The widget itself is disabled once taken, while the interface checked below must not report
    // it so.
    QVERIFY(!f.cell(cell)->isEnabled());
    QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("taken by Ball"));
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("Ball"));
    // Not "grayed": the description says why it takes no click.
    QVERIFY(!iface->state().disabled);
    // The computer replied in another cell, which now reads "taken by Tube".
    int tubes = 0;
    // Adds 1 for each matching cell. Exactly one shows that the computer replied once and that the
    // user's cell was not relabelled.
    for (int n = 1; n <= CellCount; ++n)
        tubes += f.reader(f.cell(n))->text(QAccessible::Description) == QLatin1String("taken by Tube");
    QCOMPARE(tubes, 1);
}

// Presses cell 4 three times: before a game, as a valid move, and once it is taken. Only the
// second may change the board.
void TestAccessibility::pressOnATakenCellOrWithNoGameDoesNothing()
{
    Fixture f;
    f.press(f.reader(f.cell(4)));
    QCOMPARE(f.game.board().cell(4), CellContent::Blank); // no game on
    f.startPlaying();
    f.press(f.reader(f.cell(4)));
    // A copy, not a reference, so that it keeps the values from before the last press.
    const GameState afterMove = f.game.state();
    // The descriptions of the nine cells in one string show the whole board, so a computer reply
    // to the ignored press would be noticed as well.
    QString cells;
    for (int n = 1; n <= CellCount; ++n)
        cells += f.reader(f.cell(n))->text(QAccessible::Description) + u' ';
    f.press(f.reader(f.cell(4))); // taken: nothing, as a click on a taken cell
    QString again;
    for (int n = 1; n <= CellCount; ++n)
        again += f.reader(f.cell(n))->text(QAccessible::Description) + u' ';
    QCOMPARE(again, cells);
    QCOMPARE(f.game.state().ClockTicks, afterMove.ClockTicks);
}

void TestAccessibility::piecePicturesArePressableOnlyWhileShown_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<int>("piece");
    QTest::newRow("Ball") << "Image1" << int(Piece::Ball);
    QTest::newRow("Tube") << "Image2" << int(Piece::Tube);
}

// Looks at a picture in three stages: hidden before a game, offered once a new game asks for a
// piece, and hidden again after the pick.
void TestAccessibility::piecePicturesArePressableOnlyWhileShown()
{
    QFETCH(QString, picture);
    QFETCH(int, piece);
    Fixture f;
    QAccessibleInterface *iface = f.reader(picture.toLatin1().constData());
    const QString name = piece == int(Piece::Ball) ? QStringLiteral("Ball") : QStringLiteral("Tube");
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(iface->role(), QAccessible::Button);
    // A hidden picture stays in the tree but is marked invisible and offers no action, so a reader
    // cannot choose a piece out of turn.
    QVERIFY(iface->state().invisible);
    QVERIFY(iface->actionInterface()->actionNames().isEmpty());
    f.game.flow().newGame();
    QCOMPARE(iface->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    // One draw is enough: with toss 1 the user opens, and the computer needs no cell yet.
    f.random.draws = {test::ScriptedRandom::forToss(1)};
    f.press(iface);
    // The press must choose the piece that is pictured, not just close the chooser.
    QCOMPARE(int(f.game.state().UserPiece), piece);
    QVERIFY(!f.game.board().chooserVisible());
    QVERIFY(iface->actionInterface()->actionNames().isEmpty());
}

void TestAccessibility::boardTreeHoldsCellsPanelAndPicturesOnly()
{
    Fixture f;
    QAccessibleInterface *board = f.reader("SSFrame1");
    QCOMPARE(board->text(QAccessible::Name), QStringLiteral("Zorvane '97"));
    QVERIFY(!board->text(QAccessible::Description).isEmpty());
    QStringList children;
    for (int i = 0; i < board->childCount(); ++i) {
        QAccessibleInterface *child = board->child(i);
        // A reader walks the tree both up and down, so the child's index and its parent must agree
        // with the way it was reached.
        QCOMPARE(board->indexOfChild(child), i);
        QCOMPARE(child->parent()->object(), board->object());
        children << child->object()->objectName();
    }
    // No line layer (grid and markers) and no invisible stand-in for the empty picture.
    QCOMPARE(children, (QStringList{"Image3", "Image4", "Image5", "Image6", "Image7", "Image8", "Image9", "Image10",
                                    "Image11", "SSPanel1", "Image1", "Image2"}));
    // The window's whole tree holds no line layer anywhere.
    std::function<bool(QAccessibleInterface *)> holdsLines = [&](QAccessibleInterface *iface) {
        // An interface need not have an object behind it, so that is checked before its name is
        // read.
        if (iface->object() && iface->object()->objectName() == QLatin1String("lines"))
            return true;
        // Goes down into each child and stops at the first line layer found.
        for (int i = 0; i < iface->childCount(); ++i) {
            if (holdsLines(iface->child(i)))
                return true;
        }
        return false;
    };
    QVERIFY(!holdsLines(f.reader(&f.form)));
}

void TestAccessibility::otherControlsCarryNames_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("role");
    // The box has no label of its own and takes the panel's text. Announcements of status texts
    // use the same words as their title.
    QTest::newRow("status box, by its panel") << "txtMessage" << "Status Messages:" << int(QAccessible::EditableText);
    QTest::newRow("logo") << "Image12" << "Zorvane '97 logo" << int(QAccessible::Graphic);
    QTest::newRow("user's side") << "Image13" << "You" << int(QAccessible::Graphic);
    QTest::newRow("computer's side") << "Image14" << "Computer" << int(QAccessible::Graphic);
    QTest::newRow("user's score") << "lblUser" << "Your wins" << int(QAccessible::StaticText);
    QTest::newRow("computer's score") << "lblPC" << "Computer's wins" << int(QAccessible::StaticText);
}

void TestAccessibility::otherControlsCarryNames()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(int, role);
    Fixture f;
    QAccessibleInterface *iface = f.reader(control.toLatin1().constData());
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(int(iface->role()), role);
}

// The keyboard focus stays on the board widget throughout, while the cell under the cursor is
// reported as its focused child.
void TestAccessibility::focusAndSelectionFollowTheCursor()
{
    Fixture f;
    f.startPlaying();
    QWidget *board = f.control("SSFrame1");
    QCOMPARE(QApplication::focusWidget(), board);
    QCOMPARE(f.reader(board)->focusChild()->object(), f.cell(5));
    // The cursor starts in cell 5 of a board numbered by rows from the top left. Right gives 6, Up
    // 3, Left 2, Left 1 and Down 4, and the keys below stand in the same order.
    const QList<int> path{6, 3, 2, 1, 4};
    const QList<Qt::Key> keys{Qt::Key_Right, Qt::Key_Up, Qt::Key_Left, Qt::Key_Left, Qt::Key_Down};
    for (qsizetype i = 0; i < keys.size(); ++i) {
        QTest::keyClick(board, keys.at(i));
        const int at = path.at(i);
        // The other cells are looked at after each key too, so a cell that kept its focus or
        // selection when the cursor left would fail.
        for (int n = 1; n <= CellCount; ++n) {
            const QAccessible::State s = f.reader(f.cell(n))->state();
            QVERIFY(s.focusable && s.selectable);
            QCOMPARE(bool(s.focused), n == at);
            QCOMPARE(bool(s.selected), n == at);
        }
        QCOMPARE(f.reader(board)->focusChild()->object(), f.cell(at));
    }
    // Away from the board no cell claims the focus; the cursor's cell stays selected.
    f.control("SSCommand1")->setFocus(Qt::TabFocusReason);
    QVERIFY(!f.reader(f.cell(4))->state().focused);
    // Focus and selection part here: the selection still marks cell 4, where the cursor stopped.
    QVERIFY(f.reader(f.cell(4))->state().selected);
}

void TestAccessibility::statusTextsAndComputerMovesAreAnnounced()
{
    Fixture f;
    auto *announcer = f.control<Announcer>("announcer");
    // At start-up only how to play is said.
    QCOMPARE(announcer->count(), 1);
    QCOMPARE(announcer->latest()->title(), QStringLiteral("How to play"));
    auto said = [&] {
        QAccessibleInterface *notification = f.reader(announcer->latest());
        if (notification->role() != QAccessible::Notification || notification->parent()->object() != &f.form)
            return QStringLiteral("(not a notification of the main window)");
        return notification->text(QAccessible::Name) + u'|' + notification->text(QAccessible::Description);
    };

    f.game.flow().newGame();
    QCOMPARE(said(), QStringLiteral("Status Messages:|Pick the PIECE you want to use in this game"));

    // The computer opens in cell 1: the toss and the move are two messages, and the first still
    // says the toss when a reader comes to it after the second.
    const int before = announcer->count();
    f.random.draws = {test::ScriptedRandom::forToss(2), test::ScriptedRandom::forCell(1)};
    Announcement *toss = nullptr;
    f.game.flow().choosePiece(Piece::Tube);
    QCOMPARE(announcer->count(), before + 2);
    QCOMPARE(said(), QStringLiteral("Computer's move|Ball in Row 1, column 1. Your turn"));
    const QList<Announcement *> messages = announcer->findChildren<Announcement *>();
    for (Announcement *message : messages) {
        if (message->text().startsWith(QLatin1String("The CPU won")))
            toss = message;
    }
    QVERIFY(toss);
    QCOMPARE(f.reader(toss)->text(QAccessible::Description),
             QStringLiteral("The CPU won the coin toss. I will start this time."));

    // The user's move and the computer's reply are told in that order.
    const int afterOpening = announcer->count();
    f.random.draws = {0.5};
    f.game.flow().cellClick(5);
    QCOMPARE(announcer->count(), afterOpening + 2);
    QVERIFY(said().startsWith(QLatin1String("Computer's move|Ball in Row ")));
    QVERIFY(said().endsWith(QLatin1String(". Your turn")));
    bool toldMine = false;
    for (Announcement *message : announcer->findChildren<Announcement *>())
        toldMine = toldMine || (message->title() == QLatin1String("Your move")
                                && message->text() == QLatin1String("Tube in Row 2, column 2"));
    QVERIFY(toldMine);
}

// The count lives in the game state and reaches the label with a referee pass. The description
// must follow the label, and the change must be told once.
void TestAccessibility::scoresTellTheirCountAndAnnounceAChange()
{
    Fixture f;
    QAccessibleInterface *user = f.reader("lblUser");
    QCOMPARE(user->text(QAccessible::Description), QStringLiteral("0"));
    auto *announcer = f.control<Announcer>("announcer");
    const int before = announcer->count();
    // A referee pass with nothing new to show announces nothing.
    f.game.referee().tick();
    QCOMPARE(announcer->count(), before);
    // Set directly, without a game being won, so that the score is the only news in the next pass.
    f.game.state().UserScore = 1;
    f.game.referee().tick();
    QCOMPARE(f.control<QLabel>("lblUser")->text(), QStringLiteral("1"));
    QCOMPARE(user->text(QAccessible::Description), QStringLiteral("1"));
    QCOMPARE(announcer->count(), before + 1);
    QCOMPARE(announcer->latest()->title(), QStringLiteral("Your wins"));
    QCOMPARE(announcer->latest()->text(), QStringLiteral("1"));
}

void TestAccessibility::messageBoxesStayAlerts()
{
    Fixture f;
    // The box is never opened, as that would wait for an answer; its role can be read without it.
    QMessageBox box(QMessageBox::Information, QStringLiteral("t"), QStringLiteral("You won"), QMessageBox::Ok, &f.form);
    QCOMPARE(f.reader(&box)->role(), QAccessible::AlertMessage);
}

// The words "Your turn" belong to the last message before the user may move: the toss itself when
// the user opens, the computer's move when it does.
void TestAccessibility::yourTurnEndsTheTossOnceItIsKnown_data()
{
    QTest::addColumn<int>("toss");
    QTest::addColumn<QStringList>("said");
    QTest::newRow("user opens") << 1
                                << QStringList{QStringLiteral("Status Messages:|You won the coin toss. Ok start the "
                                                              "game. Click in the spot you wish. Your turn")};
    QTest::newRow("computer opens")
        << 2
        << QStringList{QStringLiteral("Status Messages:|The CPU won the coin toss. I will start this time."),
                       QStringLiteral("Computer's move|Tube in Row 1, column 1. Your turn")};
}

void TestAccessibility::yourTurnEndsTheTossOnceItIsKnown()
{
    QFETCH(int, toss);
    QFETCH(QStringList, said);
    Fixture f;
    auto *announcer = f.control<Announcer>("announcer");
    f.game.flow().newGame();
    // Taken after newGame, so its request to pick a piece is not counted.
    const int before = announcer->count();
    f.random.draws = {test::ScriptedRandom::forToss(toss), test::ScriptedRandom::forCell(1)};
    f.game.flow().choosePiece(Piece::Ball);
    // Lets waiting events run before counting, so that a message sent late or twice is counted
    // too.
    QCoreApplication::processEvents();
    // Each said once, in this order.
    QCOMPARE(announcer->count(), before + said.size());
    QStringList heard;
    for (Announcement *message : announcer->findChildren<Announcement *>())
        heard.append(message->title() + u'|' + message->text());
    // The children are in the order they were created, so the tail of the list is what the choice
    // of the piece added.
    QCOMPARE(heard.mid(heard.size() - said.size()), said);
}

void TestAccessibility::aReplyThatEndsTheGameLeavesNoTurn()
{
    Fixture f;
    f.startPlaying(); // the user opens with the Ball
    // Tube holds 4 and 5: the computer's reply in 6 makes its line.
    f.game.board().place(4, Piece::Tube);
    // Placed straight on the board, past the game's flow, so the computer does not reply to these
    // pieces.
    f.game.board().place(5, Piece::Tube);
    // Balls in 1 and 9 make no line, as the Tube holds 5, and the click in 2 makes none either.
    // The game is therefore still on when the computer replies in 6.
    f.game.board().place(1, Piece::Ball);
    f.game.board().place(9, Piece::Ball);
    f.random.draws = {0.5};
    f.game.flow().cellClick(2);
    auto *announcer = f.control<Announcer>("announcer");
    QCOMPARE(announcer->latest()->title(), QStringLiteral("Computer's move"));
    // The text ends with the place: after the winning move no "Your turn" may follow.
    QCOMPARE(announcer->latest()->text(), QStringLiteral("Tube in Row 2, column 3"));
}

// Covers the three rows, the three columns and the two diagonals, with the winner varied so that
// both wordings occur. A diagonal is named by the corner it starts from at the top.
void TestAccessibility::winningLineIsNamedBeforeTheBox_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<bool>("user");
    QTest::addColumn<QString>("said");
    QTest::newRow("top row, user") << int(Line::A) << true << QStringLiteral("Row 1, your line");
    QTest::newRow("middle row, computer") << int(Line::B) << false << QStringLiteral("Row 2, the computer's line");
    QTest::newRow("bottom row, user") << int(Line::C) << true << QStringLiteral("Row 3, your line");
    QTest::newRow("left column, computer") << int(Line::D) << false
                                           << QStringLiteral("Column 1, the computer's line");
    QTest::newRow("middle column, user") << int(Line::E) << true << QStringLiteral("Column 2, your line");
    QTest::newRow("right column, user") << int(Line::F) << true << QStringLiteral("Column 3, your line");
    QTest::newRow("falling diagonal, computer")
        << int(Line::G) << false << QStringLiteral("Diagonal from top left, the computer's line");
    QTest::newRow("rising diagonal, user") << int(Line::H) << true
                                           << QStringLiteral("Diagonal from top right, your line");
}

// Fills the line directly and lets one referee pass find it. The user's pieces are Balls because
// startPlaying picks the Ball.
void TestAccessibility::winningLineIsNamedBeforeTheBox()
{
    QFETCH(int, line);
    QFETCH(bool, user);
    QFETCH(QString, said);
    Fixture f;
    f.startPlaying();
    for (int n : cellsOf(lineAt(line)))
        f.game.board().place(n, user ? Piece::Ball : Piece::Tube);
    auto *announcer = f.control<Announcer>("announcer");
    QString atTheBox;
    // Runs while a box is open, the one moment when the latest message shows what was said before
    // it. Read after the pass, it could be something said later. Only the first winner box is
    // recorded.
    f.dialogs.whileBoxOpen = [&](const test::ShownBox &box) {
        if (box.title == QLatin1String("We have a winner") && atTheBox.isEmpty())
            atTheBox = announcer->latest()->title() + u'|' + announcer->latest()->text();
    };
    f.game.referee().tick();
    // If no such box opens the text stays empty and the comparison fails.
    QCOMPARE(atTheBox, QStringLiteral("Winning line|") + said);
}

// A win in the top row, at a time that sets a record. What has been announced is noted at the
// moment the record is shown, then compared with what must come before it.
void TestAccessibility::newRecordsStatusAndScoreComeBeforeItsDialog()
{
    Fixture f;
    f.startPlaying();
    for (int n : {1, 2, 3})
        f.game.board().place(n, Piece::Ball);
    // The name the scripted dialogs give when the new record asks for one.
    f.dialogs.typed = {QStringLiteral("Jo")};
    auto *announcer = f.control<Announcer>("announcer");
    QStringList beforeDialog;
    QString lastBox;
    f.records.whileShowing = [&] {
        // The title of the newest box, or an empty text if none has opened, since last needs a
        // filled list.
        lastBox = f.dialogs.boxes.isEmpty() ? QString() : f.dialogs.boxes.last().title;
        for (Announcement *message : announcer->findChildren<Announcement *>())
            beforeDialog.append(message->title() + u'|' + message->text());
    };
    const int before = announcer->count();
    f.game.referee().tick();
    QCOMPARE(f.records.shown.size(), 1);
    // Congratulations, the status, the score, then the dialog.
    QCOMPARE(lastBox, QStringLiteral("Congratulations"));
    // Only the two newest messages matter here; those before them belong to the start of the game
    // and the win.
    QCOMPARE(beforeDialog.mid(beforeDialog.size() - 2),
             (QStringList{QStringLiteral("Status Messages:|Wow you have destroyed the World Record"),
                          QStringLiteral("Your wins|1")}));
    // The referee's next pass shows the score, which has been told already.
    const int told = announcer->count();
    // Makes sure the win was announced at all, so the equal count after the next pass means
    // something.
    QVERIFY(told > before);
    f.game.referee().tick();
    QCOMPARE(f.control<QLabel>("lblUser")->text(), QStringLiteral("1"));
    // The label changes only in this pass, yet it must not announce the score a second time.
    QCOMPARE(announcer->count(), told);
}

void TestAccessibility::howToPlayIsToldOncePerRun()
{
    Fixture f;
    auto *announcer = f.control<Announcer>("announcer");
    QCOMPARE(announcer->latest()->text(),
             QStringLiteral("Ctrl+N starts a new game. On the board the arrow keys move, Space places your "
                            "piece, 1 to 9 place it in that cell."));
    const int once = announcer->count();
    // Away and back, and the board's focus: nothing more.
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other, test::HangGuardMs));
    f.showActive();
    QCOMPARE(announcer->count(), once);
    f.game.flow().newGame();
    f.random.draws = {test::ScriptedRandom::forToss(1)};
    f.game.flow().choosePiece(Piece::Ball);
    QCOMPARE(QApplication::focusWidget(), f.control("SSFrame1"));
    QCoreApplication::processEvents();
    int hints = 0;
    for (Announcement *message : announcer->findChildren<Announcement *>())
        hints += message->title() == QLatin1String("How to play");
    QCOMPARE(hints, 1);
}

void TestAccessibility::statusBoxReachedByTabSelectsNothing_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::newRow("Tab from Quit") << QStringLiteral("SSCommand2") << int(Qt::Key_Tab);
    QTest::newRow("Shift+Tab from the board") << QStringLiteral("SSFrame1") << int(Qt::Key_Backtab);
}

// Tabs into the status box from either side and checks the selection both in the widget and
// through its text interface.
void TestAccessibility::statusBoxReachedByTabSelectsNothing()
{
    QFETCH(QString, from);
    QFETCH(int, key);
    Fixture f;
    // Puts a text into the box: with an empty one there would be nothing to select and the test
    // would prove nothing.
    f.game.flow().newGame();
    f.control(from.toLatin1().constData())->setFocus(Qt::OtherFocusReason);
    // Shift+Tab arrives from a keyboard as Backtab with Shift held, so the modifier goes with the
    // key.
    const Qt::KeyboardModifiers shift = key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), shift);
    auto *status = f.control<QLineEdit>("txtMessage");
    QCOMPARE(QApplication::focusWidget(), status);
    // A QLineEdit selects its whole text when reached by Tab, which would have a reader announce
    // the message as selected.
    QVERIFY(!status->hasSelectedText());
    QAccessibleTextInterface *text = f.reader(status)->textInterface();
    QVERIFY(text);
    QCOMPARE(text->selectionCount(), 0);
    QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("Pick the PIECE you want to use in this game"));
}

void TestAccessibility::aClickOrAKeyIsToldAsOneMessage()
{
    Fixture f;
    f.startPlaying();
    auto *announcer = f.control<Announcer>("announcer");
    const int before = announcer->count();
    // The click runs the move, the referee's pass and the reply: one message for all of it.
    QTest::mouseClick(f.cell(5), Qt::LeftButton);
    const QStringList told = toldSince(announcer, before);
    QCOMPARE(told.size(), 1);
    QVERIFY2(told.first().startsWith(QLatin1String("Your move|Ball in Row 2, column 2. Computer's move: Tube in Row ")),
             qPrintable(told.first()));
    QVERIFY2(told.first().endsWith(QLatin1String(". Your turn")), qPrintable(told.first()));
}

void TestAccessibility::aDigitFocusesThePlayedCellBeforeTheMoveIsTold()
{
    // The order of the focus and the message is the bus's, which the end-to-end test reads;
    // here: the played cell is the focused one, and the key told one message.
    Fixture f;
    f.startPlaying();
    QWidget *board = f.control("SSFrame1");
    QCOMPARE(QApplication::focusWidget(), board);
    auto *announcer = f.control<Announcer>("announcer");
    const int before = announcer->count();
    QTest::keyClick(board, Qt::Key_1);
    QCOMPARE(f.game.board().cell(1), CellContent::Ball);
    QVERIFY(f.reader(f.cell(1))->state().focused);
    QCOMPARE(f.reader(board)->focusChild()->object(), f.cell(1));
    const QStringList told = toldSince(announcer, before);
    QCOMPARE(told.size(), 1);
    QVERIFY2(told.first().startsWith(QLatin1String("Your move|Ball in Row 1, column 1. Computer's move: ")),
             qPrintable(told.first()));
    // The arrow back toward where the cursor stood goes on from the played cell.
    QTest::keyClick(board, Qt::Key_Right);
    QVERIFY(f.reader(f.cell(2))->state().focused);
}

void TestAccessibility::anArrowAtTheEdgeIsAnsweredByACue_data()
{
    QTest::addColumn<int>("toward");
    QTest::addColumn<int>("edgeCell");
    QTest::addColumn<QString>("said");
    QTest::newRow("up") << int(Qt::Key_Up) << 2 << QStringLiteral("Row 1, column 2|Edge");
    QTest::newRow("down") << int(Qt::Key_Down) << 8 << QStringLiteral("Row 3, column 2|Edge");
    QTest::newRow("left") << int(Qt::Key_Left) << 4 << QStringLiteral("Row 2, column 1|Edge");
    QTest::newRow("right") << int(Qt::Key_Right) << 6 << QStringLiteral("Row 2, column 3|Edge");
}

void TestAccessibility::anArrowAtTheEdgeIsAnsweredByACue()
{
    QFETCH(int, toward);
    QFETCH(int, edgeCell);
    QFETCH(QString, said);
    Fixture f;
    f.startPlaying();
    QWidget *board = f.control("SSFrame1");
    auto *announcer = f.control<Announcer>("announcer");
    // From the centre one step reaches the edge's cell: its focus, and no message.
    int before = announcer->count();
    QTest::keyClick(board, Qt::Key(toward));
    QVERIFY(f.reader(f.cell(edgeCell))->state().focused);
    QCOMPARE(announcer->count(), before);
    // The next step has nowhere to go: the cursor stays, and the cue says so.
    before = announcer->count();
    QTest::keyClick(board, Qt::Key(toward));
    QCOMPARE(toldSince(announcer, before), QStringList{said});
    QCOMPARE(f.control<KeyboardPlay>("keyboardPlay")->cursor().cell(), edgeCell);
}

void TestAccessibility::statusBoxChangesAreToldOnceWhereverTheFocusIs_data()
{
    QTest::addColumn<bool>("inStatusBox");
    QTest::addColumn<bool>("fromMenu");
    QTest::addColumn<bool>("notified");
    QTest::newRow("focus in the status box") << true << false << true;
    QTest::newRow("focus on the board") << false << false << true;
    QTest::newRow("focus on the board, from the menu") << false << true << true;
    // The menu gives the focus back to the box, which the reader then reads, new text and all.
    QTest::newRow("focus in the status box, from the menu") << true << true << false;
}

void TestAccessibility::statusBoxChangesAreToldOnceWhereverTheFocusIs()
{
    // The box's own change events, which a reader speaks where the focus is, are left out on
    // the bus (the end-to-end test hears none); the message is told once either way.
    QFETCH(bool, inStatusBox);
    QFETCH(bool, fromMenu);
    QFETCH(bool, notified);
    Fixture f;
    f.startPlaying();
    auto *status = f.control<QLineEdit>("txtMessage");
    (inStatusBox ? static_cast<QWidget *>(status) : f.control("SSFrame1"))->setFocus(Qt::OtherFocusReason);
    QCOMPARE(status->hasFocus(), inStatusBox);
    auto *announcer = f.control<Announcer>("announcer");
    const int before = announcer->count();
    // An entry chosen in a menu runs as the menu closes.
    if (fromMenu)
        QVERIFY(QMetaObject::invokeMethod(f.control<QMenu>("mnuPlay"), "aboutToHide"));
    f.form.findChild<QAction *>(QStringLiteral("mnuEasy"))->trigger();
    const QString said = QStringLiteral("An easy computer plays from the next New Game");
    QCOMPARE(status->text(), said);
    QCOMPARE(toldSince(announcer, before),
             notified ? QStringList{QStringLiteral("Status Messages:|") + said} : QStringList());
    // What the reader reads from the box is the new text.
    QAccessibleTextInterface *text = f.reader(status)->textInterface();
    QCOMPARE(text->text(0, text->characterCount()), said);
    // Once the menu's event is over, a status is told again.
    QCoreApplication::processEvents();
    const int later = announcer->count();
    f.form.findChild<QAction *>(QStringLiteral("mnuComputer"))->trigger();
    QCOMPARE(announcer->count(), later + 1);
}

void TestAccessibility::f10OpensTheFirstMenuOnItsFirstEntry()
{
    Fixture f;
    auto *options = f.control<QMenu>("mnuOptions");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
    QTRY_VERIFY_WITH_TIMEOUT(options->isVisible(), test::HangGuardMs);
    QCOMPARE(options->activeAction(), f.form.findChild<QAction *>(QStringLiteral("mnuNew")));
    // The arrows go on to the other menus, as from a menu opened by its letter.
    QTest::keyClick(options, Qt::Key_Right);
    auto *play = f.control<QMenu>("mnuPlay");
    QTRY_VERIFY_WITH_TIMEOUT(play->isVisible(), test::HangGuardMs);
    QVERIFY(!options->isVisible());
    QTest::keyClick(play, Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!play->isVisible(), test::HangGuardMs);
}

// The tests show real widgets and move the focus, so they need the full QApplication this macro
// creates.
QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
