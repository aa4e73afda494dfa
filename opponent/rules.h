// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board/board.h"

#include <array>
#include <optional>

namespace zv {

// One entry of the computer's ordered rule table: if the tested name matches, both cells hold
// `held` and the target is empty, `placed` goes into the target.
struct Rule
{
    int number = 0;             // 1..96, the order in which the rules are tried
    bool testsCpuPiece = true;  // completing rules test CpuPiece, blocking rules UserPiece
    Piece name = Piece::None;   // the name the tested variable must equal
    Piece held = Piece::None;   // the kind both cells must hold
    std::array<int, 2> cells{}; // the two filled cells of the line, ascending
    int target = 0;             // the third cell of the line, which must be empty
    Piece placed = Piece::None; // the kind put into the target
};

// The effect of the first rule that holds.
struct RuleMove
{
    int rule = 0;
    int cell = 0;
    Piece piece = Piece::None;
};

inline constexpr int RuleCount = 96;
inline constexpr int RulesPerBlock = 24;

// The first rule that holds on this board, or nothing when the reply must be random.
std::optional<RuleMove> firstRule(const Board &board, Piece userPiece, Piece cpuPiece);

} // namespace zv
