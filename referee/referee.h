// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board/board.h"
#include "board/dialogs.h"
#include "board/msgboxstyle.h"
#include "board/playmode.h"
#include "referee/currency.h"

#include <functional>

namespace zv {

// The game's only judge: one pass keeps the clock, scans the lines, declares draws and counts
// the finished game. The referee timer and every accepted user move each run one pass.
class Referee
{
public:
    Referee(Board &board, GameState &state, Dialogs &dialogs);

    // What runs when the user has won, given the game time: the best-record check.
    using RecordCheck = std::function<void(Currency gameTime)>;
    void setRecordCheck(RecordCheck check) { m_recordCheck = std::move(check); }
    // What runs once in the pass that ends a game, given the piece that made the line or none
    // for a draw: the run's statistics.
    using GameEnd = std::function<void(Piece winner)>;
    void setGameEnd(GameEnd end) { m_gameEnd = std::move(end); }
    // Who plays the other side in the game now on: the record is kept against the default
    // computer only, and with two players each piece has its own score.
    void setPlayMode(PlayMode mode) { m_mode = mode; }

    // One referee pass. A pass asked for while another waits in a modal box is dropped.
    void tick();
    bool passRunning() const { return m_passRunning; }

    // The time as the win announcement writes it: a leading blank, then the shortest decimal.
    static QString timeText(std::int16_t clockTicks);
    // How the time's text counts for the plural forms of the boxes that show it.
    static TimeCount timeCount(std::int16_t clockTicks);

private:
    void pass();
    void scan(Piece kind);
    bool test(Line line, Piece kind);
    void announce(Line line, Piece kind);

    Board &m_board;
    GameState &m_state;
    Dialogs &m_dialogs;
    RecordCheck m_recordCheck;
    GameEnd m_gameEnd;
    PlayMode m_mode = PlayMode::Computer;
    Piece m_winner = Piece::None;
    bool m_passRunning = false;
};

} // namespace zv
