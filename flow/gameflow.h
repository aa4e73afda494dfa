#pragma once

#include "board/board.h"
#include "board/clock.h"
#include "board/random.h"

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

private:
    Board &m_board;
    GameState &m_state;
    Random &m_random;
    Clock &m_clock;
    Referee &m_referee;
    Opponent &m_opponent;
};

} // namespace zv
