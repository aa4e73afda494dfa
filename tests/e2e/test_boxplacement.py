#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every box the game opens stands centred over the main window, frames included, under the
window manager named, at scale 1, 2 and 3: the close confirmation ("Give up"), the Information
box, a stop box of the best record (a record file that cannot be read), and, reached by playing
real games at scale 1 and 3, "We have a winner", the name prompt and "Congratulations". Each
frame is measured from the X tree with the window manager's _NET_FRAME_EXTENTS (or, where it
gives none, from the frame window it put around the client); a box's centre must be within
TOLERANCE pixels of the main window's. Best Record keeps its own place on the screen.

Under weston (MANAGER weston) the game runs through XWayland and the boxes met without a game
are measured at scale 1 and 2 in XWayland's X tree, where weston's X window manager frames them
(its frame windows hold a shadow on every side, the same for the window and its boxes).

Usage: test_boxplacement.py BINARY OUTDIR [MANAGER]   (openbox, the default; metacity, mutter,
kwin_x11, weston)
"""

import os
import re
import sys

from desktop import X, Failure, Session, log, run_test
from desktop.player import Player, check_form2_place, close_record
from desktop.titles import BEST_RECORD, CONGRATULATIONS, GIVE_UP, MAIN_TITLE, NAME_PROMPT, RECORD_FILE, WINNER
from desktop.weston import WestonSession
from desktop.x import HANG_GUARD

# A box's centre against the main window's: a few pixels, for the rounding of a frame drawn at
# a scale (a decoration of 3 px at scale 3 is 1 px of the game's).
TOLERANCE = 3
# Room for the main window at scale 3 (about 1400 x 1170 px with its frame).
SCREEN = (1920, 1440)
MAKER = "\u00a9 1997 Velmora Games"
SCALES = (1, 2, 3)
GAME_SCALES = (1, 3)  # the scales at which games are played to reach the boxes of a win
# The managers whose title bars follow the window's hints, where Best Record offers no button
# (openbox draws minimize and close on every title bar: see README).
BUTTONLESS_RECORD = ("metacity", "mutter", "kwin_x11")


def manager_session(outdir=None, *, manager="openbox", **options):
    """The session with the window manager named (desktop.managers), on a screen with room."""
    options.setdefault("screen", SCREEN)
    return Session(outdir, window_manager=manager, **options)


class WestonBoxSession(WestonSession):
    """weston with XWayland: the game is an X client of weston's XWayland server, and the boxes
    are measured in its X tree, where weston's X window manager frames them."""

    def __init__(self, outdir=None, **options):
        options.pop("manager", None)
        super().__init__(outdir, **options)

    def window_manager_name(self):
        return "weston"


# --- measuring ---------------------------------------------------------------------------------

def frame_window(x, wid):
    """The window manager's frame around a client: its ancestor that is a child of the root."""
    current = int(wid)
    while True:
        tree = x.output(["xwininfo", "-tree", "-id", current], check=False)
        root = re.search(r"Root window id: (0x[0-9a-f]+)", tree)
        parent = re.search(r"Parent window id: (0x[0-9a-f]+)", tree)
        if not root or not parent:
            raise Failure(f"xwininfo tells no parent of window {current:#x}")
        if parent.group(1) == root.group(1):
            return current
        current = int(parent.group(1), 16)


def outer(x, wid):
    """The frame's corner and size: the client with _NET_FRAME_EXTENTS, else the frame window."""
    found = x.outer_geometry(wid)
    return found if found is not None else x.geometry(frame_window(x, wid))


def steady_outer(x, wid, what):
    """The frame once the window manager has placed it: alike on three looks in a row."""
    return x.wait_steady(lambda: x.is_mapped(wid) and outer(x, wid), HANG_GUARD, f"{what} never stands still")


def centre(rect):
    left, top, width, height = rect
    return left + width / 2, top + height / 2


class Table:
    """Each box's centre against the main window's, printed as a table at the end."""

    def __init__(self, session, manager, main):
        self.session = session
        self.manager = manager
        self.main = main
        self.rows = []

    def check(self, wid, title, scale):
        x = self.session.x
        box = steady_outer(x, wid, f"box '{title}'")
        window = outer(x, self.main)
        (bx, by), (wx, wy) = centre(box), centre(window)
        dx, dy = bx - wx, by - wy
        self.rows.append((title, scale, dx, dy, box, window))
        log(f"{self.manager} scale {scale}: '{title}' {box[2]}x{box[3]}+{box[0]}+{box[1]} over the window "
            f"{window[2]}x{window[3]}+{window[0]}+{window[1]}: centre {dx:+.1f}, {dy:+.1f}")
        if abs(dx) > TOLERANCE or abs(dy) > TOLERANCE:
            self.session.screenshot(f"off-centre-{scale}x-{len(self.rows)}")
            raise Failure(f"under {self.manager} at scale {scale} the box '{title}' (frame {box}) stands "
                          f"{dx:+.1f}, {dy:+.1f} px from the centre of the main window (frame {window})")

    def show(self):
        lines = [f"{self.manager}: box centre minus window centre (px)"]
        lines += [f"  {title:<20} scale {scale}  {dx:+5.1f} {dy:+5.1f}" for title, scale, dx, dy, _, _ in self.rows]
        log("\n".join(lines))


