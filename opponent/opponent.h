#pragma once

#include "board/board.h"
#include "board/services.h"

namespace zv {

// The computer's reply: the first of the ordered rules that holds, else a random empty cell.
class Opponent
{
public:
    Opponent(Board &board, const GameState &state, Random &random, Clock &clock);

    void Pick();
    void RandomPiece();

private:
    Board &m_board;
    const GameState &m_state;
    Random &m_random;
    Clock &m_clock;
};

} // namespace zv
