// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The board's keyboard cursor and what each key means to the board and to the piece chooser.

#include "board/keyboardcursor.h"
#include "fakes/cellnames.h"

#include <QtTest>

using namespace zv;

// Lets KeyCommand be used as a column type in the test tables. The macro has to stand at global
// scope, hence the full name and the place before the unnamed namespace.
Q_DECLARE_METATYPE(zv::KeyCommand)

namespace {

// These three helpers build the expected commands for the key tables. The cell number has no
// meaning for a move, so it is 0.
KeyCommand move(CursorMove direction) { return {KeyCommand::Move, direction, 0}; }
// The direction has no meaning here; Left is a filler, the same one of() uses, so the tables write
// unused fields in one way.
KeyCommand pressCell(int n) { return {KeyCommand::PressCell, CursorMove::Left, n}; }
KeyCommand of(KeyCommand::Kind kind) { return {kind, CursorMove::Left, 0}; }

} // namespace

// The tests cover three things: the cursor's steps on the board, the names and coordinates of
// cells, and the two key tables. Keys go in as plain codes with modifiers, so no widget or key
// event is needed.
class TestKeyboardCursor : public QObject
{
    Q_OBJECT
private slots:
    void cursorStartsInTheCentre();
    void cursorMovesAndStopsAtTheEdges_data();
    void cursorMovesAndStopsAtTheEdges();
    void cellsAreNamedByRowAndColumn_data();
    void cellsAreNamedByRowAndColumn();
    void boardKeys_data();
    void boardKeys();
    void chooserKeys_data();
    void chooserKeys();
};

void TestKeyboardCursor::cursorStartsInTheCentre()
{
    QCOMPARE(KeyboardCursor().cell(), 5);
}

void TestKeyboardCursor::cursorMovesAndStopsAtTheEdges_data()
{
    // Moves as letters: L left, R right, U up, D down. "stayed" counts the moves that hit an edge.
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("moves");
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("stayed");
    QTest::newRow("one step each way from the centre") << 5 << "L" << 4 << 0;
    QTest::newRow("right from the centre") << 5 << "R" << 6 << 0;
    QTest::newRow("up from the centre") << 5 << "U" << 2 << 0;
    QTest::newRow("down from the centre") << 5 << "D" << 8 << 0;
    // Cells run row by row, so plain arithmetic would take 4 - 1 to 3, the end of the row above.
    // The cursor must stay on 4 instead.
    QTest::newRow("left edge stops, no wrap to the row above") << 4 << "L" << 4 << 1;
    // The mirror case: 3 + 1 would be 4, the start of the row below.
    QTest::newRow("right edge stops, no wrap to the row below") << 3 << "R" << 3 << 1;
    // Up is a step of 3, which from 2 would give -1, and down from 8 would give 11; both must
    // leave the cursor where it is.
    QTest::newRow("top edge stops") << 2 << "U" << 2 << 1;
    QTest::newRow("bottom edge stops") << 8 << "D" << 8 << 1;
    // The path is 5, 2, 1, and then up and left both fail at the corner, which gives the 2 in the
    // last column.
    QTest::newRow("to the top left corner and against it") << 5 << "ULUL" << 1 << 2;
    QTest::newRow("to the bottom right corner and against it") << 5 << "DRDR" << 9 << 2;
    // The path is 1, 2, 3, 6, 9, 8, 7, 4, 1: all four directions along all four edges without a
    // refused step.
    QTest::newRow("round the board") << 1 << "RRDDLLUU" << 1 << 0;
}

void TestKeyboardCursor::cursorMovesAndStopsAtTheEdges()
{
    QFETCH(int, start);
    QFETCH(QString, moves);
    QFETCH(int, end);
    QFETCH(int, stayed);
    KeyboardCursor cursor;
    cursor.moveTo(start);
    int edges = 0;
    for (const QChar c : moves) {
        // The last branch has no test of its own, so any letter other than L, R or U counts as
        // down.
        const CursorMove direction = c == u'L'   ? CursorMove::Left
                                     : c == u'R' ? CursorMove::Right
                                     : c == u'U' ? CursorMove::Up
                                                 : CursorMove::Down;
        const int before = cursor.cell();
        const bool moved = cursor.move(direction);
        // The return value is checked against the real change at every step, so a wrong answer
        // shows up at the move that gave it and not just in the final count.
        QCOMPARE(moved, cursor.cell() != before);
        if (!moved)
            ++edges;
    }
    QCOMPARE(cursor.cell(), end);
    QCOMPARE(edges, stayed);
}

void TestKeyboardCursor::cellsAreNamedByRowAndColumn_data()
{
    // The rows come from a shared helper, which has to supply the columns "cell" and "name" that
    // the test fetches.
    test::addCellNameRows();
}

void TestKeyboardCursor::cellsAreNamedByRowAndColumn()
{
    QFETCH(int, cell);
    QFETCH(QString, name);
    QCOMPARE(cellName(cell), name);
    // Splitting a cell into row and column and joining them again must give the same cell. This
    // holds whether rows and columns count from 0 or from 1.
    QCOMPARE(cellAt(cellRow(cell), cellColumn(cell)), cell);
}

