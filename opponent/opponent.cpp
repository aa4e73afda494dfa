// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "opponent.h"

#include "perfectplay.h"
#include "rules.h"

#include <algorithm>

namespace zv {

Opponent::Opponent(Board &board, const GameState &state, Random &random, Clock &clock)
    : m_board(board), m_state(state), m_random(random), m_clock(clock)
{
}

void Opponent::Pick()
{
    if (const auto move = firstRule(m_board, m_state.UserPiece, m_state.CpuPiece)) {
        m_board.place(move->cell, move->piece);
        return;
    }
    RandomPiece();
}

void Opponent::RandomPiece()
{
    bool placed = false;
    int tries = 0;
    while (!placed && !m_state.GameDrawn) {
        // The user can fill the last cell before the referee has announced the computer's line;
        // then no try could ever succeed.
        if (m_state.CpuPiece == Piece::None || m_board.isFull())
            return;
        if (tries == MaxTries) {
            for (int n = 1; n <= CellCount; ++n) {
                if (m_board.isEmpty(n)) {
                    m_board.place(n, m_state.CpuPiece);
                    return;
                }
            }
        }
        ++tries;
        // Reseeded before every draw; the generator mixes the seed in, so an unchanged time of
        // day does not replay the same cell.
        m_random.randomize(m_clock.secondsSinceMidnight());
        const int cell = cellFromDraw(m_random.rnd());
        if (m_board.isEmpty(cell)) {
            placed = true;
            m_board.place(cell, m_state.CpuPiece);
        }
    }
}

} // namespace zv
