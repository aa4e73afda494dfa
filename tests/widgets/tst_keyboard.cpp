// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Playing the main window from the keyboard: the focus order, the board's cursor, and keys that
// do exactly what the matching clicks do.

#include "widgets/picturebox.h"
#include "flow/ui/form1.h"
#include "flow/ui/keyboardplay.h"
#include "fakes/windowfixture.h"

#include <QAction>
#include <QLineEdit>
#include <QtTest>

using namespace zv;

namespace {

struct Fixture : test::WindowFixture
{
    Fixture() { showActive(); }

    QWidget *board() { return control("SSFrame1"); }
    KeyboardPlay *keyboard() { return control<KeyboardPlay>("keyboardPlay"); }
    QWidget *focused() { return QApplication::focusWidget(); }
    // The placeholder lets a comparison fail with a readable name when nothing has the focus.
    QString focusedName() { return focused() ? focused()->objectName() : QStringLiteral("(none)"); }

    // The referee timer ticks only when the test ticks it (clock.tick()): between steps no beat
    // falls, so every tick counted is one that a move ran or that the test gave.

    // Keys by name: "^N" is Ctrl+N, "kp5" the keypad's 5, "1".."9" the top row, else a key name.
    void key(const QString &name)
    {
        QWidget *target = focused() ? focused() : &form;
        if (name == QLatin1String("^N"))
            QTest::keyClick(target, Qt::Key_N, Qt::ControlModifier);
        else if (name.startsWith(QLatin1String("kp")))
            QTest::keyClick(target, Qt::Key(Qt::Key_0 + name.mid(2).toInt()), Qt::KeypadModifier);
        else if (name.size() == 1 && name.at(0).isDigit())
            QTest::keyClick(target, Qt::Key(Qt::Key_0 + name.toInt()));
        else
            QTest::keyClick(target, Qt::Key(QKeySequence::fromString(name)[0].key()));
        QCoreApplication::processEvents();
    }
    void keys(const QString &names)
    {
        for (const QString &name : names.split(u' ', Qt::SkipEmptyParts))
            key(name);
    }
    // Clicks by name: "new" the New Game button, "ball"/"tube" the pictures, "c1".."c9" the cells.
    void clicks(const QString &names)
    {
        for (const QString &name : names.split(u' ', Qt::SkipEmptyParts)) {
            QWidget *target = name == QLatin1String("new")    ? control("SSCommand1")
                              : name == QLatin1String("ball") ? control("Image1")
                              : name == QLatin1String("tube") ? control("Image2")
                                                              : cell(name.mid(1).toInt());
            QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
            QCoreApplication::processEvents();
        }
    }

    // Everything the game holds and the player could see of it, as one comparable text.
    QString snapshot()
    {
        const GameState &s = game.state();
        const Board &b = game.board();
        QString cells;
        QString enabled;
        for (int n = 1; n <= CellCount; ++n) {
            cells += b.cell(n) == CellContent::Ball ? u'B' : b.cell(n) == CellContent::Tube ? u'T' : u'.';
            enabled += b.cellEnabled(n) ? u'1' : u'0';
        }
        QString markers;
        for (int i = 0; i < LineCount; ++i)
            markers += b.markerVisible(lineAt(i)) ? u'1' : u'0';
        QStringList boxes;
        for (const test::ShownBox &box : dialogs.boxes)
            boxes << box.text;
        return QStringLiteral("cells %1 enabled %2 markers %3 chooser %4 | GameOn %5 MovesAllowed %6 LineMade %7 "
                              "UserWon %8 GameDrawn %9 SkipCpuReply %10 ClockTicks %11 UserPiece %12 CpuPiece %13 "
                              "UserScore %14 CpuScore %15 | status %16 | boxes %17 | asked %18 | Timer1 %19")
            .arg(cells, enabled, markers)
            .arg(b.chooserVisible())
            .arg(s.GameOn)
            .arg(s.MovesAllowed)
            .arg(s.LineMade)
            .arg(s.UserWon)
            .arg(s.GameDrawn)
            .arg(s.SkipCpuReply)
            .arg(s.ClockTicks)
            .arg(int(s.UserPiece))
            .arg(int(s.CpuPiece))
            .arg(s.UserScore)
            .arg(s.CpuScore)
            .arg(b.statusText(), boxes.join(u'/'))
            .arg(dialogs.inputs.size())
            .arg(clock.timerRunning());
    }
};

} // namespace

