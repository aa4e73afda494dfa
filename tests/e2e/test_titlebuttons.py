#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The title bars offer only the buttons each window asks for, read off the screen under xfwm4
(desktop.managers starts it), a window manager that draws its buttons from the window's hints:
the main window has minimize and close and no maximize; the Best Record dialog has none of the
three (its Ok button closes it). The window manager's allowed actions say the same. (Openbox
draws minimize and close on every window whatever its hints, and maximize beside minimize: see
README.)
Usage: test_titlebuttons.py BINARY OUTDIR
"""

import os
import sys

from desktop import Failure, log, run_test
from desktop.image import glyph_boxes
from desktop.titles import BEST_RECORD, MAIN_TITLE
from desktop.x import HANG_GUARD

RECORD = b'9999,"01-01-2000","Old"\r\n'
BUTTONS_WIDTH = 80  # the right end of a title bar where xfwm4 puts its buttons
MAXIMIZE = ("_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT")


def glyphs(image, left, top, width, height):
    """The button pictures in a strip of the title bar, left to right: each 'bar' (minimize),
    'box' (maximize), 'cross' (close) or 'other' (such as xfwm4's shade), by the shape of its
    dark pixels."""
    counts = {}
    for y in range(top, top + height):
        for x in range(left, left + width):
            counts[image.pixel(x, y)] = counts.get(image.pixel(x, y), 0) + 1
    background = max(counts, key=counts.get)

    def dark(x, y):
        return sum(image.pixel(x, y)) < sum(background) - 240

    found = []
    for x0, y0, x1, y1, corners, centre in glyph_boxes(left, top, width, height, dark):
        if y1 - y0 <= 2 and x1 - x0 >= 4:
            found.append("bar")
        elif corners and not centre and y1 - y0 >= 4:
            found.append("box")
        elif corners and centre:
            found.append("cross")
        else:
            found.append("other")
    return found


def title_buttons(session, wid, name):
    """The buttons on a window's title bar and the window manager's allowed actions."""
    x = session.x
    extents = x.wait(lambda: x.frame_extents(wid), HANG_GUARD, f"xfwm4 gave {name} no frame extents")
    _, _, top, _ = extents
    cx, cy, w, _ = x.geometry(wid)
    # Inside the frame's outline: clear of its edge lines at the top and the right. The title
    # bar is drawn some time after the window is framed: read once its buttons stay alike (every
    # window here has one at least, the shade) on looks in a row.
    found = x.wait_steady(lambda: glyphs(x.screenshot(), cx + w - BUTTONS_WIDTH, cy - top + 3, BUTTONS_WIDTH, top - 4),
                          HANG_GUARD, f"xfwm4 drew no button on {name}'s title bar")
    actions = x.prop(wid, "_NET_WM_ALLOWED_ACTIONS")
    log(f"{name}: title-bar buttons {found}; allowed actions {actions.split('=')[-1].strip()}")
    return found, actions


def test(session, binary):
    x = session.x
    with open(os.path.join(session.work, "record.dat"), "wb") as out:
        out.write(RECORD)
    game = session.start_game(binary, "titlebuttons")
    main = x.wait_window(MAIN_TITLE)
    x.move_pointer(5, 5)
    found, actions = title_buttons(session, main, "main window")
    if found.count("bar") != 1 or found.count("cross") != 1 or "box" in found:
        session.screenshot("main-title-bar")
        raise Failure(f"the main window's title bar shows {found}: expected one minimize and one close, no maximize")
    if "_NET_WM_ACTION_MINIMIZE" not in actions or "_NET_WM_ACTION_CLOSE" not in actions \
            or any(action in actions for action in MAXIMIZE):
        raise Failure(f"xfwm4 allows the main window {actions}")

    x.key(main, "ctrl+r")
    dialog = x.wait_window(BEST_RECORD)
    found, actions = title_buttons(session, dialog, "Best Record")
    if {"bar", "box", "cross"} & set(found):
        session.screenshot("best-record-title-bar")
        raise Failure(f"the Best Record dialog's title bar shows {found}: expected no minimize, maximize or close")
    if any(action in actions for action in MAXIMIZE + ("_NET_WM_ACTION_MINIMIZE",)):
        raise Failure(f"xfwm4 allows the Best Record dialog {actions}")
    game.stop()


if __name__ == "__main__":
    sys.exit(run_test(test, window_manager="xfwm4"))
