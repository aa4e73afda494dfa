#!/usr/bin/env python3
"""Measures the game the way a player meets it, against a bare Qt Widgets window of the same
size measured in the same run, and prints one line per figure on standard output (progress and
details go to standard error).

    bench/run.py [--build DIR] [--runs N] [--idle-seconds S] [--only FIGURE,...]
    bench/run.py --soak [--soak-minutes M]

Figures: startup, memory, idle, response, moves; the soak runs only when asked for. Each
figure is the median of several runs. Everything runs in a private desktop of the test toolkit
(tests/desktop: Xvfb, openbox, a session bus), each program in a fresh empty folder; all of it
is ended and removed on the way out, and the places on the window come from its layout table.

Needs the game, bench/barewindow, bench/xprobe and bench/bench_opponent built in DIR (a Release
build: cmake -DCMAKE_BUILD_TYPE=Release), and what the toolkit needs (make deps-test).
Standard library only. Exit status 0 when every figure met its target, 1 when one missed it,
2 when a figure could not be measured.
"""

import argparse
import json
import os
import random
import re
import select
import signal
import statistics
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.dont_write_bytecode = True  # leave no cache beside the sources
sys.path.insert(0, os.path.join(ROOT, "tests"))
from desktop import Failure, Session, layout  # noqa: E402
from desktop.board import EMPTY, MINE, THEIRS, has_line  # noqa: E402
from desktop.player import choose_fairly, form2_ok_centre  # noqa: E402

SCREEN = (1600, 1200)  # wide enough that the Best Record dialog never covers the board
CLIENT_HEIGHT = layout.client_size()[1]  # the game's client area below the menu bar

# Controls that carry hover tips, and other places a wandering pointer rests on: their pixel
# places on the client area, and a stretch of bare board frame above the piece chooser.
_chooser = layout.pixels("SSPanel1")
REST_PLACES = [layout.pixels(name) for name in
               ("SSCommand1", "SSCommand2", "SSPanel2", "SSPanel4", "SSPanel3", "SSPanel5", "txtMessage",
                "Image12", "Image13", "Image14", "lblUser")] + [(_chooser[0], 8, _chooser[2], 40)]

BOX_TITLES = ("We have a winner", "World Record Holder", "Congratulations", "Best Record")


def note(message):
    print(f"# {message}", file=sys.stderr, flush=True)


def run(args, timeout=10, check=True):
    result = subprocess.run(args, capture_output=True, text=True, timeout=timeout)
    if check and result.returncode != 0:
        raise Failure(f"{' '.join(args)} failed ({result.returncode}): {result.stderr.strip()}")
    return result


def x_tool(session, *args, timeout=10, check=True):
    """Runs an X tool (or the probe) on the session's display; its output as text."""
    return session.x.run(list(args), timeout=timeout, check=check, text=True)


def median(values):
    return statistics.median(values) if values else float("nan")


