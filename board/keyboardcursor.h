// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <Qt>

#include <cstdint>

namespace zv {

// A cell's place on the board: rows and columns 1 to 3, cell 1 at the top left.
inline constexpr int cellRow(int n) { return (n - 1) / 3 + 1; }
inline constexpr int cellColumn(int n) { return (n - 1) % 3 + 1; }
inline constexpr int cellAt(int row, int column) { return (row - 1) * 3 + column; }
// The name a screen reader gives cell n: "Row 1, column 2".
QString cellName(int n);

enum class CursorMove : std::uint8_t { Left, Right, Up, Down };

// The board's keyboard cursor: the cell the next Space or Enter plays. It walks over all nine
// cells, taken ones too, so that a player can read the whole board, and stops at the edges:
// a press at the edge leaves it where it is instead of jumping to the far side.
class KeyboardCursor
{
public:
    int cell() const { return m_cell; }
    // False when the cursor stood at that edge already.
    bool move(CursorMove direction);
    void moveTo(int n);

private:
    int m_cell = 5; // the centre: one step from every side
};

// What a key means to the board or to the piece chooser. Keys with Ctrl, Alt or Meta belong to
// the menu's shortcuts and mean nothing here.
struct KeyCommand
{
    enum Kind : std::uint8_t { None, Move, PressCursor, PressCell, PickBall, PickTube, PressFocused };
    Kind kind = None;
    CursorMove direction = CursorMove::Left;
    int cell = 0;

    friend bool operator==(const KeyCommand &, const KeyCommand &) = default;
};

// The letters that pick the pieces: the first letters of their names in the game's language
// (B and T in English, K and R in German), each translated on its own, as upper case.
struct PieceKeys
{
    QChar ball;
    QChar tube;
};
PieceKeys pieceKeys();

// On the board: arrows move the cursor, Space and Enter press its cell, the digits 1 to 9 (top
// row or keypad) press that cell, the piece keys pick a piece while the chooser is shown.
// latinKey is the Latin letter that the pressed key carries on a Latin layout (Qt::Key_B for
// the key that types "и" under a Russian one), or 0: under a layout without the piece's letter
// the key in its place picks it.
KeyCommand boardKey(int key, Qt::KeyboardModifiers modifiers, int latinKey = 0);
// On a piece picture of the chooser: the Ball's key or Left picks the Ball, the Tube's key or
// Right the Tube, Space and Enter press the picture that has the focus.
KeyCommand chooserKey(int key, Qt::KeyboardModifiers modifiers, int latinKey = 0);

} // namespace zv
