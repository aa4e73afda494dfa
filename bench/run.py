#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Measures the game the way a player meets it, against a bare Qt Widgets window of the same
size and, where they are installed, four peer games, all measured in the same run; prints the
run's seed first (seed=N), then one line per figure on standard output, each with its ratio to
the bare window of the same run and the spread behind it (progress and details go to standard
error).

    bench/run.py [--build DIR] [--rounds N] [--seed N] [--only FIGURE,...] [--long [--long-games N]]
    bench/run.py --soak [--soak-minutes M]

Figures:
  startup   first content (exec to the first moment every pixel of the window has been drawn
            and they are not all one colour, or the picture it settles on) of the game and the
            bare window at scale 1 and at QT_SCALE_FACTOR=2, and of the peers; every round
            takes its order afresh from a generator seeded with the run's seed (--seed repeats
            it); per scale, the median of the per-round ratios game / bare decides.
  breakdown where the bare window's start-up goes above a raw xcb client's (bench/breakdown.py).
  fonts     the windows' font set-up in a fresh process (bench/fontsetup), as a ratio to the
            font database load of the same process.
  idle      every program met as a player meets it (New Game, a few moves, the memory once it
            has not grown for 2 s), then processor time and wake-ups with each program focused
            in turn (the game after its caret has come to rest) and unfocused; the median
            slice and the median second decide, against the bare window running the game's two
            timers with nothing behind them (barewindow --timers).
  memory    the game's peak resident size and private dirty memory after 25 games, as a ratio
            to the bare window's settled peak, met in the same run.
  response  a cell click to the computer's reply on the screen, at scale 1 and 2, as a ratio to
            the bare window's repaint after a click, and within a 60 Hz frame.
  moves     the computer's moves, Pick and RandomPiece per call (Google Benchmark).