void TestKeyboardCursor::boardKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<KeyCommand>("command");
    // A default-constructed flag set is empty, which means no modifier is held.
    const Qt::KeyboardModifiers none;
    QTest::newRow("left") << int(Qt::Key_Left) << none << move(CursorMove::Left);
    QTest::newRow("right") << int(Qt::Key_Right) << none << move(CursorMove::Right);
    QTest::newRow("up") << int(Qt::Key_Up) << none << move(CursorMove::Up);
    QTest::newRow("down") << int(Qt::Key_Down) << none << move(CursorMove::Down);
    // Qt marks keys from the numeric keypad with KeypadModifier. It must not count as a held
    // modifier like Ctrl or Alt, or the keypad would be dead.
    QTest::newRow("keypad arrow") << int(Qt::Key_Left) << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                  << move(CursorMove::Left);
    QTest::newRow("space") << int(Qt::Key_Space) << none << of(KeyCommand::PressCursor);
    QTest::newRow("return") << int(Qt::Key_Return) << none << of(KeyCommand::PressCursor);
    // Qt has two codes here: Key_Return for the main key and Key_Enter for the one on the keypad,
    // so both need a row.
    QTest::newRow("keypad enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                  << of(KeyCommand::PressCursor);
    QTest::newRow("1 top row") << int(Qt::Key_1) << none << pressCell(1);
    QTest::newRow("5 top row") << int(Qt::Key_5) << none << pressCell(5);
    QTest::newRow("9 top row") << int(Qt::Key_9) << none << pressCell(9);
    QTest::newRow("1 keypad") << int(Qt::Key_1) << Qt::KeyboardModifiers(Qt::KeypadModifier) << pressCell(1);
    // The digit is the cell number, not the key's place on the keypad: 7 sits at the top left
    // there, but cell 7 is the bottom left of the board.
    QTest::newRow("7 keypad") << int(Qt::Key_7) << Qt::KeyboardModifiers(Qt::KeypadModifier) << pressCell(7);
    // An empty KeyCommand is the answer for a key that means nothing to the board.
    QTest::newRow("0 is no cell") << int(Qt::Key_0) << none << KeyCommand{};
    QTest::newRow("b picks the Ball") << int(Qt::Key_B) << none << of(KeyCommand::PickBall);
    // Shift does not block a letter, so a capital B works as well.
    QTest::newRow("shift b too") << int(Qt::Key_B) << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                 << of(KeyCommand::PickBall);
    QTest::newRow("t picks the Tube") << int(Qt::Key_T) << none << of(KeyCommand::PickTube);
    QTest::newRow("ctrl+n is the menu's") << int(Qt::Key_N) << Qt::KeyboardModifiers(Qt::ControlModifier)
                                          << KeyCommand{};
    // The digit alone would press cell 5. With Ctrl held the key must give no command, so the
    // modifier decides before the digit does.
    QTest::newRow("ctrl+5 is nobody's") << int(Qt::Key_5) << Qt::KeyboardModifiers(Qt::ControlModifier)
                                        << KeyCommand{};
    QTest::newRow("alt+left is nobody's") << int(Qt::Key_Left) << Qt::KeyboardModifiers(Qt::AltModifier)
                                          << KeyCommand{};
    QTest::newRow("tab moves the focus, not the cursor") << int(Qt::Key_Tab) << none << KeyCommand{};
    QTest::newRow("escape") << int(Qt::Key_Escape) << none << KeyCommand{};
}

void TestKeyboardCursor::boardKeys()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(KeyCommand, command);
    QCOMPARE(boardKey(key, modifiers), command);
}

void TestKeyboardCursor::chooserKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<KeyCommand>("command");
    const Qt::KeyboardModifiers none;
    QTest::newRow("b") << int(Qt::Key_B) << none << of(KeyCommand::PickBall);
    // In the chooser the left and right arrows pick a piece at once, while on the board the same
    // keys move the cursor.
    QTest::newRow("left") << int(Qt::Key_Left) << none << of(KeyCommand::PickBall);
    QTest::newRow("t") << int(Qt::Key_T) << none << of(KeyCommand::PickTube);
    QTest::newRow("right") << int(Qt::Key_Right) << none << of(KeyCommand::PickTube);
    // Space and Return give PressFocused here and PressCursor on the board, because the chooser
    // acts on the focused control and has no cell cursor.
    QTest::newRow("space") << int(Qt::Key_Space) << none << of(KeyCommand::PressFocused);
    QTest::newRow("return") << int(Qt::Key_Return) << none << of(KeyCommand::PressFocused);
    // Up and the digits are valid board keys but must do nothing here, so the two key tables
    // cannot be merged into one.
    QTest::newRow("up picks nothing") << int(Qt::Key_Up) << none << KeyCommand{};
    QTest::newRow("a digit picks nothing") << int(Qt::Key_1) << none << KeyCommand{};
    QTest::newRow("ctrl+b") << int(Qt::Key_B) << Qt::KeyboardModifiers(Qt::ControlModifier) << KeyCommand{};
}

void TestKeyboardCursor::chooserKeys()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(KeyCommand, command);
    QCOMPARE(chooserKey(key, modifiers), command);
}

// The functions under test take numbers and flags, so no GUI application is created for them.
QTEST_GUILESS_MAIN(TestKeyboardCursor)
#include "tst_keyboardcursor.moc"
