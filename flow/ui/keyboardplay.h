// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board/keyboardcursor.h"

#include <QObject>

#include <array>

class QWidget;

namespace zv {

class Announcer;
class BoardCell;
class PictureBox;

// Play without a mouse: the board frame takes the keys and turns them into presses of the
// very cells and pictures a click would reach, so the game sees the same clicks either way.
// It keeps the cursor, draws the keyboard's marks only while the keyboard is in use (from a key
// press to the next mouse press, so a mouse player never sees them), and tells the screen
// reader where the cursor stands: every key that moves it is followed by the cell's focus, one
// that meets the board's edge by a short cue, and what a key's move made the game tell comes
// after the focus.
class KeyboardPlay : public QObject
{
    Q_OBJECT
public:
    KeyboardPlay(QWidget *board, const std::array<BoardCell *, 9> &cells, PictureBox *ball, PictureBox *tube,
                 Announcer *announcer, QObject *parent = nullptr);

    const KeyboardCursor &cursor() const { return m_cursor; }
    bool keyboardInUse() const { return m_keyboardInUse; }

    // New Game showed the chooser: the next key picks.
    void chooserShown();
    // The choice is about to hide the chooser: the next keys play.
    void choiceMade();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool boardKeyPressed(const KeyCommand &command);
    bool chooserKeyPressed(PictureBox *picture, const KeyCommand &command);
    // Presses the Ball or the Tube picture for a pick command; false for any other command.
    bool pick(const KeyCommand &command);
    void moveCursorTo(int n);
    void renderMarks();
    void tellCursorFocus();
    BoardCell *cell(int n) const { return m_cells.at(static_cast<std::size_t>(n - 1)); }

    QWidget *m_board;
    std::array<BoardCell *, 9> m_cells;
    PictureBox *m_ball;
    PictureBox *m_tube;
    Announcer *m_announcer;
    KeyboardCursor m_cursor;
    bool m_keyboardInUse = false;
};

} // namespace zv