--long adds the long evening: 500 games in a row (bench/longsession.py's player), the memory
after game 25, 60 and 500, and its growth from game 60 on (about 40 minutes). The soak (ten
minutes of games and tips) runs only when asked for.

Everything runs in one private desktop of the desktop toolkit (tools/desktop: Xvfb, openbox);
each program has a home, a runtime folder and a D-Bus session bus of its own, and each start
happens in a fresh empty folder. All of it, and whatever the programs' buses started, is ended
and removed on the way out. The games are played by the toolkit's player
(tools/desktop/player.py), whose timed cell click goes through bench/xprobe; its lines go to
player.log among the session's logs (kept with --keep).

Needs the game, bench/barewindow, bench/xprobe, bench/fontsetup and bench/bench_opponent built
in DIR (a Release build), strace for the wake-ups, and the tools of the toolkit. The peers
(bovo, kfourinline, four-in-a-row, gnome-mines) are measured when installed and skipped
otherwise; a peer whose New Game cannot be driven is measured as it stands and its columns are
marked not_met. Standard library only. Exit status 0 when every figure met its target, 1 when
a median missed one, 2 when a figure could not be measured.
"""

import argparse
import contextlib
import json
import os
import random
import re
import select
import shutil
import signal
import statistics
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.dont_write_bytecode = True  # leave no cache beside the sources
sys.path.insert(0, os.path.join(ROOT, "tools"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))  # the long evening's player
from desktop import Failure, Session, layout  # noqa: E402
from desktop.board import EMPTY, MINE, THEIRS, has_line  # noqa: E402
from desktop.player import Announced, Player, choose_fairly  # noqa: E402
from desktop.titles import WINNER  # noqa: E402
from longsession import LongPlayer, play_evening  # noqa: E402

SCREEN = (1600, 1200)  # wide enough that the Best Record dialog never covers the board
CARET_REST_S = 10  # the game's caret stops blinking after this long without input
SETTLE_S = 0.5  # the pause before each timed start
PEERS = ("bovo", "kfourinline", "four-in-a-row", "gnome-mines")
# Debian puts games there, and a player's PATH has it: kfourinline finds its engine through it.
GAMES_DIR = "/usr/games"

# Controls that carry hover tips, where the soak's wandering pointer rests.
REST_CONTROLS = ("SSCommand1", "SSCommand2", "SSPanel2", "SSPanel4", "SSPanel3", "SSPanel5", "txtMessage",
                 "Image12", "Image13", "Image14", "lblUser")
# The targets. The ratios are to the bare window measured in the same run, so a loaded machine
# moves both sides alike; each is judged on the median of its series.
STARTUP_LIMIT = 1.05  # first content, game / bare at the same scale, per round
MEMORY_LIMIT = 1.25  # peak resident size after the games / the bare window's once settled
FONT_LIMIT = 0.6  # font set-up / the font database load of the same process
RESPONSE_LIMIT = 1.5  # a reply painted / the bare window's repaint
# Idle, against the bare window running the game's two timers with nothing behind them
# ("timers"): the floor the game's own timers set on the machine of the run.
IDLE_CPU_RATIO = 1.5
IDLE_WAKE_RATIO = 1.25
LONG_LIMIT_KB = 64  # private dirty growth from game 60 to the end of the long evening
FIGURES_OUT = sys.stdout  # the figures alone; the toolkit's lines go to the session's logs


def note(message):
    print(f"# {message}", file=sys.stderr, flush=True)


def median(values):
    return statistics.median(values) if values else float("nan")


def run(args, timeout=10, check=True, env=None):
    result = subprocess.run(args, capture_output=True, text=True, timeout=timeout, env=env)
    if check and result.returncode != 0:
        raise Failure(f"{' '.join(args)} failed ({result.returncode}): {result.stderr.strip()}")
    return result


def x_tool(session, *args, timeout=10, check=True):
    """Runs an X tool (or the probe) on the session's display; its output as text."""
    return session.x.run([str(a) for a in args], timeout=timeout, check=check, text=True)


# --- the programs ---------------------------------------------------------------------------

class Program:
    """One program under measurement, with a home, a runtime folder and a session bus of its
    own, made on first use and kept for the run (its caches warm, as a player's are). A
    scaled program shares them with the one it scales."""

    def __init__(self, name, argv, env=None, base=None):
        self.name = name
        self.argv = list(argv)
        self.extra_env = dict(env or {})
        self.base = base
        self.env = None

    def environment(self, session):
        if self.base is not None:
            return dict(self.base.environment(session), **self.extra_env)
        if self.env is None:
            home = session.fresh_folder()
            runtime = session.fresh_folder()
            os.chmod(runtime, 0o700)
            env = dict(session.env, HOME=home, XDG_RUNTIME_DIR=runtime,
                       PATH=GAMES_DIR + os.pathsep + session.env.get("PATH", ""))
            _, address = session.read_announcement(
                ["dbus-daemon", "--session", "--nofork", "--nopidfile",
                 "--address=unix:path=" + os.path.join(runtime, "bus"), "--print-address={fd}"],
                f"bus-{self.name}.log", f"the session bus of {self.name}", env=env)
            env["DBUS_SESSION_BUS_ADDRESS"] = address
            env.update(self.extra_env)
            self.env = env
        return self.env

    def scaled(self, scale):
        return Program(f"{self.name}@{scale}x", self.argv, {"QT_SCALE_FACTOR": str(scale)}, base=self)


class Tools:
    def __init__(self, build):
        self.game = os.path.join(build, "bin", "zorvane")
        self.bare = os.path.join(build, "bench", "barewindow")
        self.xprobe = os.path.join(build, "bench", "xprobe")
        self.fontsetup = os.path.join(build, "bench", "fontsetup")
        self.moves = os.path.join(build, "bench", "bench_opponent")
        missing = [p for p in (self.game, self.bare, self.xprobe, self.fontsetup, self.moves)
                   if not os.access(p, os.X_OK)]
        if missing:
            raise Failure("not built: " + ", ".join(missing) + f" (cmake --build {build} --target zorvane "
                          "barewindow xprobe fontsetup bench_opponent)")


def peers(wanted):
    found = []
    for name in wanted:
        path = shutil.which(name, path=GAMES_DIR + os.pathsep + os.environ.get("PATH", ""))
        if path:
            found.append(Program(name, [path]))
        else:
            note(f"{name} is not installed: no column for it")
    return found


class App:
    """One start of a program through the probe, in a fresh folder: its id, its first content
    and its window. The probe stays its parent, so its end (and how) is known."""

    def __init__(self, session, tools, program, label):
        self.session = session
        self.tools = tools
        self.program = program
        self.name = label
        self.folder = session.fresh_folder()
        self.log = os.path.join(session.logs, f"{label}.log")
        # In a process group of its own, with the program, so the session can end both.
        self.probe = subprocess.Popen([tools.xprobe, "launch", "--log", self.log, "--", *program.argv],
                                      cwd=self.folder, env=program.environment(session), stdout=subprocess.PIPE,
                                      text=True, start_new_session=True)
        self.ended = None
        self.session.processes.append(self.probe)
        LIVE.add(self.probe.pid)
        self.pid = int(self.expect("pid"))
        LIVE.add(self.pid)
        self.session.apps.append(self)
        first = self.expect("first_content_ms", 30)
        if first.startswith("none"):
            self.stop()
            raise Failure(f"{label} drew no window within 20 s (see {self.log})")
        self.first_content_ms = float(first.split()[0])
        fields = dict(re.findall(r"(\w+)=(\S+)", first))
        self.window = fields["window"]
        self.content = fields.get("content")
        self.first_damage_ms = float(fields.get("first_damage_ms", "nan"))
        self.mapped_ms = float(fields.get("mapped_ms", "nan"))
        self.moved_after_map = int(fields.get("moved_after_map", "0"))
        if "late_watch" in fields:
            note(f"{label}: the window was mapped before the probe watched it; its figure is late")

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

    def private_dirty_kb(self):
        with open(f"/proc/{self.pid}/smaps_rollup") as rollup:
            for line in rollup:
                if line.startswith("Private_Dirty:"):
                    return int(line.split()[1])
        raise Failure(f"/proc/{self.pid}/smaps_rollup has no Private_Dirty")

    def threads(self):
        try:
            return os.listdir(f"/proc/{self.pid}/task")
        except OSError:
            return []

    def cost(self):
        """Processor time in ns and voluntary context switches of each thread, by thread id."""
        found = {}
        for tid in self.threads():
            try:
                with open(f"/proc/{self.pid}/task/{tid}/schedstat") as stat:
                    cpu = int(stat.read().split()[0])
                with open(f"/proc/{self.pid}/task/{tid}/status") as status:
                    switches = int(re.search(r"^voluntary_ctxt_switches:\s+(\d+)", status.read(), re.M).group(1))
            except (OSError, AttributeError):
                continue
            found[tid] = (cpu, switches)
        return found

    def stop(self):
        """Ends the program, if it still runs, and, once no other runs, whatever they left in
        the session; returns how it ended: 'exit=N' or 'signal=N'."""
        if self.ended is None:
            # While the probe runs it has not reaped the program, so the id is still its own.
            for sig in (signal.SIGTERM, signal.SIGKILL):
                if self.probe.poll() is None:
                    try:
                        os.kill(self.pid, sig)
                    except ProcessLookupError:
                        pass
                try:
                    self.probe.wait(10)
                    break
                except subprocess.TimeoutExpired:
                    note(f"{self.name} ignores {sig.name}")
            found = re.search(r"(exit|signal)=\d+", self.probe.stdout.read())
            self.ended = found.group(0) if found else "unknown"
            LIVE.difference_update({self.pid, self.probe.pid})
            if not LIVE:
                end_strays(self.session)
        return self.ended

    def output(self):
        with open(self.log, errors="replace") as log:
            return log.read()

    def geometry(self, window=None):
        return self.session.x.geometry(window or self.window)


LIVE = set()  # ids of the programs running now and of their probes


def end_strays(session):
    """Ends what the programs left running in the session once none runs any more (a portal
    or a daemon their buses started), by process id; the session's helpers and buses stay."""
    own = {p.pid for p in session.processes}
    strays = [pid for pid in session.marked_processes() if pid not in own]
    for pid in strays:
        note(f"ending what a program left behind: {session.describe(pid)}")
        for sig in (signal.SIGTERM, signal.SIGKILL):
            try:
                os.kill(pid, sig)
            except ProcessLookupError:
                break
            deadline = time.monotonic() + 2
            while os.path.exists(f"/proc/{pid}") and time.monotonic() < deadline:
                time.sleep(0.02)


# --- ratios ---------------------------------------------------------------------------------

def ratios(values, key="game"):
    """'game/bare=R game/best_peer=R (peer)' for a figure where less is better."""
    parts = []
    value = values.get(key)
    bare = values.get("bare")
    if value is not None and bare:
        parts.append(f"{key}/bare={value / bare:.2f}")
    elif value is not None and bare == 0:
        parts.append(f"{key}/bare=n/a(bare 0)")
    peer_values = {k: v for k, v in values.items() if k in PEERS and v is not None}
    if value is not None and peer_values:
        best = min(peer_values, key=peer_values.get)
        parts.append(f"{key}/best_peer={value / peer_values[best]:.2f}({best})" if peer_values[best]
                     else f"{key}/best_peer=n/a({best} 0)")
    return " ".join(parts)


def columns(values, digits):
    return " ".join(f"{k}={v:.{digits}f}" for k, v in values.items() if v is not None)


MISSED = []  # one entry per figure that missed its target


def verdict(ok):
    if not ok:
        MISSED.append(1)
    return "PASS" if ok else "FAIL"


# --- the player -------------------------------------------------------------------------------

class BenchPlayer(Player):
    """The toolkit's player with the bench's habits: it always takes the Ball, plays by
    choose_fairly from a seeded generator (strong enough to win, set records and lose), gives
    its name to a record, and, timed, clicks a cell through the probe, which times the
    computer's reply from the button release to the repaint."""

    def __init__(self, session, app, strategy_seed, timed=False, name="Bench Player"):
        super().__init__(session, app.folder)
        self.app = app
        self.timed = timed
        self.player_name = name
        self.random = random.Random(strategy_seed)
        self.rests = 0  # at most this many pointer rests before each move
        self.games = 0
        self.samples = []  # reply times in ms, when timed
        self.tips_seen = 0  # pointer rests that ended with a tip shown
        self.outcomes = {"won": 0, "lost": 0, "drawn": 0, "records": 0}
        self.find_main_window()
        # The probe takes places on the window it watches, not on the screen.
        self.window_origin = session.x.geometry(app.window)[:2]

    def play(self, wander=0):
        """Plays one game to its end and closes every box it brings; returns the outcome."""
        self.games += 1
        self.rests = wander
        self.new_game("Ball")
        outcome = self.play_one(self.games)
        self.outcomes[outcome] += 1
        if outcome == "won" and self.answer_record(self.player_name):
            self.outcomes["records"] += 1
        return outcome

    def next_move(self, board, careless):
        if self.rests:
            self.wander(self.random.randint(0, self.rests))
        return choose_fairly(board, self.random)

    def click_cell(self, board, cell):
        trial = list(board)
        trial[cell - 1] = MINE
        replies = [n for n in range(1, 10) if board[n - 1] == EMPTY and n != cell]
        # No reply comes to a winning move, nor to the one that fills the board.
        if not self.timed or has_line(trial, MINE) or not replies:
            super().click_cell(board, cell)
            return
        x, y = self.on_window(self.places.cell_centre(cell))
        sample = probe_click(self.app, (round(x), round(y)), [self.window_rect(f"Image{n + 2}") for n in replies])
        if sample is not None:
            self.samples.append(sample)

    def on_window(self, point):
        return point[0] - self.window_origin[0], point[1] - self.window_origin[1]

    def window_rect(self, name):
        """A control's (x, y, w, h) on the probe's window."""
        x0, y0, x1, y1 = self.places.rect(name)
        left, top = self.on_window((x0, y0))
        return round(left), round(top), round(x1 - x0), round(y1 - y0)

    def rest_places(self):
        """Controls that carry hover tips, and other places a wandering pointer rests on, as
        screen corners: a stretch of bare board frame above the piece chooser too."""
        left, _, width, _ = layout.client_twips("SSPanel1")
        twips = layout.TWIPS_PER_PIXEL
        frame = (*self.places.client(left, 8 * twips), *self.places.client(left + width, 48 * twips))
        return [self.places.rect(name) for name in REST_CONTROLS] + [frame]

    def wander(self, rests):
        """Rests the pointer on controls that carry tips, long enough for a tip to show."""
        for _ in range(rests):
            if self.random.random() < 0.7:
                x0, y0, x1, y1 = self.random.choice(self.rest_places())
            else:
                x0, y0, x1, y1 = self.places.rect(f"Image{self.random.randint(1, 9) + 2}")
            w, h = int(x1 - x0), int(y1 - y0)
            self.x.move_pointer(x0 + self.random.randint(2, max(2, w - 3)), y0 + self.random.randint(2, max(2, h - 3)))
            time.sleep(self.random.uniform(0.2, 2.5))
            if x_tool(self.session, self.app.tools.xprobe, "popups", self.app.pid).stdout.strip():
                self.tips_seen += 1


def probe_click(app, point, replies):
    """Clicks at a point of the app's window through the probe; the time in ms from the
    button release until one of the reply places was repainted, or None."""
    args = [app.tools.xprobe, "click", app.window, str(point[0]), str(point[1]), "--timeout", "2000"]
    for rect in replies:
        args += ["--reply", ",".join(map(str, rect))]
    result = x_tool(app.session, *args).stdout.strip()
    found = re.match(r"reply_ms=([0-9.]+)", result)
    return float(found.group(1)) if found else None


# --- wake-ups ---------------------------------------------------------------------------------

BLOCKING = "poll,ppoll,futex,select,pselect6,epoll_wait,epoll_pwait,nanosleep,clock_nanosleep"
TRACED = re.compile(r"^(?:\[pid\s+)?(\d+)\]?\s+(\d+\.\d+) (?:<\.\.\. \w+ resumed>|\w+\().*<([0-9.]+)>$")


def wake_ups(apps, seconds, session):
    """Times per second each program was woken from sleep, by strace: the ends of the
    blocking calls of all its threads, those less than 2 ms apart counting as one wake-up (a
    timer tick and the replies it waits for wake a program once); per program, the wake-ups of
    each second of the count."""
    owner = {}
    for app in apps:
        for tid in app.threads():
            owner[tid] = app.program.name
    args = ["timeout", "-s", "INT", str(seconds), "strace", "-f", "-ttt", "-T", "-qq", "-e", f"trace={BLOCKING}"]
    for app in apps:
        args += ["-p", str(app.pid)]
    begin = time.time()  # strace stamps in seconds of the epoch
    traced = subprocess.run(args, capture_output=True, text=True, timeout=seconds + 30, env=session.env)
    ends = {app.program.name: [] for app in apps}
    for line in traced.stderr.splitlines():
        found = TRACED.match(line)
        if not found or found.group(1) not in owner:
            continue
        # A call shorter than half a millisecond did not sleep: no wake-up.
        spent = float(found.group(3))
        if spent < 0.0005:
            continue
        stamp = float(found.group(2))
        ends[owner[found.group(1)]].append(stamp if "resumed>" in line else stamp + spent)
    result = {}
    for name, stamps in ends.items():
        stamps.sort()
        per_second = [0] * seconds
        last = None
        for stamp in stamps:
            if last is None or stamp - last > 0.002:
                per_second[min(seconds - 1, max(0, int(stamp - begin)))] += 1
            last = stamp
        result[name] = per_second
    return result


# --- the figures ----------------------------------------------------------------------------

def spread(values, digits=2):
    """'median=M q1=A q3=B min=C max=D' of a series, so a single reading never decides."""
    if not values:
        return "median=n/a"
    q1, _, q3 = statistics.quantiles(values, n=4, method="inclusive") if len(values) > 1 else (values[0],) * 3
    return (f"median={median(values):.{digits}f} q1={q1:.{digits}f} q3={q3:.{digits}f} "
            f"min={min(values):.{digits}f} max={max(values):.{digits}f}")


def warm_up(session, tools, programs):
    """One untimed start of each program not started yet in this run: it fills the caches of
    its home, as a player's are filled, and the first GTK program leaves on the X server what it
    found out about its visuals (GDK_VISUALS on the root window), as it does on any desktop;
    without that, the first GTK peer alone would load the GL drivers (44 MiB of them here)."""
    warmed = session.__dict__.setdefault("warmed", set())
    for program in programs:
        if program.name not in warmed:
            App(session, tools, program, f"warm-up-{program.name}").stop()
            warmed.add(program.name)


def figure_startup(session, tools, programs, rounds, rng):
    """First content of every program, the game and the bare window at scale 1 and 2; each
    round takes its order afresh from the run's seeded generator, and the game is compared with
    the bare window at the same scale in the same round. One start of each beforehand fills its
    caches, untimed."""
    warm_up(session, tools, programs)
    content = {p.name: [] for p in programs}
    details = {p.name: [] for p in programs}
    for r in range(rounds):
        order = list(programs)
        rng.shuffle(order)
        for program in order:
            # Every start finds the machine settled: the server and the window manager done
            # with the last program's windows, the kernel with its memory.
            x_tool(session, "xprop", "-root", "_NET_SUPPORTED", check=False)
            time.sleep(SETTLE_S)
            app = App(session, tools, program, f"startup-{program.name}-{r + 1}")
            content[program.name].append(app.first_content_ms)
            details[program.name].append(app)
            app.stop()
        note(f"round {r + 1} ({' '.join(p.name for p in order)}): first content "
             + " ".join(f"{p.name}={content[p.name][-1]:.1f}" for p in programs))
    for program in programs:
        apps = details[program.name]
        note(f"{program.name}: mapped {median([a.mapped_ms for a in apps]):.1f} ms, first damage "
             f"{median([a.first_damage_ms for a in apps]):.1f} ms, first content "
             f"{median([a.first_content_ms for a in apps]):.1f} ms ({', '.join(sorted({a.content for a in apps}))}), "
             f"moved after its map in {sum(a.moved_after_map > 0 for a in apps)} of {len(apps)} starts")
    first = {name: median(v) for name, v in content.items()}
    for scale in (1, 2):
        game, bare = ("game", "bare") if scale == 1 else (f"game@{scale}x", f"bare@{scale}x")
        per_round = [g / b for g, b in zip(content[game], content[bare])]
        note(f"game/bare per round at scale {scale}: {' '.join(f'{v:.2f}' for v in per_round)}")
        shown = {game: first[game], bare: first[bare]}
        if scale == 1:
            shown.update({name: value for name, value in first.items() if name in PEERS})
        peer_part = " " + ratios(shown).split(" ", 1)[1] if scale == 1 and len(shown) > 2 else ""
        ok = median(per_round) <= STARTUP_LIMIT
        print(f"first_content_ms scale={scale} {columns(shown, 1)}{peer_part} game/bare_per_round "
              f"{spread(per_round)} rounds={rounds} target_median<={STARTUP_LIMIT} {verdict(ok)}",
              file=FIGURES_OUT, flush=True)


def figure_fonts(session, tools, game, runs):
    """The windows' font set-up against the font database load of the same process: the
    median of the per-run ratios decides, so a loaded machine slows both alike."""
    env = game.environment(session)
    times, database, per_run = [], [], []
    faces = ""
    for _ in range(runs):
        line = run([tools.fontsetup], env=env).stdout
        fields = dict(re.findall(r"(\w+)=(\S+)", line))
        times.append(float(fields["font_setup_ms"]))
        database.append(float(fields["database_ms"]))
        per_run.append(times[-1] / database[-1])
        faces = re.search(r"faces=(.*)$", line.strip()).group(1).replace(" ", "_")
    ok = median(per_run) <= FONT_LIMIT
    print(f"font_setup_ms game={median(times):.2f} database={median(database):.2f} setup/database_per_run "
          f"{spread(per_run)} faces={faces} runs={runs} target_median<={FONT_LIMIT} {verdict(ok)}",
          file=FIGURES_OUT, flush=True)


# --- a program as a player meets it -----------------------------------------------------------

# How a player starts a new game of each peer and makes a move in it, in fractions of its
# window at its default size: the New Game steps (a key, or a click on its start or size
# button), the board, and the places on the board a move may be tried at, in turn, with the
# button. A move counts once the board's picture changed after it.
PEER_PLAY = {
    "bovo": {"new": [("key", "ctrl+n")], "board": (12 / 360, 66 / 385, 285 / 360, 338 / 385),
             "moves": [(0.5, 0.5, 1), (0.55, 0.5, 1), (0.5, 0.55, 1), (0.45, 0.55, 1), (0.6, 0.45, 1),
                       (0.4, 0.4, 1), (0.6, 0.6, 1), (0.35, 0.6, 1)]},
    "kfourinline": {"new": [("click", (155 / 800, 393 / 654))],  # Normal Game on its start screen
                    "board": (82 / 800, 180 / 654, 430 / 800, 486 / 654),
                    "moves": [((c + 0.5) / 7, 0.5, 1) for c in (2, 4, 1, 5, 0, 6)]},
    "four-in-a-row": {"new": [("key", "ctrl+n"), ("click", (341 / 685, 476 / 606))],  # Start Game
                      "board": (83 / 685, 67 / 606, 600 / 685, 584 / 606),
                      "moves": [((c + 0.5) / 7, 0.5, 1) for c in (2, 4, 1, 5, 0, 6)]},
    # The 8 x 8 button; the first square opened is never a mine, the others get flags.
    "gnome-mines": {"new": [("click", (203 / 610, 161 / 482))], "board": (25 / 610, 72 / 482, 411 / 610, 456 / 482),
                    "moves": [(3.5 / 8, 3.5 / 8, 1), (0.5 / 8, 0.5 / 8, 3), (7.5 / 8, 7.5 / 8, 3),
                              (0.5 / 8, 7.5 / 8, 3), (7.5 / 8, 0.5 / 8, 3)]},
}
MOVES = 3  # moves a player makes before the memory and the idle are read
SETTLED_S = 2.0  # memory counts as settled once it has not grown for this long
SETTLE_LIMIT_S = 30.0


def window_picture(session, app, rect):
    """The pixels of a rectangle (x, y, w, h) of the app's window."""
    return session.x.screenshot(app.window).crop(*rect).data


def changes(session, app, rect, before, timeout):
    """True once the rectangle shows something other than `before`, within `timeout`."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if window_picture(session, app, rect) != before:
            return True
        time.sleep(0.1)
    return False


def comes_to_rest(session, app, rect, still_s, timeout):
    """True once the rectangle has shown the same picture for `still_s` seconds (a reply
    drawn, an animation over), within `timeout`."""
    deadline = time.monotonic() + timeout
    last, since = None, time.monotonic()
    while time.monotonic() < deadline:
        picture = window_picture(session, app, rect)
        if picture != last:
            last, since = picture, time.monotonic()
        elif time.monotonic() - since >= still_s:
            return True
        time.sleep(0.1)
    return False


def meet_peer(session, app, how):
    """New Game and a few moves in a peer, as its player makes them; returns the moves that
    landed. A Failure when its New Game does not show."""
    x = session.x
    x.activate(app.window)
    left, top, width, height = app.geometry()

    def at(fx, fy):
        return left + round(fx * width), top + round(fy * height)

    bx0, by0, bx1, by1 = how["board"]
    board = (round(bx0 * width), round(by0 * height), round((bx1 - bx0) * width), round((by1 - by0) * height))
    whole = (0, 0, width, height)
    before = window_picture(session, app, board)
    changed = False
    for kind, what in how["new"]:
        if kind == "key":
            x.key(app.window, what)
        else:
            x.click(*at(*what))
        x.move_pointer(SCREEN[0] - 1, SCREEN[1] - 1)
        # A page that slides in takes its buttons along: the next step waits until it stands.
        changed = changes(session, app, board, before, 3) or changed
        comes_to_rest(session, app, whole, 0.5, 5)
    if not changed or not comes_to_rest(session, app, board, 1.0, 10):
        raise Failure("New Game did not show a board that keeps still")
    landed = 0
    for fx, fy, button in how["moves"]:
        if landed == MOVES:
            break
        before = window_picture(session, app, board)
        x.move_pointer(left + board[0] + round(fx * board[2]), top + board[1] + round(fy * board[3]))
        x.run(["xdotool", "click", button])
        x.move_pointer(SCREEN[0] - 1, SCREEN[1] - 1)
        if changes(session, app, board, before, 3):
            landed += 1
            # The computer's reply, if any, is drawn before the next move.
            comes_to_rest(session, app, board, 1.0, 10)
    return landed


def meet_game(session, app):
    """New Game and a few moves through the toolkit's player, the boxes they bring answered."""
    player = BenchPlayer(session, app, strategy_seed=11)
    player.games += 1
    player.new_game("Ball")
    board, _ = player.read_board()
    mine = set()
    try:
        for _ in range(MOVES):
            if EMPTY not in board or has_line(board, THEIRS):
                break
            board = player.move(board, choose_fairly(board, player.random), mine)
        # A line on the board is announced by the referee's next tick; without one no box comes.
        if has_line(board, MINE) or has_line(board, THEIRS):
            session.x.wait_window(WINNER)
            raise Announced()
    except Announced:
        if player.finish(mine) == "won":
            player.answer_record(player.player_name)
    player.rest_pointer()
    return len(mine)


def bare_client(app, scale=1):
    """The bare window's client area below its menu bar, on its window."""
    _, _, width, height = app.geometry()
    client_h = layout.client_size()[1] * scale
    return 0, height - client_h, width, client_h


def meet_bare(app):
    """A few clicks on the bare window's client area, each seen repainted."""
    x0, y0, w, h = bare_client(app)
    return sum(probe_click(app, (x0 + w // 2, y0 + h // 2), [(x0, y0, w, h)]) is not None for _ in range(MOVES))


def settle_memory(app):
    """Waits until neither the resident size nor the private dirty memory has grown for
    SETTLED_S (at most SETTLE_LIMIT_S); returns the readings then, with how long the memory
    kept growing and whether it settled."""
    start = time.monotonic()
    samples = []  # (time, resident kB, private dirty kB)
    while True:
        now = time.monotonic()
        samples.append((now, app.status_kb("VmRSS"), app.private_dirty_kb()))
        # The last growth: the newest sample above the one before it.
        grew = max((t for (t, r, d), (_, r0, d0) in zip(samples[1:], samples) if r > r0 or d > d0), default=start)
        settled = now - grew >= SETTLED_S
        if settled or now - start >= SETTLE_LIMIT_S:
            return {"rss": samples[-1][1], "dirty": samples[-1][2], "peak": app.status_kb("VmHWM"),
                    "grew_s": grew - start, "settled": settled}
        time.sleep(0.2)


def meet(session, tools, program, label):
    """Starts a program and meets it as a player does: New Game, a few moves, then the memory
    once it has settled. Returns the app and what was found; a peer whose New Game cannot be
    driven is measured as it stands, and said so; one that ended meanwhile gives (None, None)."""
    app = App(session, tools, program, label)
    met = {"moves": 0, "driven": True}
    try:
        if program.name == "game":
            met["moves"] = meet_game(session, app)
        elif program.name in ("bare", "timers"):
            met["moves"] = meet_bare(app)
        elif program.name in PEER_PLAY:
            met["moves"] = meet_peer(session, app, PEER_PLAY[program.name])
        else:
            raise Failure("no way known to start a game in it")
    except Failure as failure:
        if program.name in ("game", "bare", "timers"):
            app.stop()
            raise
        met["driven"] = False
        note(f"{program.name}: cannot drive its New Game and moves ({str(failure).splitlines()[0]}); "
             "its column is marked not_met")
    try:
        met.update(settle_memory(app))
    except OSError:
        app.stop()
        if program.name in ("game", "bare", "timers"):
            raise Failure(f"{program.name} ended while it was met: {app.ended}") from None
        note(f"{program.name} ended while it was met ({app.ended}): no column for it")
        return None, None
    note(f"{program.name} met: {met['moves']} moves landed; memory "
         + (f"settled {met['grew_s']:.1f} s after the moves" if met["settled"] else
            f"still growing after {SETTLE_LIMIT_S:.0f} s")
         + f": resident {met['rss']} kB, private dirty {met['dirty']} kB, peak {met['peak']} kB")
    return app, met


def marked(values, met, digits):
    """Columns, a program that could not be met as a player meets it marked so."""
    return " ".join(f"{k}={v:.{digits}f}" + ("" if met[k]["driven"] and met[k]["settled"] else
                                            "(not_met)" if not met[k]["driven"] else "(not_settled)")
                    for k, v in values.items())


def place_apart(session, apps):
    """Side by side, as far as the screen allows, and the pointer on none of them: no tip,
    no hover look."""
    x = y = row = 0
    for app in apps:
        _, _, w, h = app.geometry()
        if x and x + w > SCREEN[0]:
            x, y, row = 0, y + row + 40, 0
        x_tool(session, "xdotool", "windowmove", app.window, x, y, check=False)
        x += w + 20
        row = max(row, h)
    x_tool(session, "xdotool", "mousemove", SCREEN[0] - 1, SCREEN[1] - 1)


IDLE_SLICE_S = 3.0  # the processor time of a phase is read in slices; the median slice decides


def figure_idle(session, tools, programs, seconds, wake_seconds):
    """Every program met as a player meets it (New Game, a few moves, memory settled), then
    each focused in turn while all run side by side; a phase waits for the game's caret to come
    to rest, then measures processor time (all threads, in slices) and wake-ups (per second)."""
    warm_up(session, tools, programs)
    apps, met = [], {}
    try:
        for program in programs:
            app, found = meet(session, tools, program, f"idle-{program.name}")
            if app is None:
                continue
            apps.append(app)
            met[program.name] = found
        names = [app.program.name for app in apps]
        moves = " ".join(f"{n}={met[n]['moves']}" for n in names)
        print(f"settled_memory_mib resident {marked({n: met[n]['rss'] / 1024 for n in names}, met, 1)} "
              f"private_dirty {marked({n: met[n]['dirty'] / 1024 for n in names}, met, 2)} "
              f"{ratios({n: met[n]['dirty'] for n in names})} "
              f"peak {marked({n: met[n]['peak'] / 1024 for n in names}, met, 1)} "
              f"growing_after_moves_s {marked({n: met[n]['grew_s'] for n in names}, met, 1)} "
              f"moves {moves}", file=FIGURES_OUT, flush=True)
        focused, unfocused = {}, {name: [] for name in names}
        place_apart(session, apps)
        for target in apps:
            session.x.activate(target.window)
            x_tool(session, "xdotool", "mousemove", SCREEN[0] - 1, SCREEN[1] - 1)
            time.sleep(CARET_REST_S + 2)
            slices = {name: [] for name in names}
            threads = {name: 0.0 for name in names}
            begin = time.monotonic()
            before = {app.program.name: app.cost() for app in apps}
            while time.monotonic() - begin < seconds - 1e-3:
                start = time.monotonic()
                time.sleep(min(IDLE_SLICE_S, seconds - (start - begin)))
                elapsed = time.monotonic() - start
                after = {app.program.name: app.cost() for app in apps}
                for name in names:
                    # A thread that ended meanwhile took its counts along; one that began counts from 0.
                    spent = [(cpu - before[name].get(tid, (0, 0))[0], n - before[name].get(tid, (0, 0))[1])
                             for tid, (cpu, n) in after[name].items()]
                    slices[name].append(sum(c for c, _ in spent) / 1e9 / elapsed * 100)
                    threads[name] += sum(n for _, n in spent)
                before = after
            total = time.monotonic() - begin
            woken = wake_ups(apps, wake_seconds, session)
            for name in names:
                sample = (slices[name], woken[name], threads[name] / total)
                if name == target.program.name:
                    focused[name] = sample
                else:
                    unfocused[name].append(sample)
            note(f"idle with {target.program.name} focused, median slice and median second: " + " ".join(
                f"{name}={median(slices[name]):.3f}%/{median(woken[name]):.1f}/s" for name in names))
    finally:
        for app in apps:
            app.stop()

    def line(label, samples, target):
        cpu = {name: median(s[0]) for name, s in samples.items()}
        wakes = {name: median(s[1]) for name, s in samples.items()}
        threads = {name: s[2] for name, s in samples.items()}
        text = (f"{label} cpu_percent {marked(cpu, met, 3)} {ratios(cpu)} wakeups_per_s {marked(wakes, met, 1)} "
                f"{ratios(wakes)} thread_wakes_per_s {columns(threads, 1)} "
                f"game_cpu_slices {spread(samples['game'][0], 3)} game_wakeup_seconds {spread(samples['game'][1], 1)}")
        floor_cpu, floor_wakes = cpu.get("timers"), wakes.get("timers")
        if floor_cpu and floor_wakes:
            text += f" game/timers cpu={cpu['game'] / floor_cpu:.2f} wakeups={wakes['game'] / floor_wakes:.2f}"
        if target:
            ok = (bool(floor_cpu and floor_wakes) and cpu["game"] <= IDLE_CPU_RATIO * floor_cpu
                  and wakes["game"] <= IDLE_WAKE_RATIO * floor_wakes)
            text += f" target_median<={IDLE_CPU_RATIO}x_timers_cpu,<={IDLE_WAKE_RATIO}x_timers_wakeups {verdict(ok)}"
        print(text, file=FIGURES_OUT, flush=True)

    line("idle_focused", focused, True)
    # Unfocused: every phase in which another program had the focus, slices and seconds pooled.
    line("idle_unfocused", {name: ([c for s in v for c in s[0]], [w for s in v for w in s[1]],
                                   median([s[2] for s in v])) for name, v in unfocused.items()}, False)


def figure_memory(session, tools, game, bare, runs, games):
    """The game's peak resident size and private dirty memory after a number of games, each
    run against the bare window met in the same run (a few clicks, memory settled); and what
    each game adds to the resident size."""
    peaks, dirties, residents, per_run, bare_peaks, bare_dirties, increments = [], [], [], [], [], [], []
    warm_up(session, tools, [game, bare])
    for i in range(runs):
        app, met = meet(session, tools, bare, f"memory-bare-{i + 1}")
        app.stop()
        bare_peaks.append(met["peak"])
        bare_dirties.append(met["dirty"])
        app = App(session, tools, game, f"memory-{i + 1}")
        player = BenchPlayer(session, app, strategy_seed=100 + i)
        rss, kinds = [], []
        for _ in range(games):
            records = player.outcomes["records"]
            kinds.append(player.play()[0] + ("R" if player.outcomes["records"] > records else ""))
            rss.append(app.status_kb("VmRSS"))
        peaks.append(app.status_kb("VmHWM"))
        dirties.append(app.private_dirty_kb())
        residents.append(rss[-1])
        per_run.append(peaks[-1] / met["peak"])
        # The first game loads the parts that every box shares; the series counts from game 2.
        increments += [after - before for before, after in zip(rss[1:], rss[2:])]
        app.stop()
        note(f"memory run {i + 1}: VmRSS after each game (kB) {rss}; games (won, lost, drawn, R record) "
             f"{' '.join(kinds)}; peak {peaks[-1]} kB against the bare window's settled {met['peak']} kB")
    # A game that leaks adds to every game; the first record's prompt and dialog, loaded once,
    # add to one. So the typical game must add nothing but a page of allocator noise.
    typical = median(increments)
    page_kb = 4
    ok = median(per_run) <= MEMORY_LIMIT and typical <= page_kb
    print(f"memory_after_{games}_games_mib peak={median(peaks) / 1024:.1f} private_dirty={median(dirties) / 1024:.2f} "
          f"resident={median(residents) / 1024:.1f} bare_settled_peak={median(bare_peaks) / 1024:.1f} "
          f"bare_settled_private_dirty={median(bare_dirties) / 1024:.2f} game/bare_peak_per_run {spread(per_run)} "
          f"median_per_game_kb={typical:+.0f} runs={runs} target_median<={MEMORY_LIMIT},per_game<={page_kb} "
          f"{verdict(ok)}", file=FIGURES_OUT, flush=True)


def figure_long(session, tools, game, games, seed):
    """The long evening: whole games in a row through the real window (bench/longsession.py's
    player and loop), the private dirty memory and resident size read after game 25, 60 and the
    last, and the growth from game 60 on."""
    app = App(session, tools, game, "long-evening")
    try:
        player = LongPlayer(session, random.Random(seed), folder=app.folder)
        player.find_main_window()
        marks = sorted({n for n in (25, 60) if n < games} | {games})
        readings = play_evening(player, app.pid, games, set(marks), show=note)
    finally:
        app.stop()
    parts = " ".join(f"after_{n}=private_dirty_kb:{d},rss_kb:{r}" for n, d, r in readings)
    # From game 60, once the first record and the first of each box are behind it; a shorter
    # evening counts from its first reading.
    base = next((r for r in readings if r[0] == 60), readings[0])
    last = readings[-1]
    growth = last[1] - base[1]
    ok = growth <= LONG_LIMIT_KB
    print(f"long_evening games={games} {parts} private_dirty_growth_kb_{base[0]}_to_{last[0]}={growth:+d} "
          f"rss_growth_kb={last[2] - base[2]:+d} seed={seed} target<={LONG_LIMIT_KB} {verdict(ok)}",
          file=FIGURES_OUT, flush=True)


def bare_replies(session, tools, bare, samples, scale):
    app = App(session, tools, bare, f"response-bare-{scale}x")
    try:
        x0, y0, w, h = bare_client(app, scale)
        found = []
        for _ in range(samples):
            value = probe_click(app, (x0 + w // 2, y0 + h // 2), [(x0, y0, w, h)])
            if value is not None:
                found.append(value)
        return found
    finally:
        app.stop()


def figure_response(session, tools, game, bare, samples, scale):
    program = game if scale == 1 else game.scaled(scale)
    app = App(session, tools, program, f"response-game-{scale}x")
    try:
        player = BenchPlayer(session, app, strategy_seed=7, timed=True)
        games = 0
        while len(player.samples) < samples:
            player.play()
            games += 1
            if games > samples * 2:
                raise Failure(f"only {len(player.samples)} replies timed in {games} games")
        game_samples = player.samples
    finally:
        app.stop()
    bare_samples = bare_replies(session, tools, bare if scale == 1 else bare.scaled(scale), samples, scale)
    if not bare_samples:
        raise Failure(f"no repaint of the bare window timed at scale {scale}")
    note(f"response samples at scale {scale} (ms): game {sorted(round(s, 2) for s in game_samples)}")
    note(f"response samples at scale {scale} (ms): bare {sorted(round(s, 2) for s in bare_samples)}")
    bare_median = median(bare_samples)
    # Every reply of the game against the bare window's typical repaint.
    per_reply = [s / bare_median for s in game_samples]
    frame = 1000 / 60
    ok = median(per_reply) <= RESPONSE_LIMIT and median(game_samples) <= frame
    print(f"response_ms scale={scale} game={median(game_samples):.2f} bare={bare_median:.2f} "
          f"game/bare_median {spread(per_reply)} game_max={max(game_samples):.2f} n={len(game_samples)} "
          f"target_median<={RESPONSE_LIMIT}x_bare,<={frame:.1f}ms {verdict(ok)}", file=FIGURES_OUT, flush=True)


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
    # The target is the game's own computer's; the unbeatable one searches the whole tree and is
    # shown beside it, with no target of its own.
    wanted = {k: v for k, v in figures.items()
              if k.startswith(("Pick", "RandomPiece")) and not k.startswith("PlayPerfect")}
    perfect = {k: v for k, v in figures.items() if k.startswith("PlayPerfect")}
    worst = max(wanted.values())
    parts = " ".join(f"{name}={value:.3f}" for name, value in wanted.items())
    shown = " ".join(f"{name}={value:.3f}" for name, value in perfect.items())
    print(f"computer_move_us {parts} board_copy={figures.get('BoardCopy', 0):.3f} target<10 "
          f"{verdict(worst < 10)}" + (f" (unbeatable computer, no target: {shown})" if shown else ""),
          file=FIGURES_OUT, flush=True)


def figure_soak(session, tools, game, minutes):
    app = App(session, tools, game, "soak")
    player = BenchPlayer(session, app, strategy_seed=2024)
    start = time.monotonic()
    end = start + minutes * 60
    samples = []  # (seconds since start, VmRSS kB)
    games = 0
    first_record = None  # seconds since start
    failure = None
    try:
        while time.monotonic() < end and app.alive():
            player.play(wander=3)
            games += 1
            samples.append((time.monotonic() - start, app.status_kb("VmRSS")))
            if first_record is None and player.outcomes["records"]:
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
    print(f"soak minutes={minutes} games={games} outcomes={player.outcomes['won']}w/{player.outcomes['lost']}l/"
          f"{player.outcomes['drawn']}d records={player.outcomes['records']} "
          f"tips_seen={player.tips_seen} rss_growth_after_warm_up_kb={growth:+d} crash={'yes' if crashed else 'no'} "
          f"printed_lines={len(output.splitlines())} target<1024kB {verdict(ok)}",
          file=FIGURES_OUT, flush=True)
    if failure:
        note(f"soak stopped: {failure}")
    if crashed:
        note(f"the game ended during the soak: {ended}")
    if output:
        note("the game printed:\n" + output)


FIGURES = ("startup", "breakdown", "fonts", "idle", "memory", "response", "moves")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default=os.path.join(ROOT, "build"), help="the build folder (Release)")
    parser.add_argument("--rounds", type=int, default=11, help="shuffled start-up rounds, median taken (default 11)")
    parser.add_argument("--seed", type=int, help="the seed of the start-up orders, to repeat a run (default: a new one)")
    parser.add_argument("--runs", type=int, default=7, help="runs of the font set-up and the move benchmark")
    parser.add_argument("--memory-runs", type=int, default=3, help="runs of the memory figure")
    parser.add_argument("--games", type=int, default=25, help="games per memory run (default 25)")
    parser.add_argument("--long", action="store_true", help="add the long evening (500 games, about 40 minutes)")
    parser.add_argument("--long-games", type=int, default=500, help="games of the long evening (default 500)")
    parser.add_argument("--idle-seconds", type=float, default=30, help="processor time per idle phase (default 30)")
    parser.add_argument("--wake-seconds", type=int, default=10, help="wake-up count per idle phase (default 10)")
    parser.add_argument("--replies", type=int, default=21, help="timed replies per scale for the response figure")
    parser.add_argument("--peers", default=",".join(PEERS), help="peer games to measure when installed ('' for none)")
    parser.add_argument("--only", default=",".join(FIGURES), help="comma-separated figures to run")
    parser.add_argument("--soak", action="store_true", help="run the soak instead of the figures")
    parser.add_argument("--soak-minutes", type=float, default=10)
    parser.add_argument("--keep", help="keep the programs' logs in this folder")
    args = parser.parse_args()

    # Ended from outside: clean up like after any other failure.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    signal.signal(signal.SIGHUP, lambda *_: sys.exit(129))
    seed = args.seed if args.seed is not None else random.SystemRandom().randrange(1, 1_000_000)
    print(f"seed={seed}", file=FIGURES_OUT, flush=True)
    try:
        tools = Tools(os.path.abspath(args.build))
        wanted = set(args.only.split(",")) - {""}
        unknown = wanted - set(FIGURES)
        if unknown:
            raise Failure(f"unknown figures: {', '.join(sorted(unknown))}")
        if "idle" in wanted and not shutil.which("strace"):
            raise Failure("strace counts the wake-ups: not installed (make deps-test installs it)")
        # A binary just linked sits in the page cache as dirty pages, which the kernel counts as
        # private dirty memory of every process that maps them: write them back first.
        os.sync()
        game = Program("game", [tools.game])
        bare = Program("bare", [tools.bare])
        players_programs = [game, bare] + peers([p for p in args.peers.split(",") if p])
        with Session(args.keep, screen=SCREEN, say=note) as session, \
                open(session.output_path("player.log"), "a") as player_log, \
                contextlib.redirect_stdout(player_log):
            session.apps = []
            try:
                if args.soak:
                    figure_soak(session, tools, game, args.soak_minutes)
                    return 1 if MISSED else 0
                if "startup" in wanted:
                    scaled = [game.scaled(2), bare.scaled(2)]
                    figure_startup(session, tools, players_programs[:2] + scaled + players_programs[2:],
                                   args.rounds, random.Random(seed))
                if "breakdown" in wanted:
                    from breakdown import figure_breakdown
                    figure_breakdown(session, tools, args.rounds, FIGURES_OUT, seed)
                if "fonts" in wanted:
                    figure_fonts(session, tools, game, args.runs)
                if "idle" in wanted:
                    timers = Program("timers", [tools.bare, "--timers"])
                    figure_idle(session, tools, players_programs[:2] + [timers] + players_programs[2:],
                                args.idle_seconds, args.wake_seconds)
                if "memory" in wanted:
                    figure_memory(session, tools, game, bare, args.memory_runs, args.games)
                if args.long:
                    figure_long(session, tools, game, args.long_games, seed)
                if "response" in wanted:
                    for scale in (1, 2):
                        figure_response(session, tools, game, bare, args.replies, scale)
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