class App:
    """One program started through the probe in a fresh folder: its id, its first frame and
    its window. The probe stays its parent, so its end (and how) is known."""

    def __init__(self, session, binary, name, tools):
        self.session = session
        self.tools = tools
        self.name = name
        self.folder = session.fresh_folder()
        self.log = os.path.join(session.logs, f"{name}.log")
        # In a process group of its own, with the program, so the session can end both.
        self.probe = subprocess.Popen([tools.xprobe, "launch", "--log", self.log, "--", binary],
                                      cwd=self.folder, env=session.env, stdout=subprocess.PIPE, text=True,
                                      start_new_session=True)
        self.ended = None
        self.session.processes.append(self.probe)
        self.pid = int(self.expect("pid"))
        self.session.apps.append(self)
        first = self.expect("first_frame_ms", 30)
        if first.startswith("none"):
            self.stop()
            raise Failure(f"{name} drew no window within 20 s (see {self.log})")
        self.first_frame_ms = float(first.split()[0])
        mapped = re.search(r"mapped_ms=([0-9.]+)", first)
        self.mapped_ms = float(mapped.group(1)) if mapped else None
        self.window = re.search(r"window=(0x[0-9a-f]+)", first).group(1)
        if "late_watch" in first:
            note(f"{name}: the window was mapped before the probe watched it; its figure is late")

    def expect(self, key, timeout=10):
        deadline = time.monotonic() + timeout
        while True:
            ready, _, _ = select.select([self.probe.stdout], [], [], max(0.0, deadline - time.monotonic()))
            line = self.probe.stdout.readline() if ready else ""
            if not line:
                raise Failure(f"the probe gave no '{key}' for {self.name}")
            if line.startswith(key + "="):
                return line.strip()[len(key) + 1:]

    def alive(self):
        return self.ended is None and self.probe.poll() is None

    def status_kb(self, field):
        with open(f"/proc/{self.pid}/status") as status:
            for line in status:
                if line.startswith(field + ":"):
                    return int(line.split()[1])
        raise Failure(f"/proc/{self.pid}/status has no {field}")

    def cpu_seconds(self):
        with open(f"/proc/{self.pid}/stat") as stat:
            fields = stat.read().rsplit(")", 1)[1].split()
        # utime and stime, fields 14 and 15 of the whole line, count every thread.
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

    def stop(self):
        """Ends the program, if it still runs, and returns how it ended: 'exit=N' or 'signal=N'."""
        if self.ended is None:
            # While the probe runs it has not reaped the program, so the id is still its own.
            for sig in (signal.SIGTERM, signal.SIGKILL):
                if self.probe.poll() is None:
                    os.kill(self.pid, sig)
                try:
                    self.probe.wait(10)
                    break
                except subprocess.TimeoutExpired:
                    note(f"{self.name} ignores {sig.name}")
            found = re.search(r"(exit|signal)=\d+", self.probe.stdout.read())
            self.ended = found.group(0) if found else "unknown"
        return self.ended

    def output(self):
        with open(self.log, errors="replace") as log:
            return log.read()

    def geometry(self, window=None):
        return self.session.x.geometry(window or self.window)


