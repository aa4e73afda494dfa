#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The first record on a slow disk: how long the player waits from one box to the next, and how
long the window thread is kept from its events meanwhile.

    bench/boxgaps.py [--build DIR] [--game BINARY] [--sync-ms 0,150] [--rounds N] [--keep DIR]

Each round wins one game in a fresh folder, so that the win is the folder's first record: the
win box, then the empty file made and synced, the name prompt, the record written and synced,
"Congratulations". Every fsync and fdatasync of the game is made ZV_SLOW_SYNC_MS longer by
bench/slowsync, preloaded, as on a disk under load. Two gaps are timed from outside, each from
the moment a box has gone to the moment the next is mapped (found by polling the window list,
so within the poll's step): win box to name prompt, name prompt to "Congratulations". From the
win box to "Congratulations", bench/xprobe asks the game's window the window manager's
"are you there" every 5 ms; its longest answer is the longest the window thread was kept
from its events (a frame at 60 Hz is 16.7 ms). One line per delay on standard output with the
median and the largest of each figure over the rounds. --game measures another build of the
game with the same tools. Exit status 0, or 2 when something could not be measured.
"""

import argparse
import contextlib
import os
import statistics
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tools"))
from desktop import Failure, Session, log  # noqa: E402
from desktop.board import LINES  # noqa: E402
from desktop.player import Player, close_record  # noqa: E402
from desktop.titles import CONGRATULATIONS, NAME_PROMPT, WINNER  # noqa: E402


class Pinger:
    """xprobe pings on one window, from start to stop."""

    def __init__(self, xprobe, env, window):
        self.process = subprocess.Popen([xprobe, "pings", str(window), "--every", "5"], env=env,
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

    def stop(self):
        out, _ = self.process.communicate(timeout=10)
        fields = dict(item.split("=", 1) for item in out.split())
        return float(fields["longest_ms"]), int(fields["pings"])


class TimingPlayer(Player):
    def __init__(self, session, folder, xprobe):
        super().__init__(session, folder)
        self.xprobe = xprobe
        self.pinger = None
        self.figures = {}

    def finish(self, mine):
        if not any(set(cells) <= mine for cells in LINES.values()):
            return super().finish(mine)
        x = self.x
        main = x.find_window(" Velmora Zorvane '97")
        self.pinger = Pinger(self.xprobe, self.session.env, main)
        box = x.wait_window(WINNER, 10)
        while True:
            x.answer(box, "Return")
            gone = time.monotonic()

            def next_box():
                return x.find_window(NAME_PROMPT) or x.find_window(WINNER)
            box = x.wait(next_box, 30, "no name prompt after the win")
            if x.window_name(box) != WINNER:
                break
        self.figures["win_to_name_ms"] = (time.monotonic() - gone) * 1000
        return "won"

    def best_record(self, name):
        x = self.x
        prompt = x.wait_window(NAME_PROMPT, 10)
        x.type_text(prompt, name)
        x.answer(prompt, "Return")
        gone = time.monotonic()
        box = x.wait_window(CONGRATULATIONS, 30)
        self.figures["name_to_record_ms"] = (time.monotonic() - gone) * 1000
        stall, pings = self.pinger.stop()
        if pings == 0:
            raise Failure("the game answered no ping")
        self.figures["longest_stall_ms"] = stall
        x.answer(box, "Return")
        close_record(x, self.places.scale)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default=os.path.join(ROOT, "build-bench"))
    parser.add_argument("--game", help="the game to measure (default: DIR/bin/zorvane)")
    parser.add_argument("--sync-ms", default="0,150")
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--keep", help="keep the session's logs in this folder")
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    game = os.path.abspath(args.game) if args.game else os.path.join(build, "bin", "zorvane")
    xprobe = os.path.join(build, "bench", "xprobe")
    shim = os.path.join(build, "bench", "slowsync.so")
    for path in (game, xprobe, shim):
        if not os.path.exists(path):
            print(f"boxgaps: {path} is missing", file=sys.stderr)
            return 2
    figures = sys.stdout
    try:
        # The toolkit's progress goes to standard error, the figures alone to standard output.
        with contextlib.redirect_stdout(sys.stderr), Session(args.keep, screen=(1280, 1024)) as session:
            for delay in (int(ms) for ms in args.sync_ms.split(",")):
                rounds = []
                for number in range(args.rounds):
                    folder = session.fresh_folder()
                    started = session.start_game(game, f"sync{delay}-{number}", cwd=folder,
                                                 env={"LD_PRELOAD": shim, "ZV_SLOW_SYNC_MS": str(delay)})
                    player = TimingPlayer(session, folder, xprobe)
                    player.win("Bench", 30)
                    player.quit(started, f"sync {delay} ms, round {number + 1}")
                    log(f"sync {delay} ms, round {number + 1}: {player.figures}")
                    rounds.append(player.figures)
                line = [f"sync_ms={delay}"]
                for figure in ("win_to_name_ms", "name_to_record_ms", "longest_stall_ms"):
                    values = [r[figure] for r in rounds]
                    line.append(f"{figure}={statistics.median(values):.1f} max={max(values):.1f}")
                print(" ".join(line), file=figures, flush=True)
    except Failure as failure:
        print(f"boxgaps: {failure}", file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main())
