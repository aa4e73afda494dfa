// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game.h"

#include <QCoreApplication>

namespace zv {

Game::Game(Dialogs &dialogs, Clock &clock, Random &random, RecordView &recordView,
           std::unique_ptr<RecordFile> recordFile)
    : m_dialogs(dialogs), m_clock(clock), m_referee(m_board, m_state, dialogs),
      m_opponent(m_board, m_state, random, clock),
      m_flow(m_board, m_state, random, clock, m_referee, m_opponent), m_recordFile(std::move(recordFile)),
      m_bestRecord(m_board, dialogs, clock, recordView, *m_recordFile)
{
    // A game helped by a take-back or a hint is won all the same, but sets no record.
    m_referee.setRecordCheck([this](Currency gameTime) {
        if (!m_flow.assisted())
            m_bestRecord.checkRecord(gameTime);
    });
    m_referee.setGameEnd([this](Piece winner) {
        // With two players the counts are the Ball's, as the left score is.
        const Piece mine = m_flow.playMode() == PlayMode::TwoPlayers ? Piece::Ball : m_state.UserPiece;
        const GameResult result = winner == Piece::None ? GameResult::Drawn
                                : winner == mine        ? GameResult::Won
                                                        : GameResult::Lost;
        m_statistics.gameEnded(m_flow.playMode(), result, m_state.ClockTicks);
    });
    m_flow.gameGivenUp = [this](PlayMode mode) { m_statistics.gameEnded(mode, GameResult::GivenUp, 0); };
}

QString Game::makerNotice()
{
    return QStringLiteral("\u00a9 1997 Velmora Games");
}

QString Game::designerCredit()
{
    return QCoreApplication::translate("zv::Game", "Designed and written by the Zorvane team.");
}

QString Game::contactAddress()
{
    return QStringLiteral("zorvane@example.org");
}

void Game::Load()
{
    m_state.ClockTicks = 0;
    m_state.UserScore = 0;
    m_state.CpuScore = 0;
}

bool Game::queryUnload()
{
    // Any answer but Yes leaves the game untouched and returns false, which a session end turns
    // into a cancel.
    if (m_dialogs.msgBox(QCoreApplication::translate("zv::Game", "Do you want to quit?"), StyleQuitQuestion,
                         QCoreApplication::translate("zv::Game", "Give up"))
        != AnswerYes)
        return false;
    m_dialogs.endProgram();
    return true;
}

void Game::information()
{
    m_dialogs.msgBox(designerCredit(), StyleInformation, makerNotice());
}

void Game::records()
{
    m_bestRecord.records();
}

} // namespace zv
