// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board/playmode.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace zv {

// How one game ended, from the side of the player at the chooser; with two players, the Ball's.
enum class GameResult : std::uint8_t { Won, Lost, Drawn, GivenUp };

// The games of this run of the program, per opponent, for the Statistics window. Nothing of it
// is kept beyond the run: the best record stays the only file.
class Statistics
{
public:
    struct Row
    {
        int played = 0;
        int won = 0;
        int lost = 0;
        int drawn = 0;
        // Games won one after another; a loss, a draw or a game given up ends a run.
        int run = 0;
        int longestRun = 0;
        // In clock ticks (quarter seconds), once there is a win.
        std::optional<std::int16_t> fastestWin;
        bool operator==(const Row &) const = default;
    };

    // One game ended against this opponent; the ticks are its time, read for a win only.
    void gameEnded(PlayMode mode, GameResult result, std::int16_t clockTicks);
    const Row &row(PlayMode mode) const { return m_rows.at(static_cast<std::size_t>(mode)); }
    int totalPlayed() const;

    // Called after every change, so that an open window follows at once.
    std::function<void()> changed;

private:
    std::array<Row, 4> m_rows{}; // by PlayMode
};

} // namespace zv
