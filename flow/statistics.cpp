// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "statistics.h"

#include <algorithm>

namespace zv {

void Statistics::gameEnded(PlayMode mode, GameResult result, std::int16_t clockTicks)
{
    Row &row = m_rows.at(static_cast<std::size_t>(mode));
    ++row.played;
    switch (result) {
    case GameResult::Won:
        ++row.won;
        ++row.run;
        row.longestRun = std::max(row.longestRun, row.run);
        if (!row.fastestWin || clockTicks < *row.fastestWin)
            row.fastestWin = clockTicks;
        break;
    case GameResult::Lost:
        ++row.lost;
        row.run = 0;
        break;
    case GameResult::Drawn:
        ++row.drawn;
        row.run = 0;
        break;
    case GameResult::GivenUp:
        row.run = 0;
        break;
    }
    if (changed)
        changed();
}

int Statistics::totalPlayed() const
{
    int total = 0;
    for (const Row &row : m_rows)
        total += row.played;
    return total;
}

} // namespace zv