# --- the run -----------------------------------------------------------------------------------

def quick_boxes(session, game, main, table, scale, folder):
    x = session.x
    x.key(main, "ctrl+x")
    box = x.wait_window(GIVE_UP)
    table.check(box, GIVE_UP, scale)
    x.answer(box, "Escape")
    x.key(main, "ctrl+i")
    box = x.wait_window(MAKER)
    table.check(box, "Information", scale)
    x.answer(box, "Return")
    # A stop box: a record file that cannot be read (an I/O error, also for root).
    record = os.path.join(folder, "record.dat")
    os.symlink("/proc/self/mem", record)
    x.key(main, "ctrl+r")
    box = x.wait_window(RECORD_FILE)
    table.check(box, RECORD_FILE, scale)
    x.answer(box, "Return")
    os.remove(record)


class BoxPlayer(Player):
    """Plays to a win and measures each box of it on the way."""

    def __init__(self, session, folder, table, scale):
        super().__init__(session, folder)
        self.table = table
        self.scale = scale
        self.winners = 0

    def finish(self, mine):
        box = self.x.wait_window(WINNER, absent_ok=True)
        if box and self.winners < 2:
            self.winners += 1
            self.table.check(box, WINNER, self.scale)
        return super().finish(mine)

    def best_record(self, name):
        x = self.x
        prompt = x.wait_window(NAME_PROMPT)
        self.table.check(prompt, NAME_PROMPT, self.scale)
        x.type_text(prompt, name)
        x.answer(prompt, "Return")
        box = x.wait_window(CONGRATULATIONS)
        self.table.check(box, CONGRATULATIONS, self.scale)
        x.answer(box, "Return")
        dialog = x.wait_window(BEST_RECORD)
        if self.scale == 1:
            # Best Record keeps its own place on the screen, not over the window.
            check_form2_place(x, dialog)
        steady_outer(x, dialog, "Best Record")
        actions = x.prop(dialog, "_NET_WM_ALLOWED_ACTIONS").split("=")[-1].strip()
        manager = self.session.window_manager_name()
        log(f"{manager}: Best Record allows {actions}")
        if manager in BUTTONLESS_RECORD:
            offered = [name for name in ("MINIMIZE", "MAXIMIZE_HORZ", "CLOSE") if f"_NET_WM_ACTION_{name}" in actions]
            if offered:
                self.session.screenshot(f"best-record-{self.scale}x")
                raise Failure(f"{manager} offers {', '.join(offered)} on Best Record: {actions}")
        if self.scale == 1:
            close_record(x, self.scale)
        else:
            # Its Return, as a one-button dialog's: the keyboard reaches it.
            x.answer(dialog, "Return")


def test(session, binary):
    manager = session.window_manager_name()
    weston = isinstance(session, WestonBoxSession)
    if weston:
        # The X display the game and its boxes are on is weston's XWayland; no games are played
        # there (the player reads Xvfb's screen), the boxes met without one are measured.
        session.x = X({**session.env, **session.client_env(False)})
    x = session.x
    for scale in SCALES[:2] if weston else SCALES:
        folder = session.fresh_folder()
        env = {"QT_SCALE_FACTOR": str(scale)} if scale != 1 else {}
        if weston:
            env.update(session.client_env(False))
        game = session.start_game(binary, f"{manager}-{scale}x", env=env, cwd=folder)
        main = x.wait_window(MAIN_TITLE)
        steady_outer(x, main, "the main window")
        table = Table(session, manager, main)
        quick_boxes(session, game, main, table, scale, folder)
        if scale in GAME_SCALES and not weston:
            BoxPlayer(session, folder, table, scale).win("Ann")
        table.show()
        x.key(main, "ctrl+x")
        x.answer(x.wait_window(GIVE_UP), "y")
        if game.wait_exit() != 0:
            raise Failure(f"the game at scale {scale} did not end cleanly")
        game.expect_silent()


if __name__ == "__main__":
    named = sys.argv[3] if len(sys.argv) > 3 else "openbox"
    sys.exit(run_test(test, sys.argv[1:3], session_class=WestonBoxSession if named == "weston" else manager_session,
                      manager=named))