class TestKeyboard : public QObject
{
    Q_OBJECT
private slots:
    void tabRunsStatusBoardPicturesNewGameQuit_data();
    void tabRunsStatusBoardPicturesNewGameQuit();
    void newGameFocusesTheChooserAndTheChoiceTheBoard_data();
    void newGameFocusesTheChooserAndTheChoiceTheBoard();
    void aPieceKeyPicksByItsPlaceUnderARussianLayout_data();
    void aPieceKeyPicksByItsPlaceUnderARussianLayout();
    void arrowsMoveTheCursorAndStopAtTheEdges();
    void keyboardGameLeavesTheStateOfTheSameClicks_data();
    void keyboardGameLeavesTheStateOfTheSameClicks();
    void keysThatWouldDoNothingDoNothing_data();
    void keysThatWouldDoNothingDoNothing();
    void cursorMarkIsApartFromTheHoverFrame();
    void mousePlayerNeverSeesTheKeyboardMarks();
    void keysTypedInTheStatusBoxGoIntoIt();
};

void TestKeyboard::tabRunsStatusBoardPicturesNewGameQuit_data()
{
    QTest::addColumn<bool>("choosing");
    // The names start with the widget focused at the outset and end with the same one, which
    // proves that the ring closes.
    QTest::addColumn<QStringList>("order");
    // Hidden pictures take no focus: before New Game, and after the choice, Tab skips them.
    QTest::newRow("no game") << false
                             << QStringList{"txtMessage", "SSFrame1", "SSCommand1", "SSCommand2", "txtMessage"};
    QTest::newRow("choosing")
        << true << QStringList{"Image1", "Image2", "SSCommand1", "SSCommand2", "txtMessage", "SSFrame1", "Image1"};
}

void TestKeyboard::tabRunsStatusBoardPicturesNewGameQuit()
{
    QFETCH(bool, choosing);
    QFETCH(QStringList, order);
    Fixture f;
    if (choosing)
        f.key(QStringLiteral("^N"));
    QCOMPARE(f.focusedName(), order.first());
    // Starts at 1, as the first name was checked before any Tab.
    for (qsizetype i = 1; i < order.size(); ++i) {
        f.key(QStringLiteral("Tab"));
        QCOMPARE(f.focusedName(), order.at(i));
    }
    // Backwards, Shift+Tab walks the same ring.
    QTest::keyClick(f.focused(), Qt::Key_Backtab, Qt::ShiftModifier);
    // The last name repeats the first, so one step back is the entry before it: SSCommand2 with no
    // game, SSFrame1 while choosing.
    QCOMPARE(f.focusedName(), order.at(order.size() - 2));
}

void TestKeyboard::newGameFocusesTheChooserAndTheChoiceTheBoard_data()
{
    QTest::addColumn<QString>("start");  // how New Game is run
    QTest::addColumn<QString>("choose"); // how the piece is picked
    QTest::newRow("Ctrl+N then B") << "^N" << "key b";
    QTest::newRow("Ctrl+N then Right") << "^N" << "key Right";
    QTest::newRow("button by Space then T") << "button" << "key t";
    QTest::newRow("clicked New Game, clicked Tube") << "click" << "click tube";
}

void TestKeyboard::newGameFocusesTheChooserAndTheChoiceTheBoard()
{
    QFETCH(QString, start);
    QFETCH(QString, choose);
    Fixture f;
    if (start == QLatin1String("^N")) {
        f.key(start);
    } else if (start == QLatin1String("button")) {
        // Focus is given as if by Tab, so that the button counts as reached from the keyboard.
        f.control("SSCommand1")->setFocus(Qt::TabFocusReason);
        f.key(QStringLiteral("Space"));
    } else {
        f.clicks(QStringLiteral("new"));
    }
    QVERIFY(f.game.board().chooserVisible());
    QCOMPARE(f.focusedName(), QStringLiteral("Image1"));
    // The focus is marked for a keyboard player only.
    QCOMPARE(f.control<PictureBox>("Image1")->keyMarked(), start != QLatin1String("click"));
    // The toss must be scripted before the piece is picked, as the choice is what starts play;
    // forToss(1) lets the player open.
    f.random.draws = {test::ScriptedRandom::forToss(1)};
    if (choose.startsWith(QLatin1String("key")))
        f.key(choose.mid(4));
    else
        f.clicks(choose.mid(6));
    QVERIFY(f.game.state().MovesAllowed);
    QCOMPARE(f.focusedName(), QStringLiteral("SSFrame1"));
    // The cursor starts on cell 5, the centre, and its mark shows there only if the piece was
    // picked by key.
    QCOMPARE(f.cell(5)->keyMarked(), choose.startsWith(QLatin1String("key")));
}

