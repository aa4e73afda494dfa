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
    m_referee.setRecordCheck([this](Currency gameTime) { m_bestRecord.checkRecord(gameTime); });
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
