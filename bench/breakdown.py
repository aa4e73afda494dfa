#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Where a bare Qt Widgets window's start-up goes on this machine, above the raw floor.

    bench/breakdown.py [--build DIR] [--rounds N] [--seed S] [--keep DIR]

Prints one line on standard output,

    startup_breakdown_ms floor=... bare=... exec_to_main=... qapplication=... ...

and the details on standard error. In every round, in an order shuffled afresh from the seed
(printed), bench/xprobe launches and times to the first content:
  raw      bench/rawwindow: one xcb client of the bare window's size, no toolkit: the floor;
  bare     bench/barewindow as it is;
  hooked   bench/barewindow with bench/starthooks.so preloaded, which stamps, on the probe's
           clock, main, the QApplication constructor, show(), the first paint into the backing
           store, the first picture put to the server, and every library call of the start-up it stands in front of (plugin loads,
           the X connection, the XKB keymap, fontconfig and FreeType, the session bus, the
           accessibility bridge, the waits for X replies);
  audited  hooked, and the same library named in LD_AUDIT, which the dynamic linker loads first:
           it stamps the linker's start and the moment every library has been mapped, which
           splits exec_to_main (an audited linker is slower, so these come apart as audited.*);
  im_off   bare with QT_IM_MODULE=none: no input context plugin;
  bus_off  bare with no session bus (DBUS_SESSION_BUS_ADDRESS=disabled:): no bus questions.
The line gives the medians over the rounds: the hooked run's phases one after the other (they
add up to its first content), the calls inside each phase as PHASE.PART, and what the bare
window saves without its input context or its bus (medians of the per-round differences).

Also used by bench/run.py as its figure "breakdown".
"""

import argparse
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
sys.dont_write_bytecode = True
if os.path.join(ROOT, "tools") not in sys.path:
    sys.path.insert(0, os.path.join(ROOT, "tools"))
from desktop import Failure, Session  # noqa: E402

SCREEN = (1600, 1200)
SETTLE_S = 0.5  # the pause before each timed start, as the start-up figure takes it
# The phases of the hooked start, in the order they come; each ends where the next begins.
PHASES = ("exec_to_main", "qapplication", "window_build", "show", "to_map", "map_to_paint", "paint", "flush",
          "put_to_content")


def note(message):
    print(f"# {message}", file=sys.stderr, flush=True)


def median(values):
    return statistics.median(values) if values else float("nan")


class Tools:
    def __init__(self, bench_dir):
        self.xprobe = os.path.join(bench_dir, "xprobe")
        self.bare = os.path.join(bench_dir, "barewindow")
        self.raw = os.path.join(bench_dir, "rawwindow")
        self.hooks = os.path.join(bench_dir, "starthooks.so")
        missing = [p for p in (self.xprobe, self.bare, self.raw, self.hooks) if not os.path.exists(p)]
        if missing:
            raise Failure("not built: " + ", ".join(missing) + " (cmake --build --preset bench)")


def own_bus(session, name):
    """A home, a runtime folder and a session bus of their own, as a player's program has."""
    home = session.fresh_folder()
    runtime = session.fresh_folder()
    os.chmod(runtime, 0o700)
    env = dict(session.env, HOME=home, XDG_RUNTIME_DIR=runtime)
    _, address = session.read_announcement(
        ["dbus-daemon", "--session", "--nofork", "--nopidfile",
         "--address=unix:path=" + os.path.join(runtime, "bus"), "--print-address={fd}"],
        f"bus-{name}.log", f"the session bus of {name}", env=env)
    env["DBUS_SESSION_BUS_ADDRESS"] = address
    return env