void TestKeyboard::aPieceKeyPicksByItsPlaceUnderARussianLayout_data()
{
    QTest::addColumn<bool>("onTheBoard"); // the key is pressed on the board, else on the chooser
    QTest::addColumn<int>("letter");      // what the Russian layout types there
    QTest::addColumn<quint32>("keyCode"); // where the key sits, as X11 and Wayland number it
    QTest::addColumn<int>("picked");
    QTest::newRow("и on the B key, on the chooser") << false << int(u'И') << quint32(56) << int(Piece::Ball);
    QTest::newRow("е on the T key, on the chooser") << false << int(u'Е') << quint32(28) << int(Piece::Tube);
    QTest::newRow("е on the T key, on the board") << true << int(u'Е') << quint32(28) << int(Piece::Tube);
}

void TestKeyboard::aPieceKeyPicksByItsPlaceUnderARussianLayout()
{
    QFETCH(bool, onTheBoard);
    QFETCH(int, letter);
    QFETCH(quint32, keyCode);
    QFETCH(int, picked);
    Fixture f;
    f.key(QStringLiteral("^N"));
    if (onTheBoard)
        f.board()->setFocus(Qt::TabFocusReason);
    f.random.draws = {test::ScriptedRandom::forToss(1)};
    const QString typed(QChar(letter).toLower());
    QKeyEvent press(QEvent::KeyPress, letter, Qt::NoModifier, keyCode, 0, 0, typed);
    QApplication::sendEvent(f.focused(), &press);
    QKeyEvent release(QEvent::KeyRelease, letter, Qt::NoModifier, keyCode, 0, 0, typed);
    QApplication::sendEvent(f.focused(), &release);
    QCoreApplication::processEvents();
    QVERIFY(f.game.state().MovesAllowed);
    QCOMPARE(int(f.game.state().UserPiece), picked);
}

void TestKeyboard::arrowsMoveTheCursorAndStopAtTheEdges()
{
    Fixture f;
    f.key(QStringLiteral("Tab"));
    QCOMPARE(f.focusedName(), QStringLiteral("SSFrame1"));
    QCOMPARE(f.keyboard()->cursor().cell(), 5);
    // Cells are numbered by rows of three, so Up and Down change the cell by 3 and Left and Right
    // by 1. From 5 the path is 2, 1, 4, 7, 8, 9, and each repeated arrow pushes against an edge
    // and must leave the cursor where it is.
    const QList<QPair<QString, int>> steps{{"Up", 2},  {"Up", 2},    {"Left", 1}, {"Left", 1}, {"Down", 4},
                                           {"Down", 7}, {"Down", 7}, {"Right", 8}, {"Right", 9}, {"Right", 9}};
    for (const auto &[key, cell] : steps) {
        f.key(key);
        QCOMPARE(f.keyboard()->cursor().cell(), cell);
        // All nine cells are checked, so a mark left behind on the previous cell fails as well.
        for (int n = 1; n <= CellCount; ++n)
            QCOMPARE(f.cell(n)->keyMarked(), n == cell);
    }
    // The focus stays on the board: arrows never walk out of it.
    QCOMPARE(f.focusedName(), QStringLiteral("SSFrame1"));
}

