#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The main window under every window manager Debian packs that starts on Xvfb (desktop.managers):
its outer frame opens centred on the screen within 1 px, and it keeps its fixed size and its
place (within 2 px: fluxbox may put its frame back a border's width off) through a request to
maximize, one to make it full screen and one to resize it, whatever the manager makes of each
(fluxbox grants them all), holding neither the maximized nor the full-screen state afterwards.
Then, on a screen of two monitors, the window opens centred on the primary one, and, where neither is
primary, on the one under the pointer. A manager that is
not installed or cannot start here is a row skipped with its reason; the table of what was
measured is printed at the end.
Usage: test_managers.py BINARY OUTDIR
"""

import os
import shutil
import sys

from desktop import Failure, Session, Skip, log, managers, run_test
from desktop.titles import MAIN_TITLE
from desktop.x import HANG_GUARD

ROWS = ("openbox", "xfwm4", "metacity", "mutter", "fluxbox", "icewm", "kwin_x11")
REQUESTS = (
    ("maximize", ["-b", "add,maximized_vert,maximized_horz"]),
    ("fullscreen", ["-b", "add,fullscreen"]),
    ("resize", ["-e", "0,-1,-1,701,430"]),
)
REFUSED = ("_NET_WM_STATE_MAXIMIZED_HORZ", "_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_FULLSCREEN")
MONITOR = (1920, 1080)
PLACE_TOLERANCE = 2
NOT_OFFERED = ("_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_ACTION_RESIZE")


def offset(outer, area):
    """How far the frame's centre stands from the area's, in pixels (right and down positive)."""
    x, y, w, h = outer
    ax, ay, aw, ah = area
    return (2 * x + w - 2 * ax - aw) / 2, (2 * y + h - 2 * ay - ah) / 2


def open_centred(session, binary, name, area):
    """Starts the game and returns the main window and its frame once centred on `area`."""
    x = session.x
    session.start_game(binary, name)
    main = x.wait_window(MAIN_TITLE)
    seen = {}

    def centred():
        outer = x.outer_geometry(main)
        seen["outer"] = outer
        if outer is None:
            return None
        dx, dy = offset(outer, area)
        return outer if abs(dx) <= 1 and abs(dy) <= 1 else None

    outer = x.wait(centred, HANG_GUARD,
                   lambda: f"{name}: the frame {seen.get('outer')} is not centred on {area} within 1 px")
    return main, outer


def refused_states(x, main):
    states = x.prop(main, "_NET_WM_STATE")
    return [state for state in REFUSED if state in states]


def try_request(session, main, outer, label, args):
    """Asks the window manager as a pager would, and waits until the window has its size and
    its place again and holds no refused state. Returns the frame as it then stands."""
    x = session.x
    client = x.geometry(main)[2:]
    x.run(["wmctrl", "-i", "-r", main, *args])
    # Once the manager has handled the request, whatever it did to the window is on the server,
    # and the game's answer to it is on its way.
    managers.sync(session)
    seen = {}

    def restored():
        seen["outer"], seen["states"] = x.outer_geometry(main), refused_states(x, main)
        size = x.geometry(main)[2:]
        return (seen["outer"] is not None and size == client and not seen["states"]
                and all(abs(a - b) <= PLACE_TOLERANCE for a, b in zip(seen["outer"][:2], outer[:2])))

    x.wait(restored, HANG_GUARD, lambda: f"after a {label} request the frame is {seen['outer']} (before: {outer}), "
                                         f"states held: {seen['states'] or 'none'}")
    # And it stays so once the manager has handled the game's answer too.
    managers.sync(session)
    if not restored():
        raise Failure(f"after a {label} request the frame became {seen['outer']} (before: {outer}), "
                      f"states held: {seen['states'] or 'none'}")
    return seen["outer"]


def manager_row(outdir, binary, name):
    with Session(os.path.join(outdir, name), window_manager=name) as session:
        x = session.x
        screen = (0, 0, *x.screen_size())
        main, outer = open_centred(session, binary, name, screen)
        extents = x.frame_extents(main)
        # The window asks for neither (a fixed size, Motif functions without them), and every
        # manager here leaves them out of what it offers; none lets a client withdraw the full
        # screen, which is taken back instead.
        allowed = x.prop(main, "_NET_WM_ALLOWED_ACTIONS")
        offered = [action for action in NOT_OFFERED if action in allowed]
        if offered:
            raise Failure(f"{name} offers {', '.join(offered)} for the fixed-size window: {allowed.strip()}")
        row = {"centre": offset(outer, screen), "frame": extents,
               "fullscreen offered": "_NET_WM_ACTION_FULLSCREEN" in allowed}
        for label, args in REQUESTS:
            after = try_request(session, main, outer, label, args)
            row[label] = x.geometry(main)[2:]
            row[label + " place"] = ("place kept" if after[:2] == outer[:2]
                                     else "frame {:+d},{:+d} px off".format(after[0] - outer[0], after[1] - outer[1]))
        client = x.geometry(main)[2:]
        for label, _ in REQUESTS:
            if row[label] != client:
                raise Failure(f"{name}: the window is {row[label]} after the {label} request, not {client}")
        session.games[-1].stop()
        return row


def monitors_row(outdir, binary, primary, pointer):
    """Two monitors side by side, the right one primary (or neither), the pointer at `pointer`."""
    where = "primary" if primary else "none-primary"
    with Session(os.path.join(outdir, f"monitors-{where}"), screen=(2 * MONITOR[0], MONITOR[1])) as session:
        x = session.x
        # The screen's own output goes to the left monitor; the right one stands alone.
        size = f"{MONITOR[0]}/508x{MONITOR[1]}/286"
        x.run(["xrandr", "--setmonitor", "left", f"{size}+0+0", "screen"])
        x.run(["xrandr", "--setmonitor", ("*" if primary else "") + "right", f"{size}+{MONITOR[0]}+0", "none"])
        listed = x.output(["xrandr", "--listmonitors"])
        if not listed.startswith("Monitors: 2"):
            raise Failure(f"Xvfb does not show the two monitors asked for:\n{listed}")
        x.move_pointer(*pointer)
        expected = (MONITOR[0], 0, *MONITOR) if primary or pointer[0] >= MONITOR[0] else (0, 0, *MONITOR)
        _, outer = open_centred(session, binary, f"game-{where}", expected)
        session.games[-1].stop()
        return offset(outer, expected), expected


def test(session, binary):
    outdir = session.outdir
    table = []
    for name in ROWS:
        try:
            row = manager_row(outdir, binary, name)
        except Skip as skip:
            table.append(f"{name:9} skipped: {skip}")
            continue
        dx, dy = row["centre"]
        offers = "offers full screen" if row["fullscreen offered"] else "offers no full screen"
        table.append(f"{name:9} frame {row['frame']}, centre {dx:+.1f} {dy:+.1f} px, {offers}; "
                     + "; ".join("after {} {}x{} ({})".format(label, *row[label], row[label + " place"])
                                 for label, _ in REQUESTS))
    if not any(line.split()[1] != "skipped:" for line in table):
        raise Failure("no window manager could start:\n" + "\n".join(table))
    if not shutil.which("xrandr"):
        table.append("monitors  skipped: xrandr not installed (Debian's x11-xserver-utils)")
    else:
        for primary, pointer in ((True, (300, 500)), (False, (300, 500)), (False, (MONITOR[0] + 600, 500))):
            (dx, dy), area = monitors_row(outdir, binary, primary, pointer)
            table.append(f"monitors  {'right primary' if primary else 'no primary'}, pointer at {pointer}: "
                         f"centred on {area[2]}x{area[3]}+{area[0]}+{area[1]}, {dx:+.1f} {dy:+.1f} px")
    log("the main window under each window manager:\n  " + "\n  ".join(table))


if __name__ == "__main__":
    sys.exit(run_test(test, window_manager=False))
