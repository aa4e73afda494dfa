// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules.h"

namespace zv {

namespace {

// Completing the computer's own line comes before blocking the user's; Ball before Tube.
struct Block
{
    bool testsCpuPiece;
    Piece name;
    Piece held;
    Piece placed;
};

constexpr std::array<Block, 4> Blocks{{
    {true, Piece::Ball, Piece::Ball, Piece::Ball},
    {true, Piece::Tube, Piece::Tube, Piece::Tube},
    {false, Piece::Ball, Piece::Ball, Piece::Tube},
    {false, Piece::Tube, Piece::Tube, Piece::Ball},
}};

// The order in which the lines are looked at inside every block; it decides which of several
// open lines is taken.
constexpr std::array<Line, LineCount> LineOrder{Line::D, Line::A, Line::G, Line::E,
                                                Line::F, Line::H, Line::B, Line::C};

constexpr std::array<Rule, RuleCount> buildRules()
{
    std::array<Rule, RuleCount> table{};
    int number = 0;
    for (const Block &block : Blocks) {
        for (Line line : LineOrder) {
            const std::array<int, 3> c = cellsOf(line);
            // Targets from the highest cell of the line down: z, then y, then x.
            const std::array<std::array<int, 3>, 3> shapes{{
                {c[0], c[1], c[2]},
                {c[0], c[2], c[1]},
                {c[1], c[2], c[0]},
            }};
            for (const auto &shape : shapes) {
                // The index is the count before the increment, so rule n sits at n - 1. Rule 17 is
                // index 16: first block, sixth line (H), second shape, giving cells 3 and 7 with
                // target 5.
                Rule &rule = table[static_cast<std::size_t>(number)];
                rule.number = ++number;
                rule.testsCpuPiece = block.testsCpuPiece;
                rule.name = block.name;
                rule.held = block.held;
                rule.cells = {shape[0], shape[1]};
                rule.target = shape[2];
                rule.placed = block.placed;
            }
        }
    }
    return table;
}

constexpr std::array<Rule, RuleCount> Rules = buildRules();

constexpr bool is(const Rule &r, int number, std::array<int, 2> cells, int target, Piece placed)
{
    return r.number == number && r.cells == cells && r.target == target && r.placed == placed;
}

// These samples pin the numbering: reordering the blocks, lines or shapes stops the build. Rule 25
// opens the second block because each block fills 8 * 3 = 24 entries.
static_assert(is(Rules[0], 1, {1, 4}, 7, Piece::Ball));
static_assert(is(Rules[5], 6, {2, 3}, 1, Piece::Ball));
static_assert(is(Rules[16], 17, {3, 7}, 5, Piece::Ball));
static_assert(is(Rules[18], 19, {4, 5}, 6, Piece::Ball));
static_assert(is(Rules[24], 25, {1, 4}, 7, Piece::Tube));
static_assert(is(Rules[55], 56, {1, 9}, 5, Piece::Tube));
static_assert(is(Rules[77], 78, {2, 3}, 1, Piece::Ball));
static_assert(is(Rules[95], 96, {8, 9}, 7, Piece::Ball));

bool ruleHolds(const Rule &rule, const Board &board, Piece userPiece, Piece cpuPiece)
{
    const Piece tested = rule.testsCpuPiece ? cpuPiece : userPiece;
    // The name test selects the block and the board tests select the line, so a full target cell
    // rejects a rule even when both other cells match.
    return tested != Piece::None && tested == rule.name && board.holds(rule.cells[0], rule.held)
        && board.holds(rule.cells[1], rule.held) && board.isEmpty(rule.target);
}

} // namespace

std::optional<RuleMove> firstRule(const Board &board, Piece userPiece, Piece cpuPiece)
{
    for (const Rule &rule : Rules) {
        if (ruleHolds(rule, board, userPiece, cpuPiece))
            return RuleMove{rule.number, rule.target, rule.placed};
    }
    return std::nullopt;
}

} // namespace zv
