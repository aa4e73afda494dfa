// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Cost of the computer's reply. Every Pick and RandomPiece iteration starts from a fresh copy of
// the board, so BM_BoardCopy is the floor to subtract.

#include "board/board.h"
#include "board/randomgenerator.h"
#include "opponent/opponent.h"
#include "opponent/perfectplay.h"
#include "opponent/rules.h"

#include <benchmark/benchmark.h>

namespace {

using namespace zv;

Board boardFrom(const char *cells)
{
    Board board;
    for (int n = 1; n <= CellCount && cells[n - 1] != '\0'; ++n) {
        if (cells[n - 1] == 'B')
            board.place(n, Piece::Ball);
        else if (cells[n - 1] == 'T')
            board.place(n, Piece::Tube);
    }
    return board;
}

// A time of day that never moves, the worst case for reseeding before every try.
class FrozenClock : public Clock
{
public:
    float secondsSinceMidnight() override { return 43200.25f; }
    Date today() override { return {2024, 1, 1}; }
    // The computer never starts a timer.
    std::unique_ptr<Ticker> timer(int, std::function<void()>) override { return nullptr; }
};

GameState computerBall()
{
    GameState state;
    state.GameOn = true;
    state.MovesAllowed = true;
    state.CpuPiece = Piece::Ball;
    state.UserPiece = Piece::Tube;
    return state;
}

// Boards, with the computer playing Ball.
constexpr const char *FirstReply = "B...T...."; // no rule holds, random among seven cells
constexpr const char *WinAtRule1 = "BB.BTT..T";
constexpr const char *BlockAtRule96 = "B...B..TT"; // every rule before the last is tested
constexpr const char *NoRuleMidGame = "BBT....T.";
constexpr const char *OneEmptyCell = "BTBTBBT.T";

void BM_BoardCopy(benchmark::State &s)
{
    const Board start = boardFrom(FirstReply);
    for (auto _ : s) {
        Board board = start;
        benchmark::DoNotOptimize(board);
    }
}
BENCHMARK(BM_BoardCopy);

void BM_FirstRule(benchmark::State &s, const char *cells)
{
    const Board board = boardFrom(cells);
    for (auto _ : s)
        benchmark::DoNotOptimize(firstRule(board, Piece::Tube, Piece::Ball));
}
BENCHMARK_CAPTURE(BM_FirstRule, win_at_rule_1, WinAtRule1);
BENCHMARK_CAPTURE(BM_FirstRule, block_at_rule_96, BlockAtRule96);
BENCHMARK_CAPTURE(BM_FirstRule, no_rule, NoRuleMidGame);

void BM_Pick(benchmark::State &s, const char *cells)
{
    const Board start = boardFrom(cells);
    const GameState state = computerBall();
    RandomGenerator random(0x243F6A8885A308D3ull);
    FrozenClock clock;
    for (auto _ : s) {
        Board board = start;
        Opponent(board, state, random, clock).Pick();
        benchmark::DoNotOptimize(board);
    }
}
BENCHMARK_CAPTURE(BM_Pick, first_reply_random, FirstReply);
BENCHMARK_CAPTURE(BM_Pick, win_at_rule_1, WinAtRule1);
BENCHMARK_CAPTURE(BM_Pick, block_at_rule_96, BlockAtRule96);
BENCHMARK_CAPTURE(BM_Pick, no_rule_mid_game_random, NoRuleMidGame);

// One empty cell: nine tries on average, each reseeded with the same time of day.
void BM_RandomPieceOneEmptyCell(benchmark::State &s)
{
    const Board start = boardFrom(OneEmptyCell);
    const GameState state = computerBall();
    RandomGenerator random(0x243F6A8885A308D3ull);
    FrozenClock clock;
    for (auto _ : s) {
        Board board = start;
        Opponent(board, state, random, clock).RandomPiece();
        benchmark::DoNotOptimize(board);
    }
}
BENCHMARK(BM_RandomPieceOneEmptyCell);

// The unbeatable computer searches the whole remaining tree: its first reply, with eight empty
// cells, is the largest search a game asks of it.
void BM_PlayPerfect(benchmark::State &s, const char *cells)
{
    const Board start = boardFrom(cells);
    const GameState state = computerBall();
    RandomGenerator random(0x243F6A8885A308D3ull);
    FrozenClock clock;
    for (auto _ : s) {
        Board board = start;
        playPerfect(board, state, random, clock);
        benchmark::DoNotOptimize(board);
    }
}
BENCHMARK_CAPTURE(BM_PlayPerfect, first_reply_eight_empty, "....T....");
BENCHMARK_CAPTURE(BM_PlayPerfect, mid_game, NoRuleMidGame);

} // namespace

BENCHMARK_MAIN();