void TestKeyboard::keyboardGameLeavesTheStateOfTheSameClicks_data()
{
    // The random draws are handed out in the order listed, the toss first. Both runs of a row get
    // the same list, so the computer answers alike.
    QTest::addColumn<QList<double>>("draws");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("clicks");
    QTest::addColumn<int>("filled"); // cells filled at the end, so that a row cannot pass on an idle board
    const double userOpens = test::ScriptedRandom::forToss(1);
    const double cpuOpens = test::ScriptedRandom::forToss(2);
    const double low = 0.05; // the computer's random cell, when no rule picks one
    // The keys and clicks name all nine cells, because some will already be the computer's when
    // their turn comes; those must be passed over alike in both runs.
    QTest::newRow("digits on the top row, the Ball by B")
        << QList<double>{userOpens, low} << "^N b 1 5 9 3 7 2 4 6 8" << "new ball c1 c5 c9 c3 c7 c2 c4 c6 c8" << 5;
    // From 5, Up and Left reach 1, and the later arrows lead to 2, 3, 6 and 9, which are the cells
    // clicked in the other run.
    QTest::newRow("arrows and Space, the Tube by T")
        << QList<double>{userOpens, low} << "^N t Up Left Space Right Space Right Space Down Space Down Space"
        << "new tube c1 c2 c3 c6 c9" << 5;
    // The second draw is the computer's opening cell. A digit takes the cursor along: after kp9,
    // Up leads to 6, so Return there matches the click on c6.
    QTest::newRow("keypad digits and Enter, the Ball by Left, the computer opens")
        << QList<double>{cpuOpens, test::ScriptedRandom::forCell(1), low} << "^N Left kp5 kp9 Up Return kp3 kp7"
        << "new ball c5 c9 c6 c3 c7" << 5;
    // Ctrl+N puts the focus on Image1, so a single Tab reaches the Tube. The two filled cells are
    // the player's 5 and the computer's reply.
    QTest::newRow("Tab to the Tube and Space")
        << QList<double>{userOpens, low} << "^N Tab Space 5" << "new tube c5" << 2;
    // The final Return has no click to match, so the two runs agree only if it changes nothing
    // once the game is over.
    QTest::newRow("a whole game to a finish")
        << QList<double>{userOpens, 0.95, 0.05, 0.5} << "^N b 1 2 3 4 5 6 7 8 9 Return"
        << "new ball c1 c2 c3 c4 c5 c6 c7 c8 c9" << 5;
    // Each of the two games needs its own toss and its own draw for the reply. Only the second
    // game's two pieces may be left on the board.
    QTest::newRow("New Game in the middle of a game")
        << QList<double>{userOpens, low, userOpens, low} << "^N b 5 ^N t 1" << "new ball c5 new tube c1" << 2;
}

void TestKeyboard::keyboardGameLeavesTheStateOfTheSameClicks()
{
    QFETCH(QList<double>, draws);
    QFETCH(QString, keys);
    QFETCH(QString, clicks);
    QFETCH(int, filled);
    QString byKeys;
    {
        Fixture f;
        f.random.draws.assign(draws.begin(), draws.end());
        f.keys(keys);
        // One beat of the referee timer after the last step, in both games alike.
        f.clock.tick();
        byKeys = f.snapshot();
        int taken = 0;
        for (int n = 1; n <= CellCount; ++n)
            taken += !f.game.board().isEmpty(n);
        QVERIFY2(taken >= filled, qPrintable(byKeys));
    }
    QString byClicks;
    {
        Fixture f;
        f.random.draws.assign(draws.begin(), draws.end());
        f.clicks(clicks);
        f.clock.tick();
        byClicks = f.snapshot();
    }
    QCOMPARE(byKeys, byClicks);
}

void TestKeyboard::keysThatWouldDoNothingDoNothing_data()
{
    QTest::addColumn<QString>("before"); // keys to reach the situation
    QTest::addColumn<QString>("idle");   // keys that must change nothing
    QTest::newRow("no game yet") << "Tab" << "5 Space Return b t";
    // From Image1 the five Tabs pass Image2, SSCommand1, SSCommand2 and txtMessage and end on the
    // board, while the chooser is still open.
    QTest::newRow("choosing: digits and Space on the board") << "^N Tab Tab Tab Tab Tab" << "5 Space 1";
    QTest::newRow("choosing: a digit on a picture") << "^N" << "5 Up 0";
    QTest::newRow("a taken cell by digit") << "^N b 5" << "5";
    // The digit 5 leaves the cursor on the cell it filled, so Space and Return both aim at a taken
    // cell.
    QTest::newRow("a taken cell under the cursor") << "^N b 5" << "Space Return";
    QTest::newRow("B and T once the choice is made") << "^N b" << "b t";
    QTest::newRow("after the game is won") << "^N b 1 2 3 4 5 6 7" << "8 9 Space";
}

void TestKeyboard::keysThatWouldDoNothingDoNothing()
{
    QFETCH(QString, before);
    QFETCH(QString, idle);
    Fixture f;
    // The toss lets the player open; the other draws serve the computer's random replies.
    f.random.draws = {test::ScriptedRandom::forToss(1), 0.99, 0.99, 0.99};
    f.keys(before);
    const QString snapshot = f.snapshot();
    // The cursor and the focus are not part of the snapshot, so they are kept and compared
    // separately.
    const int cursor = f.keyboard()->cursor().cell();
    const QString focus = f.focusedName();
    f.keys(idle);
    QCOMPARE(f.snapshot(), snapshot);
    QCOMPARE(f.keyboard()->cursor().cell(), cursor);
    QCOMPARE(f.focusedName(), focus);
}

