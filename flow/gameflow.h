// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board/board.h"
#include "board/clock.h"
#include "board/random.h"
#include "board/playmode.h"

#include <functional>
#include <vector>

namespace zv {

class Referee;
class Opponent;

// How a game is started and played: New Game, the piece choice with its coin toss, the user's move.
class GameFlow
{
public:
    GameFlow(Board &board, GameState &state, Random &random, Clock &clock, Referee &referee,
             Opponent &opponent);

    void newGame();
    // The click on the Ball (Image1) or the Tube (Image2).
    void choosePiece(Piece chosen);
    // The click on cell n (Image3 for 1 up to Image11 for 9).
    void cellClick(int n);

    // A choice in the Play menu: it takes effect at the next New Game, and the status box says so.
    void choosePlayMode(PlayMode mode);
    // The mode of the game now on (or last played), and the one the next New Game brings.
    PlayMode playMode() const { return m_mode; }
    PlayMode chosenPlayMode() const { return m_chosenMode; }
    // With two players: the piece whose turn it is, or none outside a game.
    Piece toMove() const { return m_toMove; }

    // A piece placed in the game now on, and whether the player at the board placed it.
    struct Move
    {
        int cell = 0;
        Piece piece = Piece::None;
        bool byUser = false;
        bool operator==(const Move &) const = default;
    };
    const std::vector<Move> &moves() const { return m_moves; }

    // Take back (assist.cpp): the user's last move and the computer's reply to it, with two
    // players the last move. Only while the game is on, once there is such a move, and before a
    // line or a full board ends the game; the clock keeps running. The moves taken back, the
    // latest first; none when there was nothing to take back.
    bool canTakeBack() const;
    std::vector<Move> takeBack();
    // Hint: the cell the unbeatable computer would play for whoever is to move, framed for
    // HintBeats beats of the referee timer or until the board changes. 0 when there is none.
    bool canHint() const;
    int hint();
    int hintCell() const { return m_hintCell; }
    // One beat of the referee timer: the hint's moment passes.
    void hintBeat();
    static constexpr int HintBeats = 12;
    // A game with a take-back or a hint can be won, but never sets the best record.
    bool assisted() const { return m_assisted; }

    // Told each time a hint is shown, asked again too, and with 0 once it is gone; and when New
    // Game gives up a game that had begun.
    std::function<void(int cell)> hintChanged;
    std::function<void(PlayMode mode)> gameGivenUp;

private:
    void computerReply();
    void placeReply();
    void playersMove(int n);
    // The mover the hint is for, or none when nobody may move now.
    Piece hintMover() const;
    bool gameStillOpen() const;
    void setHint(int cell);
    // The status box's word on the record, the first time a game is helped.
    void markAssisted(const QString &status, const QString &firstStatus);

    Board &m_board;
    GameState &m_state;
    Random &m_random;
    Clock &m_clock;
    Referee &m_referee;
    Opponent &m_opponent;
    PlayMode m_mode = PlayMode::Computer;
    PlayMode m_chosenMode = PlayMode::Computer;
    Piece m_toMove = Piece::None;
    std::vector<Move> m_moves;
    bool m_assisted = false;
    int m_hintCell = 0;
    int m_hintBeatsLeft = 0;
};

} // namespace zv
