// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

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

// The first letter of a translated key, as upper case: a key's code is its upper-case letter.
QChar keyLetter(const QString &text)
{
    return text.isEmpty() ? QChar() : text.front().toUpper();
}

// The piece a letter key picks, if any: by the letter it types, or else, when what it types is
// no Latin letter, by the Latin letter in its place.
KeyCommand::Kind pickOf(int key, int latinKey)
{
    const PieceKeys keys = pieceKeys();
    const auto pickFor = [&keys](int code) {
        if (code > 0 && code <= 0xffff && QChar(code) == keys.ball)
            return KeyCommand::PickBall;
        if (code > 0 && code <= 0xffff && QChar(code) == keys.tube)
            return KeyCommand::PickTube;
        return KeyCommand::None;
    };
    if (const KeyCommand::Kind typed = pickFor(key); typed != KeyCommand::None)
        return typed;
    const bool latinTyped = key >= Qt::Key_A && key <= Qt::Key_Z;
    const bool letterTyped = key > 0 && key <= 0xffff && QChar(key).isLetter();
    if (letterTyped && !latinTyped && latinKey >= Qt::Key_A && latinKey <= Qt::Key_Z)
        return pickFor(latinKey);
    return KeyCommand::None;
}

} // namespace

PieceKeys pieceKeys()
{
    //: The key that picks a piece: the first letter of the piece's name, one letter, which must
    //: differ from the other piece's key.
    return {keyLetter(QCoreApplication::translate("zv::KeyboardCursor", "B", "the key that picks the Ball")),
            keyLetter(QCoreApplication::translate("zv::KeyboardCursor", "T", "the key that picks the Tube"))};
}

KeyCommand boardKey(int key, Qt::KeyboardModifiers modifiers, int latinKey)
{
    if (!plain(modifiers))
        return {};
    if (const KeyCommand::Kind pick = pickOf(key, latinKey); pick != KeyCommand::None)
        return {pick, CursorMove::Left, 0};
    switch (key) {
    case Qt::Key_Left:
        return {KeyCommand::Move, CursorMove::Left, 0};
    case Qt::Key_Right:
        return {KeyCommand::Move, CursorMove::Right, 0};
    case Qt::Key_Up:
        return {KeyCommand::Move, CursorMove::Up, 0};
    case Qt::Key_Down:
        return {KeyCommand::Move, CursorMove::Down, 0};
    default:
        break;
    }
    if (isPress(key))
        return {KeyCommand::PressCursor, CursorMove::Left, 0};
    if (key >= Qt::Key_1 && key <= Qt::Key_9 && !(modifiers & Qt::ShiftModifier))
        return {KeyCommand::PressCell, CursorMove::Left, key - Qt::Key_0};
    return {};
}

KeyCommand chooserKey(int key, Qt::KeyboardModifiers modifiers, int latinKey)
{
    if (!plain(modifiers))
        return {};
    if (const KeyCommand::Kind pick = pickOf(key, latinKey); pick != KeyCommand::None)
        return {pick, CursorMove::Left, 0};
    if (key == Qt::Key_Left)
        return {KeyCommand::PickBall, CursorMove::Left, 0};
    if (key == Qt::Key_Right)
        return {KeyCommand::PickTube, CursorMove::Left, 0};
    if (isPress(key))
        return {KeyCommand::PressFocused, CursorMove::Left, 0};
    return {};
}

} // namespace zv
