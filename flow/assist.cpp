// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Take back and hint: the two helps a player can ask for during a game. Either one leaves the
// game winnable but keeps it from the best record.

#include "gameflow.h"

#include "opponent/perfectplay.h"
#include "referee/referee.h"

#include <QCoreApplication>

#include <algorithm>

namespace zv {

namespace {

// A whole sentence per piece, so that each language can agree its words with the piece.
QString takenBackToMove(Piece toMove)
{
    return toMove == Piece::Tube ? QCoreApplication::translate("zv::GameFlow", "Move taken back. Tube to move.")
                                 : QCoreApplication::translate("zv::GameFlow", "Move taken back. Ball to move.");
}

} // namespace

bool GameFlow::gameStillOpen() const
{
    // The referee sees a line or a full board at its next pass; until then the game is over
    // all the same, and a take-back would undo an ending.
    return m_state.GameOn && m_state.MovesAllowed && !m_referee.passRunning() && !m_board.isFull()
        && !hasLine(m_board, Piece::Ball) && !hasLine(m_board, Piece::Tube);
}

bool GameFlow::canTakeBack() const
{
    if (!gameStillOpen())
        return false;
    if (m_mode == PlayMode::TwoPlayers)
        return !m_moves.empty() && m_toMove != Piece::None;
    return std::any_of(m_moves.begin(), m_moves.end(), [](const Move &move) { return move.byUser; });
}

std::vector<GameFlow::Move> GameFlow::takeBack()
{
    std::vector<Move> taken;
    if (!canTakeBack())
        return taken;
    setHint(0);
    auto undo = [this, &taken] {
        const Move move = m_moves.back();
        m_moves.pop_back();
        m_board.setCell(move.cell, CellContent::Blank);
        m_board.setCellEnabled(move.cell, true);
        taken.push_back(move);
    };
    if (m_mode == PlayMode::TwoPlayers) {
        undo();
        m_toMove = taken.front().piece;
        markAssisted(takenBackToMove(m_toMove), {});
        return taken;
    }
    // The computer's reply, then the move it answered.
    while (!m_moves.back().byUser)
        undo();
    undo();
    markAssisted(QCoreApplication::translate("zv::GameFlow", "Move taken back. Your turn."),
                 QCoreApplication::translate("zv::GameFlow",
                                             "Move taken back. This game can no longer set the best record."));
    return taken;
}

Piece GameFlow::hintMover() const
{
    if (!gameStillOpen())
        return Piece::None;
    return m_mode == PlayMode::TwoPlayers ? m_toMove : m_state.UserPiece;
}

bool GameFlow::canHint() const
{
    return hintMover() != Piece::None;
}

int GameFlow::hint()
{
    const Piece mover = hintMover();
    if (mover == Piece::None)
        return 0;
    const std::vector<int> best = bestCells(m_board, mover);
    if (best.empty())
        return 0;
    // The first of the best cells, so that a hint asked twice shows the same cell and draws
    // nothing from the generator the computer plays with.
    // Asked again, the same cell is shown and told again, for a moment of its own.
    m_hintCell = best.front();
    m_hintBeatsLeft = HintBeats;
    if (hintChanged)
        hintChanged(m_hintCell);
    if (m_mode != PlayMode::TwoPlayers)
        markAssisted({}, QCoreApplication::translate("zv::GameFlow",
                                                     "Hint given. This game can no longer set the best record."));
    else
        m_assisted = true;
    return m_hintCell;
}

void GameFlow::hintBeat()
{
    if (m_hintCell == 0)
        return;
    if (--m_hintBeatsLeft <= 0 || !m_state.GameOn)
        setHint(0);
}

void GameFlow::setHint(int cell)
{
    if (cell == 0)
        m_hintBeatsLeft = 0;
    if (m_hintCell == cell)
        return;
    m_hintCell = cell;
    if (hintChanged)
        hintChanged(cell);
}

void GameFlow::markAssisted(const QString &status, const QString &firstStatus)
{
    // Against the default computer the first help says once that the record is out of reach;
    // in the other modes there is no record to speak of.
    const bool first = !m_assisted && keepsRecord(m_mode);
    m_assisted = true;
    const QString &text = first && !firstStatus.isEmpty() ? firstStatus : status;
    if (!text.isEmpty())
        m_board.setStatusText(text);
}

} // namespace zv
