// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gameflow.h"

#include "opponent/opponent.h"
#include "opponent/perfectplay.h"
#include "referee/referee.h"

#include <QCoreApplication>

namespace zv {

GameFlow::GameFlow(Board &board, GameState &state, Random &random, Clock &clock, Referee &referee,
                   Opponent &opponent)
    : m_board(board), m_state(state), m_random(random), m_clock(clock), m_referee(referee),
      m_opponent(opponent)
{
}

void GameFlow::choosePlayMode(PlayMode mode)
{
    m_chosenMode = mode;
    m_board.setStatusText(playtext::modeChosen(mode));
}

void GameFlow::newGame()
{
    if (m_state.GameOn && !m_moves.empty() && gameGivenUp)
        gameGivenUp(m_mode);
    m_moves.clear();
    m_assisted = false;
    setHint(0);
    if (m_chosenMode != m_mode) {
        // Each mode counts its own wins: a new one starts both scores at 0.
        m_mode = m_chosenMode;
        m_referee.setPlayMode(m_mode);
        m_state.UserScore = 0;
        m_state.CpuScore = 0;
        m_board.setScoreCaptions(QString::number(m_state.UserScore), QString::number(m_state.CpuScore));
    }
    m_toMove = Piece::None;
    for (int i = 0; i < LineCount; ++i)
        m_board.setMarkerVisible(lineAt(i), false);
    m_state.GameDrawn = false;
    m_state.ClockTicks = 0;
    m_board.setTimerRunning(true);
    m_state.LineMade = false;
    m_state.UserWon = false;
    m_board.setStatusText(QCoreApplication::translate("zv::GameFlow", "Pick the PIECE you want to use in this game"));
    for (int n = 1; n <= CellCount; ++n) {
        m_board.setCell(n, CellContent::Blank);
        m_board.setCellEnabled(n, true);
    }
    m_board.setChooserVisible(true);
    m_state.GameOn = true;
    m_state.MovesAllowed = false;
}

void GameFlow::choosePiece(Piece chosen)
{
    m_state.MovesAllowed = true;
    if (m_state.GameOn) {
        m_state.UserPiece = chosen;
        m_state.CpuPiece = otherPiece(chosen);
        m_board.setChooserVisible(false);
    }

    m_random.randomize(m_clock.secondsSinceMidnight());
    const int toss = static_cast<int>(2.0 * m_random.rnd() + 1.0);
    if (m_mode == PlayMode::TwoPlayers) {
        // The first player's piece opens on a 1, the other on a 2; nobody moves for them.
        m_toMove = toss == 1 ? m_state.UserPiece : m_state.CpuPiece;
        m_board.setStatusText(playtext::tossWon(m_toMove));
        return;
    }
    if (toss == 1) {
        m_board.setStatusText(
            QCoreApplication::translate("zv::GameFlow", "You won the coin toss. Ok start the game. Click in the spot you wish."));
        return;
    }
    m_board.setStatusText(QCoreApplication::translate("zv::GameFlow", "The CPU won the coin toss. I will start this time."));
    // The board is empty here, so any cell is free for the opening piece.
    const int opening = cellFromDraw(m_random.rnd());
    m_board.place(opening, m_state.CpuPiece);
    m_moves.push_back({opening, m_state.CpuPiece, false});
}

void GameFlow::cellClick(int n)
{
    if (!(m_state.GameOn && m_state.MovesAllowed) || m_referee.passRunning())
        return;
    // A taken cell is disabled and the window sends no click for it; a click that reaches us
    // anyway (another way in, a stale event) must not overwrite the piece.
    if (n < 1 || n > CellCount || !m_board.cellEnabled(n))
        return;
    if (m_mode == PlayMode::TwoPlayers) {
        playersMove(n);
        return;
    }
    setHint(0);
    const Piece mine = m_state.UserPiece == Piece::Ball ? Piece::Ball : Piece::Tube;
    m_board.place(n, mine);
    m_moves.push_back({n, mine, true});
    m_referee.tick();
    // A pass that ended the game (the computer's line, announced now) leaves no reply to make:
    // no piece is ever placed after a game has ended.
    if (!m_state.SkipCpuReply && m_state.GameOn)
        computerReply();
}

void GameFlow::computerReply()
{
    const Board before = m_board;
    placeReply();
    for (int n = 1; n <= CellCount; ++n) {
        if (before.isEmpty(n) && !m_board.isEmpty(n))
            m_moves.push_back({n, m_state.CpuPiece, false});
    }
}

void GameFlow::placeReply()
{
    switch (m_mode) {
    case PlayMode::EasyComputer:
        m_opponent.RandomPiece();
        return;
    case PlayMode::UnbeatableComputer:
        playPerfect(m_board, m_state, m_random, m_clock);
        return;
    case PlayMode::Computer:
    case PlayMode::TwoPlayers:
        break;
    }
    m_opponent.Pick();
}

void GameFlow::playersMove(int n)
{
    // A chooser click made outside a game leaves nobody's turn.
    if (m_toMove == Piece::None)
        return;
    setHint(0);
    m_board.place(n, m_toMove);
    m_moves.push_back({n, m_toMove, true});
    m_referee.tick();
    if (!m_state.GameOn) {
        m_toMove = Piece::None;
        return;
    }
    m_toMove = otherPiece(m_toMove);
    m_board.setStatusText(playtext::toMove(m_toMove));
}

} // namespace zv
