// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board/board.h"
#include "board/clock.h"
#include "board/dialogs.h"
#include "board/msgboxstyle.h"
#include "board/random.h"
#include "flow/gameflow.h"
#include "flow/statistics.h"
#include "opponent/opponent.h"
#include "referee/bestrecord.h"
#include "referee/recordfile.h"
#include "referee/referee.h"

#include <memory>

namespace zv {

class RecordView;

// Everything the main window plays with, wired together: the model, the referee, the computer,
// the flow of a game and the best record with its file. The window is handed one and forwards
// its events here.
class Game
{
public:
    // The record file layer is the game's own unless a test hands in one whose disk fails.
    Game(Dialogs &dialogs, Clock &clock, Random &random, RecordView &recordView,
         std::unique_ptr<RecordFile> recordFile = std::make_unique<RecordFile>());
    Game(const Game &) = delete;
    Game &operator=(const Game &) = delete;

    Board &board() { return m_board; }
    const Board &board() const { return m_board; }
    GameState &state() { return m_state; }
    const GameState &state() const { return m_state; }
    Referee &referee() { return m_referee; }
    Opponent &opponent() { return m_opponent; }
    GameFlow &flow() { return m_flow; }
    // The games of this run, per opponent.
    Statistics &statistics() { return m_statistics; }
    // The clock the rules read, whose timers the window runs.
    Clock &clock() { return m_clock; }

    // Start-up of the main window: the clock and both scores start at 0.
    void Load();
    // Every request to close the main window comes here; true when the program ends.
    bool queryUnload();
    // The end of a session that lets nobody be asked: the program ends without the question.
    void endUnasked() { m_dialogs.endProgram(); }
    // Who waits for another copy's lock on the record and for the disk: the window layer.
    void setWaits(Waits &waits) { m_recordFile->setWaits(waits); }
    void information();
    void records();

    static QString makerNotice();
    static QString designerCredit();
    static QString contactAddress();

private:
    Dialogs &m_dialogs;
    Clock &m_clock;
    Board m_board;
    GameState m_state;
    Referee m_referee;
    Opponent m_opponent;
    GameFlow m_flow;
    std::unique_ptr<RecordFile> m_recordFile;
    BestRecord m_bestRecord;
    Statistics m_statistics;
};

} // namespace zv
