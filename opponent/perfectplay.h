// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board/board.h"
#include "board/clock.h"
#include "board/random.h"

#include <vector>

namespace zv {

// Perfect play over the whole game tree, which is small enough to search at every move.
// The cells where `mover` does best: the soonest win, else a draw, else the latest loss. A line
// of either piece ends the game, as the referee's scan does.
std::vector<int> bestCells(const Board &board, Piece mover);

// The unbeatable computer's move for state.CpuPiece: one of the best cells, drawn with the
// game's generator so that games against it differ.
void playPerfect(Board &board, const GameState &state, Random &random, Clock &clock);

// A line of this piece on the board.
bool hasLine(const Board &board, Piece piece);

} // namespace zv
