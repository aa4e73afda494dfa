// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board/board.h"
#include "board/clock.h"
#include "board/random.h"

namespace zv {

// The computer's reply: the first of the ordered rules that holds, else a random empty cell.
// The easy computer only ever makes the random move; the unbeatable one plays perfectly.
class Opponent
{
public:
    Opponent(Board &board, const GameState &state, Random &random, Clock &clock);

    void Pick();
    void RandomPiece();

    // Tries before RandomPiece gives up on the generator and takes the lowest empty cell; with
    // a sound generator that is never reached (one empty cell: (8/9)^1000, about 1e-51).
    static constexpr int MaxTries = 1000;

private:
    Board &m_board;
    const GameState &m_state;
    Random &m_random;
    Clock &m_clock;
};

} // namespace zv