def launch(session, tools, argv, env, label, program_env=()):
    """One start through the probe in a fresh folder, ended once its first content is on the
    screen; the probe's fields and what the program wrote. program_env goes to the program
    alone, not to the probe."""
    log = os.path.join(session.logs, f"{label}.log")
    if os.path.exists(log):
        os.remove(log)
    settings = [arg for setting in program_env for arg in ("--env", setting)]
    probe = subprocess.Popen([tools.xprobe, "launch", "--log", log, *settings, "--", *argv], cwd=session.fresh_folder(),
                             env=env, stdout=subprocess.PIPE, text=True, start_new_session=True)
    session.processes.append(probe)
    fields = {}
    pid = None
    deadline = time.monotonic() + 30
    try:
        while "first_content_ms" not in fields:
            ready, _, _ = select.select([probe.stdout], [], [], max(0.0, deadline - time.monotonic()))
            line = probe.stdout.readline() if ready else ""
            if not line:
                raise Failure(f"the probe gave no first content for {label} (see {log})")
            if line.startswith("pid="):
                pid = int(line.strip()[4:])
            elif line.startswith("first_content_ms="):
                fields = dict(re.findall(r"(\w+)=(\S+)", line))
        if fields["first_content_ms"] == "none":
            raise Failure(f"{label} drew no window (see {log})")
    finally:
        if pid is not None and probe.poll() is None:
            try:
                os.kill(pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
        try:
            probe.communicate(timeout=10)
        except subprocess.TimeoutExpired:
            if pid is not None:
                os.kill(pid, signal.SIGKILL)
            probe.communicate(timeout=10)
        session.processes.remove(probe)
    with open(log, errors="replace") as out:
        fields["output"] = out.read()
    return fields


def hooked_phases(fields):
    """The hooked start's phases (ms, in order) and the library calls inside each, from the
    hooks' events and the probe's map and first content."""
    events = [(m.group(1), float(m.group(2)), float(m.group(3)), m.group(4) or "")
              for m in re.finditer(r"^starthooks event (\S+) (\S+) (\S+) ?(.*)$", fields["output"], re.M)]
    totals = {m.group(1): (int(m.group(2)), float(m.group(3)))
              for m in re.finditer(r"^starthooks total (\S+) (\d+) (\S+)$", fields["output"], re.M)}
    first = {}
    for name, start, end, _ in events:
        first.setdefault(name, (start, end))
    needed = ("main", "qapplication", "show", "first_put_image")
    if any(name not in first for name in needed) or not totals:
        raise Failure("the hooks did not report main, the application, show and the first picture:\n"
                      + fields["output"][-2000:])
    mapped = float(fields.get("mapped_ms", "nan"))
    content = float(fields["first_content_ms"])
    put = first["first_put_image"][0]
    # The first paint into the backing store, when the hooks saw one before the first picture.
    begin, end = first.get("paint_begin", (put, put))[0], first.get("paint_end", (put, put))[0]
    if not mapped <= begin <= end <= put:
        begin = end = put
    bounds = [0.0, first["main"][0], first["qapplication"][1], first["show"][0], first["show"][1], mapped, begin,
              end, put, content]
    phases = {name: bounds[i + 1] - bounds[i] for i, name in enumerate(PHASES)}
    # exec_to_main: the kernel's exec, the dynamic linker mapping the libraries, then relocating
    # them and running their initialisers.
    parts = {}
    if "loader_start" in first and "libraries_mapped" in first:
        parts["audited.exec"] = first["loader_start"][0]
        parts["audited.map_libraries"] = first["libraries_mapped"][0] - first["loader_start"][0]
        parts["audited.relocate_and_initialise"] = first["main"][0] - first["libraries_mapped"][0]
        parts["audited.exec_to_main"] = first["main"][0]

    def part_of(event_name, detail):
        if event_name == "dlopen":
            if detail.startswith("libqxcb"):
                return "platform_plugin"
            if "inputcontext" in detail:
                return "input_context_plugin"
            if detail.startswith(("libqsvg", "libqgif", "libqico", "libqjpeg")):
                return "image_plugins"
            return "other_libraries"
        if event_name in ("fontconfig_init", "font_list", "font_match", "font_sort", "face_load"):
            return "fonts"
        if event_name in ("session_bus", "bus_question"):
            return "session_bus"
        if event_name in ("xkb_keymap", "xkb_state"):
            return "xkb_keymap"
        if event_name in ("x_connect", "compose_table"):
            return event_name
        return None

    for name, start, end, detail in events:
        # Another thread's library loads are listed, not counted.
        part = None if detail.endswith("helper_thread") else part_of(name, detail)
        if part is None:
            continue
        phase = next((PHASES[i] for i in range(len(PHASES)) if bounds[i] <= start < bounds[i + 1]), "after")
        key = f"{phase}.{part}"
        parts[key] = parts.get(key, 0.0) + end - start
    return phases, parts, totals, events


def figure_breakdown(session, tools, rounds, out=sys.stdout, seed=None):
    """Runs the breakdown in an open desktop session and prints its line on out. tools is the
    bench's (any object with a .bare path in the bench's build folder) or this module's."""
    if not isinstance(tools, Tools):
        tools = Tools(os.path.dirname(tools.bare))
    seed = seed if seed is not None else random.SystemRandom().randrange(1 << 32)
    note(f"breakdown: seed {seed} (--seed {seed} repeats the order)")
    shuffle = random.Random(seed)
    bare_env = own_bus(session, "breakdown")
    variants = {
        "bare": ([tools.bare], bare_env, ()),
        "hooked": ([tools.bare], bare_env, (f"LD_PRELOAD={tools.hooks}",)),
        # The dynamic linker runs slower with an audit library: its stamps only split exec_to_main.
        "audited": ([tools.bare], bare_env, (f"LD_PRELOAD={tools.hooks}", f"LD_AUDIT={tools.hooks}")),
        "im_off": ([tools.bare], bare_env, ("QT_IM_MODULE=none",)),
        "bus_off": ([tools.bare], bare_env, ("DBUS_SESSION_BUS_ADDRESS=disabled:",)),
    }
    # One untimed start of each fills the caches; the bare one tells the raw window its size.
    size = None
    for name, (argv, env, extra) in variants.items():
        fields = launch(session, tools, argv, env, f"breakdown-warm-up-{name}", extra)
        size = size or fields["size"]
    width, height = size.split("x")
    variants["raw"] = ([tools.raw, width, height], session.env, ())
    launch(session, tools, variants["raw"][0], variants["raw"][1], "breakdown-warm-up-raw")

    content = {name: [] for name in variants}
    phases, parts, totals, audited = [], [], [], []
    for r in range(rounds):
        order = list(variants)
        shuffle.shuffle(order)
        for name in order:
            session.x.run(["xprop", "-root", "_NET_SUPPORTED"], check=False)
            time.sleep(SETTLE_S)
            argv, env, extra = variants[name]
            fields = launch(session, tools, argv, env, f"breakdown-{name}-{r + 1}", extra)
            content[name].append(float(fields["first_content_ms"]))
            if name == "hooked":
                p, q, t, _ = hooked_phases(fields)
                phases.append(p)
                parts.append(q)
                totals.append(t)
            elif name == "audited":
                audited.append({k: v for k, v in hooked_phases(fields)[1].items() if k.startswith("audited.")})
        note(f"breakdown round {r + 1} ({' '.join(order)}): first content "
             + " ".join(f"{n}={content[n][-1]:.1f}" for n in variants))

    def saved(name):
        return median([b - v for b, v in zip(content["bare"], content[name])])

    figures = {"floor": median(content["raw"]), "bare": median(content["bare"]),
               "hooked": median(content["hooked"])}
    for name in PHASES:
        figures[name] = median([p[name] for p in phases])
    for key in sorted({k for q in parts for k in q}, key=lambda k: (PHASES.index(k.split(".")[0])
                                                                    if k.split(".")[0] in PHASES else len(PHASES), k)):
        # A call that some starts made in another phase counts 0 in those.
        figures[key] = median([q.get(key, 0.0) for q in parts])
    for key in ("audited.exec_to_main", "audited.exec", "audited.map_libraries", "audited.relocate_and_initialise"):
        figures[key] = median([a.get(key, float("nan")) for a in audited])
    count = median([t["x_wait"][0] for t in totals])
    figures["x_reply_waits"] = median([t["x_wait"][1] for t in totals])
    figures["qapplication.x_reply_waits"] = median([t["x_wait_in_qapplication"][1] for t in totals])
    figures["show.x_reply_waits"] = median([t["x_wait_in_show"][1] for t in totals])
    figures["im_off_saves"] = saved("im_off")
    figures["bus_off_saves"] = saved("bus_off")
    line = " ".join(f"{k}={v:.1f}" for k, v in figures.items())
    print(f"startup_breakdown_ms {line} x_reply_waits_count={count:.0f} above_floor="
          f"{figures['bare'] - figures['floor']:.1f} rounds={rounds} seed={seed}", file=out, flush=True)
    for name in variants:
        values = sorted(content[name])
        note(f"breakdown {name}: first content median {median(values):.1f} ms, "
             f"{values[0]:.1f} to {values[-1]:.1f}")
    note("breakdown: main-thread time inside each kind of call (median ms, count): " + " ".join(
        f"{kind}={median([t[kind][1] for t in totals]):.2f}/{median([t[kind][0] for t in totals]):.0f}"
        for kind in totals[0]))
    return figures


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default=os.path.join(ROOT, "build-bench"), help="the bench build folder")
    parser.add_argument("--rounds", type=int, default=11, help="rounds, each in a fresh order (default 11)")
    parser.add_argument("--seed", type=int, help="the order's seed, to repeat a run")
    parser.add_argument("--keep", help="keep the programs' logs in this folder")
    args = parser.parse_args()
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    try:
        tools = Tools(os.path.join(os.path.abspath(args.build), "bench"))
        with Session(args.keep, screen=SCREEN, say=note) as session:
            figure_breakdown(session, tools, args.rounds, sys.stdout, args.seed)
    except Failure as failure:
        print(f"breakdown: {failure}", file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main())
