#pragma once

#include "board/board.h"
#include "board/services.h"
#include "flow/gameflow.h"
#include "opponent/opponent.h"
#include "referee/referee.h"

#include <functional>

namespace zv {

// Everything the main window plays with, wired together: the model, the referee, the computer
// and the flow of a game. The window holds one and forwards its events here.
class Game
{
public:
    Game(Dialogs &dialogs, Clock &clock, Random &random);

    Board &board() { return m_board; }
    const Board &board() const { return m_board; }
    GameState &state() { return m_state; }
    const GameState &state() const { return m_state; }
    Referee &referee() { return m_referee; }
    Opponent &opponent() { return m_opponent; }
    GameFlow &flow() { return m_flow; }

    // Start-up of the main window: the clock and both scores start at 0.
    void Load();
    // Every request to close the main window comes here; true when the program ends.
    bool QueryUnload();
    void Information();
    void Records();
    // The best record lives outside the game: it is handed the referee's call and this command.
    void setRecordsCommand(std::function<void()> command) { m_records = std::move(command); }

    static QString makerNotice();
    static QString designerCredit();
    static QString contactAddress();

private:
    Dialogs &m_dialogs;
    Board m_board;
    GameState m_state;
    Referee m_referee;
    Opponent m_opponent;
    GameFlow m_flow;
    std::function<void()> m_records;
};

} // namespace zv
