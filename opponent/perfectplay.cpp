// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "perfectplay.h"

#include <algorithm>
#include <array>
#include <limits>

namespace zv {

namespace {

using Cells = std::array<CellContent, CellCount>;

bool lineOf(const Cells &cells, CellContent content)
{
    for (const auto &line : LineCells) {
        if (cells[line[0] - 1] == content && cells[line[1] - 1] == content && cells[line[2] - 1] == content)
            return true;
    }
    return false;
}

// The positions seen in one search, by their base-3 number; a value is never this sentinel.
constexpr int PositionCount = 19683; // 3^9
constexpr std::int8_t Unknown = std::numeric_limits<std::int8_t>::min();

class Search
{
public:
    Search() { m_seen.fill(Unknown); }

    // The value for the side to move (`mover`) after `other` just moved: positive wins,
    // negative losses, each worth more the more cells are left when it comes.
    int value(Cells &cells, CellContent mover, CellContent other)
    {
        const int key = code(cells);
        if (m_seen[key] != Unknown)
            return m_seen[key];
        int empty = 0;
        for (CellContent c : cells)
            empty += c == CellContent::Blank;
        int best;
        if (lineOf(cells, other))
            best = -(1 + empty);
        else if (empty == 0)
            best = 0;
        else {
            best = std::numeric_limits<int>::min();
            for (auto &c : cells) {
                if (c != CellContent::Blank)
                    continue;
                c = mover;
                best = std::max(best, -value(cells, other, mover));
                c = CellContent::Blank;
            }
        }
        m_seen[key] = static_cast<std::int8_t>(best);
        return best;
    }

private:
    // Within one search the side to move follows from how many cells are filled, so the cells
    // alone are the key.
    static int code(const Cells &cells)
    {
        int key = 0;
        for (CellContent c : cells)
            key = key * 3 + static_cast<int>(c);
        return key;
    }

    std::array<std::int8_t, PositionCount> m_seen{};
};

} // namespace

bool hasLine(const Board &board, Piece piece)
{
    Cells cells{};
    for (int n = 1; n <= CellCount; ++n)
        cells[n - 1] = board.cell(n);
    return piece != Piece::None && lineOf(cells, contentOf(piece));
}

std::vector<int> bestCells(const Board &board, Piece mover)
{
    Cells cells{};
    for (int n = 1; n <= CellCount; ++n)
        cells[n - 1] = board.cell(n);
    const CellContent me = contentOf(mover);
    const CellContent other = contentOf(otherPiece(mover));

    Search search;
    std::vector<int> best;
    int bestValue = std::numeric_limits<int>::min();
    for (int n = 1; n <= CellCount; ++n) {
        if (cells[n - 1] != CellContent::Blank)
            continue;
        cells[n - 1] = me;
        const int v = -search.value(cells, other, me);
        cells[n - 1] = CellContent::Blank;
        if (v > bestValue) {
            bestValue = v;
            best.clear();
        }
        if (v == bestValue)
            best.push_back(n);
    }
    return best;
}

void playPerfect(Board &board, const GameState &state, Random &random, Clock &clock)
{
    if (state.CpuPiece == Piece::None || board.isFull())
        return;
    const std::vector<int> cells = bestCells(board, state.CpuPiece);
    if (cells.empty())
        return;
    random.randomize(clock.secondsSinceMidnight());
    const double v = static_cast<double>(cells.size()) * random.rnd();
    // Kept among the cells even if a generator strays outside [0, 1) or gives NaN.
    std::size_t i = 0;
    if (v >= 0.0)
        i = std::min(cells.size() - 1, static_cast<std::size_t>(v));
    board.place(cells[i], state.CpuPiece);
}

} // namespace zv
