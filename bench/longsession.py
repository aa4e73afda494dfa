#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A long evening at the game: whole games one after another through the real window, as the
desktop toolkit's player plays them (pointer and screenshots only), with the game's memory read
after chosen game counts. Prints one line per reading on standard output:

    games=60 private_dirty_kb=4212 rss_kb=35400 (won/lost/drawn/records so far)

and at the end the growth of private dirty memory from the first reading at or past game 60 to
the last.

    bench/longsession.py [--build DIR] [--games N] [--at 30,60,120] [--tips] [--pointer-stays]
                         [--wrap CMD] [--heaptrack-from N]

--tips rests the pointer on a control with a tip now and then, long enough for the tip to
show. --wrap runs the game under another program (heaptrack, valgrind ...); the memory read is
then the game's own process below it. --env NAME=VALUE (repeatable) adds to the game's
environment, e.g. QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 for the accessibility bridge.
--heaptrack-from N attaches heaptrack to the game after game N and kills the game after the
last: what heaptrack then finds unfreed is what the games since N left behind (heaptrack_print
-l lists it by call stack; two runs of different lengths tell growth from state).

Runs in a private desktop of tools/desktop (Xvfb, openbox, a D-Bus session bus), the game in an
empty folder of its own; ends everything on the way out. Standard library only. Needs the game
built in DIR (a Release or RelWithDebInfo build). Not part of ./test: 500 games take about
40 minutes.
"""

import argparse
import os
import random
import shlex
import signal
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.dont_write_bytecode = True  # leave no cache beside the sources
sys.path.insert(0, os.path.join(ROOT, "tools"))
from desktop import Failure, Session  # noqa: E402
from desktop.board import EMPTY, LINES, MINE, THEIRS, completing, forks, has_line, show  # noqa: E402
from desktop.player import (BEST_RECORD, CONGRATULATIONS, NAME_PROMPT, WINNER, Announced,  # noqa: E402
                            Player, form2_ok_centre)

TIP_CONTROLS = ("SSCommand1", "SSCommand2", "SSPanel2", "SSPanel3", "txtMessage", "lblUser")


def note(message):
    print(message, file=sys.stderr, flush=True)


def memory_kb(pid):
    """Private dirty and resident size in kB, from smaps_rollup."""
    found = {}
    with open(f"/proc/{pid}/smaps_rollup") as rollup:
        for line in rollup:
            key, _, rest = line.partition(":")
            if key in ("Private_Dirty", "Rss"):
                found[key] = int(rest.split()[0])
    return found["Private_Dirty"], found["Rss"]


def game_pid(root_pid, binary):
    """The process running the binary: the started one, or one below it (under a wrapper)."""
    target = os.path.realpath(binary)
    pending = [root_pid]
    while pending:
        pid = pending.pop()
        try:
            if os.path.realpath(f"/proc/{pid}/exe") == target:
                return pid
            with open(f"/proc/{pid}/task/{pid}/children") as children:
                pending += [int(c) for c in children.read().split()]
        except OSError:
            continue
    return None


class LongPlayer(Player):
    """The toolkit's player, choosing its moves with some chance in them so that the evening
    holds wins, losses and draws, and answering the record boxes whenever a win brings them."""

    def __init__(self, session, rng, tips=False, pointer_stays=False, folder=None):
        super().__init__(session, folder)
        self.rng = rng
        self.tips = tips
        self.pointer_stays = pointer_stays
        self.outcomes = {"won": 0, "lost": 0, "drawn": 0, "records": 0}

    def choose_move(self, board):
        for candidates in (completing(board, MINE), completing(board, THEIRS), forks(board, MINE)):
            if candidates and self.rng.random() < 0.9:
                return candidates[0]
        if board[4] == EMPTY and self.rng.random() < 0.7:
            return 5
        return self.rng.choice([n for n in range(1, 10) if board[n - 1] == EMPTY])

    def rest_pointer(self):
        if not self.pointer_stays:
            super().rest_pointer()

    def rest_on_tip(self):
        name = self.rng.choice(TIP_CONTROLS)
        self.x.move_pointer(*self.places.centre(name))
        time.sleep(self.rng.uniform(0.8, 1.6))
        super().rest_pointer()

    def play_game(self, number):
        piece = self.rng.choice(("Ball", "Tube"))
        self.new_game(piece)
        mine = set()
        try:
            board, _ = self.read_board()
            for _ in range(12):
                if self.x.find_windows(WINNER):
                    raise Announced()
                if has_line(board, THEIRS):
                    self.x.wait_window(WINNER, 10)
                    raise Announced()
                if EMPTY not in board:
                    # My last move may have made a line as it filled the board: the referee's
                    # next tick announces it. Without a line no box can come.
                    if has_line(board, MINE):
                        self.x.wait_window(WINNER)
                        raise Announced()
                    self.outcomes["drawn"] += 1
                    return "drawn"
                if self.tips and self.rng.random() < 0.3:
                    self.rest_on_tip()
                board = self.move(board, self.choose_move(board), mine)
            self.fail(f"game {number} went on for more moves than a board has: {show(board)}")
        except Announced:
            return self.announced(mine)

    def announced(self, mine):
        """Answers the game's announcements and, after a record, the name prompt,
        Congratulations and Best Record, as each comes; done once none has come for a second."""
        won = any(set(cells) <= mine for cells in LINES.values())
        x = self.x
        quiet_since = time.monotonic()
        while time.monotonic() - quiet_since < 1.0:
            box = next(((title, wid) for title in (WINNER, NAME_PROMPT, CONGRATULATIONS, BEST_RECORD)
                        for wid in x.find_windows(title)), None)
            if box is None:
                time.sleep(0.05)
                continue
            title, wid = box
            if title == NAME_PROMPT:
                self.outcomes["records"] += 1
                x.type_text(wid, "Evening Player", delay_ms=10)
                x.answer(wid, "Return")
            elif title == BEST_RECORD:
                x.click(*form2_ok_centre(x, wid))
                x.wait_gone(wid, 10)
                self.rest_pointer()
            else:
                x.answer(wid, "Return")
            quiet_since = time.monotonic()
        outcome = "won" if won else "lost"
        self.outcomes[outcome] += 1
        return outcome


def play_evening(player, pid, games, marks, after_game=None, show=None):
    """Plays `games` whole games in a row and reads the memory of process `pid` after each game
    count in `marks`; returns the readings as (games, private dirty kB, resident kB), each also
    given to `show` as a line (standard output without it). The bench's --long runs this too."""
    readings = []
    begin = time.monotonic()
    for number in range(1, games + 1):
        player.play_game(number)
        if after_game:
            after_game(number)
        if number in marks:
            dirty, rss = memory_kb(pid)
            readings.append((number, dirty, rss))
            o = player.outcomes
            line = (f"games={number} private_dirty_kb={dirty} rss_kb={rss} "
                    f"won={o['won']} lost={o['lost']} drawn={o['drawn']} records={o['records']} "
                    f"minutes={(time.monotonic() - begin) / 60:.1f}")
            if show:
                show(line)
            else:
                print(line, flush=True)
    return readings


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default=os.path.join(ROOT, "build"), help="the build folder")
    parser.add_argument("--games", type=int, default=500, help="games to play (default 500)")
    parser.add_argument("--at", default="10,30,60,120,250,500,1000",
                        help="game counts after which memory is read (default 10,30,60,120,250,500,1000)")
    parser.add_argument("--seed", type=int, default=27, help="seed of the player's chances (default 27)")
    parser.add_argument("--tips", action="store_true", help="rest the pointer on tips now and then")
    parser.add_argument("--pointer-stays", action="store_true",
                        help="leave the pointer where it clicked, as a hurried player does, instead of resting it "
                             "on the bare board")
    parser.add_argument("--wrap", default="", help="run the game under this command")
    parser.add_argument("--env", action="append", default=[], help="NAME=VALUE for the game's environment")
    parser.add_argument("--heaptrack-from", type=int, default=0,
                        help="attach heaptrack after this game; the game is killed at the end, so that what "
                             "heaptrack finds unfreed is what the later games added")
    parser.add_argument("--heaptrack-out", default="longsession.heaptrack", help="heaptrack's output file (stem)")
    parser.add_argument("--keep", help="keep the session's logs in this folder")
    args = parser.parse_args()

    binary = os.path.join(os.path.abspath(args.build), "bin", "zorvane")
    if not os.access(binary, os.X_OK):
        print(f"longsession: no game at {binary}", file=sys.stderr)
        return 2
    marks = sorted({int(n) for n in args.at.split(",") if n} | {args.games})
    marks = [n for n in marks if n <= args.games]
    env = dict(item.split("=", 1) for item in args.env)
    # A binary just linked sits in the page cache as dirty pages, counted as private dirty
    # memory of every process that maps them: write them back first.
    os.sync()
    try:
        with Session(args.keep, screen=(1280, 1024), say=note) as session:
            started = session.start_game(shlex.split(args.wrap)[0] if args.wrap else binary, "longsession", env,
                                         args=[*shlex.split(args.wrap)[1:], binary] if args.wrap else ())
            player = LongPlayer(session, random.Random(args.seed), args.tips, args.pointer_stays)
            player.find_main_window(120 if args.wrap else 30)
            pid = game_pid(started.pid, binary)
            if pid is None:
                raise Failure("the game's process cannot be found")
            profiler = None

            def after_game(number):
                nonlocal profiler
                if number == args.heaptrack_from:
                    profiler = subprocess.Popen(["heaptrack", "-o", args.heaptrack_out, "-p", str(pid)],
                                                stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                                                start_new_session=True)
                    # The games go on once heaptrack says it has attached.
                    for line in profiler.stdout:
                        note("heaptrack: " + line.rstrip())
                        if "injection finished" in line:
                            break
                    else:
                        raise Failure("heaptrack did not attach to the game")

            readings = play_evening(player, pid, args.games, marks, after_game)
            if profiler:
                os.kill(pid, signal.SIGKILL)
                note("heaptrack: " + profiler.communicate(timeout=300)[0].strip())
            started.stop()
    except Failure as failure:
        print(f"longsession: {failure}", file=sys.stderr)
        return 2
    warm = [r for r in readings if r[0] >= 60]
    if len(warm) >= 2:
        print(f"private_dirty_growth_kb games {warm[0][0]}->{warm[-1][0]}: {warm[-1][1] - warm[0][1]:+d} "
              f"rss_growth_kb {warm[-1][2] - warm[0][2]:+d}", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