void TestKeyboard::cursorMarkIsApartFromTheHoverFrame()
{
    Fixture f;
    f.key(QStringLiteral("^N"));
    // The pointer frames cell 3; the keyboard then walks the cursor over other cells.
    QTest::mouseMove(f.cell(3), f.cell(3)->rect().center());
    QCoreApplication::processEvents();
    QVERIFY(f.cell(3)->bordered());
    f.random.draws = {test::ScriptedRandom::forToss(1)};
    // B makes the choice and moves the focus to the board; Left and Up then take the cursor from 5
    // through 4 to 1.
    f.keys(QStringLiteral("b Left Up"));
    QCOMPARE(f.keyboard()->cursor().cell(), 1);
    for (int n = 1; n <= CellCount; ++n)
        QCOMPARE(f.cell(n)->bordered(), n == 3);
    QVERIFY(f.cell(1)->keyMarked());
    QVERIFY(!f.cell(3)->keyMarked());

    // Drawn: the hover frame on the edge, the cursor's thick frame inside it in its own colour.
    f.cell(1)->setBordered(true); // both on one cell: each must still be seen
    const QImage both = f.cell(1)->grab().toImage();
    const QColor mark = PictureBox::keyMarkColor();
    // The middle row is sampled so that only the left side of each frame is crossed, clear of the
    // corners.
    QCOMPARE(both.pixelColor(0, both.height() / 2), QColor(Qt::black));
    for (int x = 2; x <= 4; ++x)
        QCOMPARE(both.pixelColor(x, both.height() / 2), mark);
    // Column 1 lies between the two frames and must not take the mark's colour, or they would run
    // together.
    QVERIFY(both.pixelColor(1, both.height() / 2) != mark);
    const QImage hoverOnly = f.cell(3)->grab().toImage();
    QCOMPARE(hoverOnly.pixelColor(0, hoverOnly.height() / 2), QColor(Qt::black));
    // Column 3 is within the cursor's frame on a marked cell, so here it shows that hovering alone
    // does not draw that frame.
    QVERIFY(hoverOnly.pixelColor(3, hoverOnly.height() / 2) != mark);
}

void TestKeyboard::mousePlayerNeverSeesTheKeyboardMarks()
{
    Fixture f;
    f.random.draws = {test::ScriptedRandom::forToss(1), 0.05};
    f.clicks(QStringLiteral("new ball c1"));
    QCOMPARE(f.focusedName(), QStringLiteral("SSFrame1"));
    for (int n = 1; n <= CellCount; ++n)
        QVERIFY(!f.cell(n)->keyMarked());
    // A key brings the mark; the next click takes it away again.
    f.key(QStringLiteral("Right"));
    // The click on cell 1 did not move the cursor: it was still on 5, so Right brings it to 6.
    QVERIFY(f.cell(6)->keyMarked());
    f.clicks(QStringLiteral("c9"));
    for (int n = 1; n <= CellCount; ++n)
        QVERIFY(!f.cell(n)->keyMarked());
}

void TestKeyboard::keysTypedInTheStatusBoxGoIntoIt()
{
    Fixture f;
    // The chooser is open, so B or T would pick a piece if the key got past the status box.
    f.key(QStringLiteral("^N"));
    auto *status = f.control<QLineEdit>("txtMessage");
    status->setFocus(Qt::MouseFocusReason);
    // Emptied so that the text checked below is just what was typed.
    status->clear();
    const QString before = f.snapshot();
    QTest::keyClicks(status, QStringLiteral("b5 t9"));
    QTest::keyClick(status, Qt::Key_Left);
    QTest::keyClick(status, Qt::Key_Space);
    // Left puts the caret before the 9 and Space is inserted there, which turns "b5 t9" into "b5 t
    // 9".
    QCOMPARE(status->text(), QStringLiteral("b5 t 9"));
    QVERIFY(f.game.board().chooserVisible());
    // Had the digits or Left reached the board, the cursor would have left cell 5.
    QCOMPARE(f.keyboard()->cursor().cell(), 5);
    // Only the board and the game's state are compared; the status section is left out because
    // typing may change it.
    QCOMPARE(f.snapshot().section(u'|', 0, 1), before.section(u'|', 0, 1));
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
