#pragma once

#include "board/board.h"
#include "board/clock.h"
#include "board/random.h"
#include "board/playmode.h"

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

private:
    void computerReply();
    void playersMove(int n);

    Board &m_board;
    GameState &m_state;
    Random &m_random;
    Clock &m_clock;
    Referee &m_referee;
    Opponent &m_opponent;
    PlayMode m_mode = PlayMode::Computer;
    PlayMode m_chosenMode = PlayMode::Computer;
    Piece m_toMove = Piece::None;
};

} // namespace zv
