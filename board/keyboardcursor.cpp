/*
 * Translates key presses into KeyCommand values and keeps the cell on which the keyboard cursor
 * stands. boardKey and chooserKey only say what a key means and change nothing; the caller carries
 * the command out, for example by passing its direction to move. Fields that a kind does not use
 * hold their defaults, Left and 0, so that equal commands compare equal.
 */
#include "keyboardcursor.h"

#include <QCoreApplication>

namespace zv {

QString cellName(int n)
{
    return QCoreApplication::translate("zv::KeyboardCursor", "Row %1, column %2").arg(cellRow(n)).arg(cellColumn(n));
}

bool KeyboardCursor::move(CursorMove direction)
{
    int row = cellRow(m_cell);
    int column = cellColumn(m_cell);
    switch (direction) {
    case CursorMove::Left:
        --column;
        break;
    case CursorMove::Right:
        ++column;
        break;
    case CursorMove::Up:
        --row;
        break;
    case CursorMove::Down:
        ++row;
        break;
    }
    // Row and column are checked apart because the cell number alone would hide an edge: Right
    // from cell 3 gives row 1, column 4, which cellAt would turn into cell 4, at the start of the
    // next row.
    if (row < 1 || row > 3 || column < 1 || column > 3)
        return false;
    m_cell = cellAt(row, column);
    return true;
}

void KeyboardCursor::moveTo(int n)
{
    // Other numbers leave the cursor where it is, so m_cell stays within 1 to 9.
    if (n >= 1 && n <= 9)
        m_cell = n;
}

namespace {

bool plain(Qt::KeyboardModifiers modifiers)
{
    // Shift is allowed (a capital B is still B); the keypad flag marks keypad digits and Enter.
    return !(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

bool isPress(int key)
{
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

KeyCommand boardKey(int key, Qt::KeyboardModifiers modifiers)
{
    if (!plain(modifiers))
        return {};
    switch (key) {
    case Qt::Key_Left:
        return {KeyCommand::Move, CursorMove::Left, 0};
    case Qt::Key_Right:
        return {KeyCommand::Move, CursorMove::Right, 0};
    case Qt::Key_Up:
        return {KeyCommand::Move, CursorMove::Up, 0};
    case Qt::Key_Down:
        return {KeyCommand::Move, CursorMove::Down, 0};
    case Qt::Key_B:
        return {KeyCommand::PickBall, CursorMove::Left, 0};
    case Qt::Key_T:
        return {KeyCommand::PickTube, CursorMove::Left, 0};
    default:
        break;
    }
    if (isPress(key))
        return {KeyCommand::PressCursor, CursorMove::Left, 0};
    // The digit key codes are consecutive, so Key_7 - Key_0 gives cell 7. Shift, which plain lets
    // through, is refused here.
    if (key >= Qt::Key_1 && key <= Qt::Key_9 && !(modifiers & Qt::ShiftModifier))
        return {KeyCommand::PressCell, CursorMove::Left, key - Qt::Key_0};
    return {};
}

KeyCommand chooserKey(int key, Qt::KeyboardModifiers modifiers)
{
    if (!plain(modifiers))
        return {};
    if (key == Qt::Key_B || key == Qt::Key_Left)
        return {KeyCommand::PickBall, CursorMove::Left, 0};
    if (key == Qt::Key_T || key == Qt::Key_Right)
        return {KeyCommand::PickTube, CursorMove::Left, 0};
    if (isPress(key))
        return {KeyCommand::PressFocused, CursorMove::Left, 0};
    return {};
}

} // namespace zv
