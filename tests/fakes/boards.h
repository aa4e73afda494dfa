// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Boards drawn as text for the tests: "B" Ball, "T" Tube, "." empty, cells 1 to 9 in row order.

#include "board/board.h"

#include <QtGlobal>

#include <array>
#include <cstring>

namespace zv::test {

// Fills the board as play would: every filled cell is disabled. A drawing with a typo stops
// the test, so a mistyped row can never pass on an emptier board than it meant.
inline void placeFrom(Board &board, const char *cells)
{
    if (std::strlen(cells) != CellCount)
        qFatal("board drawing \"%s\" does not have nine cells", cells);
    for (int n = 1; n <= CellCount; ++n) {
        switch (cells[n - 1]) {
        case 'B':
            board.place(n, Piece::Ball);
            break;
        case 'T':
            board.place(n, Piece::Tube);
            break;
        case '.':
            break;
        default:
            qFatal("board drawing \"%s\": cell %d is neither B, T nor .", cells, n);
        }
    }
}

inline Board boardFrom(const char *cells)
{
    Board board;
    placeFrom(board, cells);
    return board;
}

// What every cell holds and whether it is enabled, to compare a board before and after.
struct Snapshot
{
    std::array<CellContent, CellCount> content{};
    std::array<bool, CellCount> enabled{};
    bool operator==(const Snapshot &) const = default;
};

inline Snapshot snapshot(const Board &board)
{
    Snapshot s;
    for (int n = 1; n <= CellCount; ++n) {
        s.content[static_cast<std::size_t>(n - 1)] = board.cell(n);
        s.enabled[static_cast<std::size_t>(n - 1)] = board.cellEnabled(n);
    }
    return s;
}

} // namespace zv::test