class Board:
    """The game's main window as a player sees it: places to click and cells read from pixels."""

    def __init__(self, app, strategy_seed, clicks="xdotool", name="Bench Player"):
        self.app = app
        self.session = app.session
        self.clicks = clicks
        self.player_name = name
        self.random = random.Random(strategy_seed)
        self.origin = None
        self.menu_bar = 0
        self.locate()
        # Idle after start-up: every cell empty and the piece chooser hidden. The first frame
        # may not be the last of start-up, so the looks count once they hold still.
        places = [self.inner(self.cell_rect(n)) for n in range(1, 10)] + [self.inner(self.ball_rect())]
        previous = None

        def still():
            nonlocal previous
            now = self.read_hashes(places)
            if now == previous and len(set(now[:9])) == 1:
                return now
            previous = now
            time.sleep(0.1)
            return None

        looks = self.wait(still, "the empty board after start-up does not hold still")
        self.empty_look = looks[:9]
        self.hidden_chooser = looks[9]
        self.piece_look = {}
        self.samples = []  # reply times in ms, when clicking through the probe
        self.tips_seen = 0  # pointer rests that ended with a tip shown
        self.outcomes = {"won": 0, "lost": 0, "drawn": 0, "records": 0}

    def locate(self):
        x, y, width, height = self.app.geometry()
        self.origin = (x, y)
        self.menu_bar = height - CLIENT_HEIGHT
        if not 10 <= self.menu_bar <= 40 or width != layout.client_size()[0]:
            raise Failure(f"the main window is {width}x{height}: not the 96 DPI layout with a menu bar")

    # --- places --------------------------------------------------------------------------

    def client_rect(self, x, y, width, height):
        """A pixel place on the client area below the menu bar, on the window."""
        return (x, self.menu_bar + y, width, height)

    def control_rect(self, name):
        return self.client_rect(*layout.pixels(name))

    def cell_rect(self, n):
        return self.control_rect(f"Image{n + 2}")

    def ball_rect(self):
        return self.control_rect("Image1")

    @staticmethod
    def inner(rect):
        # Clear of the hover frame on the cell's edge.
        x, y, w, h = rect
        return (x + w // 5, y + h // 5, w - 2 * (w // 5), h - 2 * (h // 5))

    @staticmethod
    def centre(rect):
        x, y, w, h = rect
        return (x + w // 2, y + h // 2)

    def on_screen(self, point):
        return (self.origin[0] + point[0], self.origin[1] + point[1])

    # --- reading ----------------------------------------------------------------------------

    def read_hashes(self, rects):
        args = [",".join(map(str, r)) for r in rects]
        return x_tool(self.session, self.app.tools.xprobe, "cells", self.app.window, *args).stdout.split()

    def read_board(self):
        """Nine marks, or None when a cell shows none of the three known looks (a box over
        the board, a repaint under way)."""
        hashes = self.read_hashes([self.inner(self.cell_rect(n)) for n in range(1, 10)])
        board = []
        for n, value in enumerate(hashes, start=1):
            if value == self.empty_look[n - 1]:
                board.append(EMPTY)
            elif value in self.piece_look:
                board.append(self.piece_look[value])
            else:
                return None
        return board

    def chooser_shown(self):
        return self.read_hashes([self.inner(self.ball_rect())])[0] != self.hidden_chooser

    def boxes(self):
        """The managed windows other than the main window, as (id, title)."""
        for _ in range(20):
            # wmctrl fails now and then while a window goes away under it; ask again.
            listing = x_tool(self.session, "wmctrl", "-l", check=False)
            if listing.returncode == 0:
                break
            time.sleep(0.02)
        else:
            raise Failure(f"wmctrl -l keeps failing: {listing.stderr.strip()}")
        found = []
        for line in listing.stdout.splitlines():
            parts = line.split(None, 3)
            if len(parts) == 4 and int(parts[0], 16) != int(self.app.window, 16):
                found.append((parts[0], parts[3]))
            elif len(parts) == 3 and int(parts[0], 16) != int(self.app.window, 16):
                found.append((parts[0], ""))
        return found

    # --- acting -----------------------------------------------------------------------------

    def move_pointer(self, point):
        self.session.x.move_pointer(*self.on_screen(point))

    def click(self, point):
        self.session.x.click(*self.on_screen(point))

    def probe_click(self, point, replies):
        return probe_click(self.app, point, replies)

    def wait(self, condition, what, timeout=5.0):
        deadline = time.monotonic() + timeout
        while True:
            value = condition()
            if value:
                return value
            if time.monotonic() > deadline:
                raise Failure(f"{what} within {timeout} s; windows: {self.boxes()}")
            time.sleep(0.02)

    def title_of(self, wid):
        return next((t for w, t in self.boxes() if w == wid), None)

    def is_listed(self, wid):
        return any(w == wid for w, _ in self.boxes())

    def activate(self, wid):
        self.session.x.activate(wid)

    def answer(self, wid, *keys):
        for _ in range(3):
            if not self.is_listed(wid):
                return
            self.activate(wid)
            x_tool(self.session, "xdotool", "key", "--clearmodifiers", *keys)
            try:
                self.wait(lambda: not self.is_listed(wid), f"box {wid} still open", 3)
                return
            except Failure:
                note(f"box {wid} ({self.title_of(wid)!r}) did not take {keys}; again")
        raise Failure(f"box {wid} does not close")

    def close_best_record(self, wid):
        point = form2_ok_centre(self.session.x, wid)
        for _ in range(3):
            self.session.x.click(*point)
            try:
                self.wait(lambda: not self.is_listed(wid), "Best Record still open", 3)
                return
            except Failure:
                note("Best Record did not close on Ok; again")
        raise Failure("Best Record does not close on its Ok")

    def wander(self, rests):
        """Rests the pointer on controls that carry tips, long enough for a tip to show."""
        for _ in range(rests):
            if self.random.random() < 0.7:
                place = self.client_rect(*self.random.choice(REST_PLACES))
            else:
                place = self.cell_rect(self.random.randint(1, 9))
            x, y, w, h = place
            self.move_pointer((x + self.random.randint(2, max(2, w - 3)), y + self.random.randint(2, max(2, h - 3))))
            time.sleep(self.random.uniform(0.2, 2.5))
            if x_tool(self.session, self.app.tools.xprobe, "popups", str(self.app.pid)).stdout.strip():
                self.tips_seen += 1

    # --- one game ---------------------------------------------------------------------------

    def new_game(self):
        for _ in range(3):
            self.click(self.centre(self.control_rect("SSCommand1")))
            try:
                self.wait(self.chooser_shown, "New Game showed no piece chooser", 3)
                break
            except Failure:
                note("New Game changed nothing visible; again")
        else:
            raise Failure("New Game does not show the piece chooser")
        board = self.wait(self.read_board, "the board after New Game cannot be read")
        if board != [EMPTY] * 9:
            raise Failure(f"the board after New Game is not empty: {''.join(board)}")
        if not self.piece_look:
            # The chooser draws the Ball at a cell's size: the look of every Ball on the board.
            self.piece_look[self.read_hashes([self.inner(self.ball_rect())])[0]] = MINE
        self.click(self.centre(self.ball_rect()))
        self.wait(lambda: not self.chooser_shown(), "picking the Ball did not hide the chooser")
        # The computer may have won the toss and opened; its piece is the look not yet known.
        return self.wait(self.read_board_learning, "the board after the coin toss cannot be read")

    def read_board_learning(self):
        board = self.read_board()
        if board is not None:
            return board
        hashes = self.read_hashes([self.inner(self.cell_rect(n)) for n in range(1, 10)])
        unknown = {h for n, h in enumerate(hashes) if h != self.empty_look[n] and h not in self.piece_look}
        if len(unknown) == 1 and THEIRS not in self.piece_look.values() and not self.boxes():
            self.piece_look[unknown.pop()] = THEIRS
            return self.read_board()
        return None

    def play(self, wander=0):
        """Plays one game to its end and closes every box it brings; returns the outcome."""
        board = self.new_game()
        while True:
            before = board
            empties = [n for n in range(1, 10) if board[n - 1] == EMPTY]
            if wander:
                self.wander(self.random.randint(0, wander))
            cell = choose_fairly(board, self.random)
            board = self.move(board, cell, empties)
            if board is None:
                # An announcement came before the board could be read again: a line of the
                # computer's reply, found by the next referee pass, unless this move won.
                trial = [MINE if n == cell else board_mark for n, board_mark in enumerate(before, start=1)]
                return self.finish("won" if has_line(trial, MINE) else "lost")
            if has_line(board, MINE):
                return self.finish("won")
            if has_line(board, THEIRS):
                return self.finish("lost")
            if EMPTY not in board:
                self.outcomes["drawn"] += 1
                return "drawn"

    def move(self, board, cell, empties):
        expected_taken = 9 - len(empties) + 1
        trial = list(board)
        trial[cell - 1] = MINE
        # No reply comes to a winning move, nor to the one that fills the board.
        replied = not has_line(trial, MINE) and len(empties) > 1
        if replied:
            expected_taken += 1
        target = self.centre(self.cell_rect(cell))
        if self.clicks == "probe":
            replies = [self.cell_rect(n) for n in empties if n != cell]
            if replied:
                sample = self.probe_click(target, replies)
                if sample is not None:
                    self.samples.append(sample)
            else:
                self.probe_click(target, [])
        else:
            self.click(target)

        def settled():
            # A box over the board hides it; what it announces follows from the move.
            if any(title == "We have a winner" for _, title in self.boxes()):
                return "announced"
            now = self.read_board_learning()
            if now is None or now[cell - 1] != MINE:
                return None
            return now if 9 - now.count(EMPTY) >= expected_taken else None

        now = self.wait(settled, f"the move to cell {cell} and its reply did not show")
        return None if now == "announced" else now

    def finish(self, outcome):
        """Answers the announcements and, after a record, the name prompt, Congratulations and
        Best Record; done once no box has come for half a second."""
        self.outcomes[outcome] += 1
        announced = 0
        quiet_since = None
        deadline = time.monotonic() + 5
        while True:
            boxes = self.boxes()
            strange = [t for _, t in boxes if t and t not in BOX_TITLES]
            if strange:
                raise Failure(f"a window nobody expects after a game: {strange}")
            if not boxes:
                now = time.monotonic()
                if announced == 0:
                    if now > deadline:
                        raise Failure(f"the game was {outcome} but no 'We have a winner' box came")
                elif quiet_since is None:
                    quiet_since = now
                elif now - quiet_since > 0.5:
                    return outcome
                time.sleep(0.03)
                continue
            quiet_since = None
            wid, title = boxes[0]
            if title == "We have a winner":
                announced += 1
                self.answer(wid, "Return")
            elif title == "World Record Holder":
                self.outcomes["records"] += 1
                self.activate(wid)
                x_tool(self.session, "xdotool", "type", "--clearmodifiers", "--delay", "10", self.player_name)
                self.answer(wid, "Return")
            elif title == "Congratulations":
                self.answer(wid, "Return")
            elif title == "Best Record":
                self.close_best_record(wid)
            else:
                # A window whose title is not set yet: look again in a moment.
                time.sleep(0.03)


def probe_click(app, point, replies):
    """Clicks at a point of the app's window through the probe; the time in ms from the
    button release until one of the reply places was repainted, or None."""
    args = [app.tools.xprobe, "click", app.window, str(point[0]), str(point[1]), "--timeout", "2000"]
    for rect in replies:
        args += ["--reply", ",".join(map(str, rect))]
    result = x_tool(app.session, *args).stdout.strip()
    found = re.match(r"reply_ms=([0-9.]+)", result)
    return float(found.group(1)) if found else None


class Tools:
    def __init__(self, build):
        self.game = os.path.join(build, "bin", "zorvane")
        self.bare = os.path.join(build, "bench", "barewindow")
        self.xprobe = os.path.join(build, "bench", "xprobe")
        self.moves = os.path.join(build, "bench", "bench_opponent")
        missing = [p for p in (self.game, self.bare, self.xprobe, self.moves) if not os.access(p, os.X_OK)]
        if missing:
            raise Failure("not built: " + ", ".join(missing)
                          + f" (cmake --build {build} --target zorvane barewindow xprobe bench_opponent)")


MISSED = []  # one entry per figure that missed its target


def verdict(ok):
    if not ok:
        MISSED.append(1)
    return "PASS" if ok else "FAIL"


# --- the figures ----------------------------------------------------------------------------

def figure_startup(session, tools, runs):
    """Start-up time and the peak resident size right after it, game and bare alternating."""
    times = {"game": [], "bare": []}
    peaks = {"game": [], "bare": []}
    mapped = {}
    for i in range(runs):
        for kind in ("bare", "game"):
            app = App(session, tools.game if kind == "game" else tools.bare, f"startup-{kind}-{i + 1}", tools)
            times[kind].append(app.first_frame_ms)
            mapped[kind] = app.mapped_ms or float("nan")
            # Whatever start-up does after the first frame (the tips, the first timer ticks).
            time.sleep(1.0)
            peaks[kind].append(app.status_kb("VmHWM"))
            app.stop()
        note(f"start-up run {i + 1}: first frame game {times['game'][-1]:.1f} ms, bare {times['bare'][-1]:.1f} ms; "
             f"mapped game {mapped['game']:.1f} ms, bare {mapped['bare']:.1f} ms")
    game, bare = median(times["game"]), median(times["bare"])
    ratio = game / bare
    print(f"startup_ms game={game:.1f} bare={bare:.1f} ratio={ratio:.2f} target<=1.3 {verdict(ratio <= 1.3)}",
          flush=True)
    return median(peaks["game"]), median(peaks["bare"])


def figure_memory(session, tools, startup_peaks, runs, games):
    """The peak resident size after ten games, and what each game adds to the resident size."""
    game_start, bare_start = startup_peaks
    peaks, growths, increments = [], [], []
    for i in range(runs):
        app = App(session, tools.game, f"memory-{i + 1}", tools)
        board = Board(app, strategy_seed=100 + i)
        rss, kinds = [], []
        for _ in range(games):
            records = board.outcomes["records"]
            kinds.append(board.play()[0] + ("R" if board.outcomes["records"] > records else ""))
            rss.append(app.status_kb("VmRSS"))
        peaks.append(app.status_kb("VmHWM"))
        # The first game loads the parts that every box shares; the series counts from game 2.
        growths.append(rss[-1] - rss[1])
        increments += [after - before for before, after in zip(rss[1:], rss[2:])]
        app.stop()
        note(f"memory run {i + 1}: VmRSS after each game (kB) {rss}; games (won, lost, drawn, R record) "
             f"{' '.join(kinds)}")
    peak = median(peaks)
    growth = median(growths)
    # A game that leaks adds to every game; the first record's prompt and dialog, loaded once,
    # add to one. So the typical game must add nothing.
    typical = median(increments)
    limit = bare_start + 15 * 1024
    ok = max(peak, game_start) <= limit and typical <= 0
    print(f"peak_rss_mib startup={game_start / 1024:.1f} after_{games}_games={peak / 1024:.1f} "
          f"bare={bare_start / 1024:.1f} target<=bare+15={limit / 1024:.1f} "
          f"rss_growth_games_2_to_{games}_kb={growth:+.0f} median_per_game_kb={typical:+.0f} target=0 "
          f"{verdict(ok)}", flush=True)


def figure_idle(session, tools, seconds):
    game = App(session, tools.game, "idle-game", tools)
    bare = App(session, tools.bare, "idle-bare", tools)
    try:
        # Side by side, neither covering the other, the pointer on neither: no tip, no hover.
        x_tool(session, "xdotool", "windowmove", bare.window, "0", "0", check=False)
        session.x.move_pointer(SCREEN[0] - 1, SCREEN[1] - 1)
        time.sleep(2.0)
        start = time.monotonic()
        game_cpu, bare_cpu = game.cpu_seconds(), bare.cpu_seconds()
        time.sleep(seconds)
        elapsed = time.monotonic() - start
        game_used = game.cpu_seconds() - game_cpu
        bare_used = bare.cpu_seconds() - bare_cpu
        game_pct = game_used / elapsed * 100
        bare_pct = bare_used / elapsed * 100
    finally:
        game.stop()
        bare.stop()
    print(f"idle_cpu_percent game={game_pct:.3f} bare={bare_pct:.3f} (cpu_ms game={game_used * 1000:.0f} "
          f"bare={bare_used * 1000:.0f} over {elapsed:.0f} s) "
          f"target<0.5 {verdict(game_pct < 0.5)}", flush=True)


def figure_response(session, tools, samples):
    app = App(session, tools.game, "response-game", tools)
    try:
        board = Board(app, strategy_seed=7, clicks="probe")
        games = 0
        while len(board.samples) < samples:
            board.play()
            games += 1
            if games > samples * 2:
                raise Failure(f"only {len(board.samples)} replies timed in {games} games")
        game_samples = board.samples
    finally:
        app.stop()

    bare = App(session, tools.bare, "response-bare", tools)
    try:
        _, _, width, height = bare.geometry()
        menu_bar = height - CLIENT_HEIGHT
        client = (0, menu_bar, width, CLIENT_HEIGHT)
        bare_samples = []
        for _ in range(samples):
            value = probe_click(bare, (width // 2, menu_bar + CLIENT_HEIGHT // 2), [client])
            if value is not None:
                bare_samples.append(value)
    finally:
        bare.stop()
    game, base = median(game_samples), median(bare_samples)
    note(f"response samples (ms): game {sorted(round(s, 2) for s in game_samples)}")
    note(f"response samples (ms): bare {sorted(round(s, 2) for s in bare_samples)}")
    print(f"response_ms game={game:.2f} bare={base:.2f} max={max(game_samples):.2f} n={len(game_samples)} "
          f"target<=16 {verdict(game <= 16)}", flush=True)


def figure_moves(tools, runs):
    result = run([tools.moves, "--benchmark_format=json", f"--benchmark_repetitions={max(runs, 3)}",
                  "--benchmark_report_aggregates_only=true"], timeout=600)
    data = json.loads(result.stdout)
    figures = {}
    for bench in data["benchmarks"]:
        if bench.get("aggregate_name") != "median":
            continue
        scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3}[bench["time_unit"]]
        name = bench["run_name"].replace("BM_", "")
        figures[name] = bench["real_time"] * scale
    wanted = {k: v for k, v in figures.items() if k.startswith(("Pick", "RandomPiece"))}
    worst = max(wanted.values())
    parts = " ".join(f"{name}={value:.3f}" for name, value in wanted.items())
    print(f"computer_move_us {parts} board_copy={figures.get('BoardCopy', 0):.3f} target<10 "
          f"{verdict(worst < 10)}", flush=True)


def figure_soak(session, tools, minutes):
    app = App(session, tools.game, "soak", tools)
    board = Board(app, strategy_seed=2024)
    start = time.monotonic()
    end = start + minutes * 60
    samples = []  # (seconds since start, VmRSS kB)
    games = 0
    first_record = None  # seconds since start
    failure = None
    try:
        while time.monotonic() < end and app.alive():
            board.play(wander=3)
            games += 1
            samples.append((time.monotonic() - start, app.status_kb("VmRSS")))
            if first_record is None and board.outcomes["records"]:
                first_record = samples[-1][0]
            note(f"soak: {games} games, {samples[-1][0]:.0f} s, VmRSS {samples[-1][1]} kB")
    except (Failure, OSError) as error:
        failure = str(error)
    crashed = not app.alive()
    ended = app.stop()
    output = app.output().strip()
    # Warmed up: past the first minute and past the first record, whose name prompt, box and
    # dialog are loaded once and then reused.
    warm_from = max(60.0, first_record or 0.0)
    warm = [kb for t, kb in samples if t >= warm_from] or [kb for _, kb in samples]
    growth = warm[-1] - warm[0] if warm else 0
    ok = failure is None and not crashed and not output and growth < 1024
    print(f"soak minutes={minutes} games={games} outcomes={board.outcomes['won']}w/{board.outcomes['lost']}l/"
          f"{board.outcomes['drawn']}d records={board.outcomes['records']} "
          f"tips_seen={board.tips_seen} rss_growth_after_warm_up_kb={growth:+d} crash={'yes' if crashed else 'no'} "
          f"printed_lines={len(output.splitlines())} target<1024kB {verdict(ok)}", flush=True)
    if failure:
        note(f"soak stopped: {failure}")
    if crashed:
        note(f"the game ended during the soak: {ended}")
    if output:
        note("the game printed:\n" + output)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default=os.path.join(ROOT, "build"), help="the build folder (Release)")
    parser.add_argument("--runs", type=int, default=7, help="runs per figure, median taken (default 7)")
    parser.add_argument("--memory-runs", type=int, default=3, help="ten-game runs for the memory figure")
    parser.add_argument("--games", type=int, default=10, help="games per memory run (default 10)")
    parser.add_argument("--idle-seconds", type=float, default=60, help="idle measurement (default 60)")
    parser.add_argument("--replies", type=int, default=21, help="timed replies for the response figure")
    parser.add_argument("--only", default="startup,memory,idle,response,moves",
                        help="comma-separated figures to run")
    parser.add_argument("--soak", action="store_true", help="run the soak instead of the figures")
    parser.add_argument("--soak-minutes", type=float, default=10)
    parser.add_argument("--keep", help="keep the programs' logs in this folder")
    args = parser.parse_args()

    # Ended from outside: clean up like after any other failure.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    signal.signal(signal.SIGHUP, lambda *_: sys.exit(129))
    try:
        tools = Tools(os.path.abspath(args.build))
        wanted = set(args.only.split(","))
        unknown = wanted - {"startup", "memory", "idle", "response", "moves"}
        if unknown:
            raise Failure(f"unknown figures: {', '.join(sorted(unknown))}")
        with Session(args.keep, screen=SCREEN, say=note) as session:
            session.apps = []
            try:
                if args.soak:
                    figure_soak(session, tools, args.soak_minutes)
                    return 1 if MISSED else 0
                peaks = None
                if "startup" in wanted or "memory" in wanted:
                    peaks = figure_startup(session, tools, args.runs)
                if "memory" in wanted:
                    figure_memory(session, tools, peaks, args.memory_runs, args.games)
                if "idle" in wanted:
                    figure_idle(session, tools, args.idle_seconds)
                if "response" in wanted:
                    figure_response(session, tools, args.replies)
            finally:
                for app in session.apps:
                    app.stop()
        if "moves" in wanted:
            figure_moves(tools, args.runs)
    except Failure as failure:
        print(f"bench: {failure}", file=sys.stderr)
        return 2
    return 1 if MISSED else 0


if __name__ == "__main__":
    sys.exit(main())
