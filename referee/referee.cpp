// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "referee.h"

#include "referee/currency.h"
#include "referee/shownforms.h"

#include <QCoreApplication>

namespace zv {

namespace {

class PassGuard
{
public:
    explicit PassGuard(bool &flag) : m_flag(flag) { m_flag = true; }
    ~PassGuard() { m_flag = false; }
    PassGuard(const PassGuard &) = delete;
    PassGuard &operator=(const PassGuard &) = delete;

private:
    bool &m_flag;
};

} // namespace

Referee::Referee(Board &board, GameState &state, Dialogs &dialogs)
    : m_board(board), m_state(state), m_dialogs(dialogs)
{
}

QString Referee::timeText(std::int16_t clockTicks)
{
    return QLatin1Char(' ') + forms::seconds(Currency::fromTicks(clockTicks));
}

TimeCount Referee::timeCount(std::int16_t clockTicks)
{
    return zv::timeCount(Currency::fromTicks(clockTicks).units());
}

void Referee::tick()
{
    // The announcement boxes are modal, but the timer keeps firing inside their event loop.
    // GameOn is cleared only once a box is closed, so a nested pass would announce the same
    // line again and count the game twice.
    if (m_passRunning)
        return;
    PassGuard guard(m_passRunning);
    pass();
}

void Referee::pass()
{
    m_board.setScoreCaptions(QString::number(m_state.UserScore), QString::number(m_state.CpuScore));

    if (!m_state.GameOn) {
        m_state.ClockTicks = 0;
        return;
    }
    saturatingIncrement(m_state.ClockTicks);

    scan(Piece::Ball);
    scan(Piece::Tube);

    if (m_board.isFull() && !m_state.LineMade) {
        m_board.setStatusText(QCoreApplication::translate("zv::Referee", "Nobody won this game, you are playing good"));
        m_state.GameDrawn = true;
        m_state.GameOn = false;
        m_state.MovesAllowed = false;
        m_board.setTimerRunning(false);
    }

    if (m_mode == PlayMode::TwoPlayers) {
        const Piece winner = m_winner;
        // The left score counts the Ball's wins, the right one the Tube's.
        if (m_state.LineMade && m_winner != Piece::None) {
            saturatingIncrement(m_winner == Piece::Ball ? m_state.UserScore : m_state.CpuScore);
            m_winner = Piece::None;
        }
        m_state.SkipCpuReply = m_state.LineMade;
        if (!m_state.GameOn && m_gameEnd)
            m_gameEnd(m_state.LineMade ? winner : Piece::None);
        return;
    }
    if (m_state.LineMade && m_state.UserWon) {
        saturatingIncrement(m_state.UserScore);
        if (m_recordCheck && keepsRecord(m_mode))
            m_recordCheck(Currency::fromTicks(m_state.ClockTicks));
        m_state.SkipCpuReply = true;
    } else if (m_state.LineMade) {
        saturatingIncrement(m_state.CpuScore);
        m_state.SkipCpuReply = false;
    } else {
        m_state.SkipCpuReply = false;
    }
    if (!m_state.GameOn && m_gameEnd)
        m_gameEnd(!m_state.LineMade ? Piece::None : m_state.UserWon ? m_state.UserPiece : m_state.CpuPiece);
}

void Referee::scan(Piece kind)
{
    // A, D and G all run through cell 1: a move there that makes two or three of them is
    // announced once, by the first in that order. Every other line is tested on its own.
    if (!test(Line::A, kind) && !test(Line::D, kind))
        test(Line::G, kind);
    test(Line::E, kind);
    test(Line::H, kind);
    test(Line::F, kind);
    test(Line::B, kind);
    test(Line::C, kind);
}

bool Referee::test(Line line, Piece kind)
{
    for (int n : cellsOf(line)) {
        if (!m_board.holds(n, kind))
            return false;
    }
    announce(line, kind);
    return true;
}

void Referee::announce(Line line, Piece kind)
{
    m_board.setMarkerVisible(line, true);
    m_state.LineMade = true;
    if (m_mode == PlayMode::TwoPlayers) {
        // Only the piece that just moved can make a line, so every line found names one winner.
        m_winner = kind;
        const QString won = playtext::wonIn(kind, timeText(m_state.ClockTicks), timeCount(m_state.ClockTicks));
        m_dialogs.msgBox(won, StyleExclamation, playtext::winBoxTitle());
        m_state.GameOn = false;
        // The status box said whose turn it was; after the box it says who won.
        m_board.setStatusText(won);
    } else if (m_state.UserPiece == kind) {
        m_state.UserWon = true;
        const TimeCount count = timeCount(m_state.ClockTicks);
        QString text;
        if (count.fraction)
            //: %1 is the time with the blank of its sign before it, such as " 3.25", so that two blanks stand
            //: before the number; keep the blank before %1 and the one at the end. The time has a fraction, and
            //: the form is chosen by its whole part (1.5 as 1, 12.25 as 12): write each form as your language
            //: writes a number with a fraction of that whole part.
            text = QCoreApplication::translate("zv::Referee", "You won in %1 seconds ", "a time with a fraction",
                                               count.count);
        else
            //: %1 is the time with the blank of its sign before it, such as " 3", so that two blanks stand
            //: before the number; keep the blank before %1 and the one at the end. A whole number of seconds.
            text = QCoreApplication::translate("zv::Referee", "You won in %1 seconds ", nullptr, count.count);
        m_dialogs.msgBox(text.arg(timeText(m_state.ClockTicks)), StyleExclamation,
                         QCoreApplication::translate("zv::Referee", "We have a winner"));
        m_state.GameOn = false;
    } else if (m_state.CpuPiece == kind) {
        m_dialogs.msgBox(QCoreApplication::translate("zv::Referee", "You lost"), StyleStop,
                         QCoreApplication::translate("zv::Referee", "We have a winner"));
        m_state.GameOn = false;
    }
    m_state.MovesAllowed = false;
}

} // namespace zv
