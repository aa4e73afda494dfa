#pragma once

#include "board/board.h"

#include <vector>

namespace zv {

// Perfect play over the whole game tree, which is small enough to search at every move.
// The cells where `mover` does best: the soonest win, else a draw, else the latest loss. A line
// of either piece ends the game, as the referee's scan does.
std::vector<int> bestCells(const Board &board, Piece mover);

// A line of this piece on the board.
bool hasLine(const Board &board, Piece piece);

} // namespace zv
